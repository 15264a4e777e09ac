#pragma once
// SQL text with "?" placeholders and the values bound to them, in order.
// Everything that reaches SQL from outside travels as a bound value.

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace db {

struct SqlFragment {
  QString text;
  QVariantList params;

  SqlFragment() = default;
  SqlFragment(const QString& sql, const QVariantList& values = {}) : text(sql), params(values) {}

  bool isEmpty() const { return text.isEmpty(); }
  SqlFragment& operator+=(const SqlFragment& other) {
    text += other.text;
    params += other.params;
    return *this;
  }
  SqlFragment& operator+=(const QString& sql) {
    text += sql;
    return *this;
  }
  friend SqlFragment operator+(SqlFragment a, const SqlFragment& b) { return a += b; }
  friend SqlFragment operator+(SqlFragment a, const QString& b) { return a += b; }
  friend SqlFragment operator+(const QString& a, const SqlFragment& b) { return SqlFragment(a) += b; }
  bool operator==(const SqlFragment&) const = default;
};

} // namespace db
