#pragma once
// The ordered record of drawing calls that the recording device context
// keeps, and that any device context or drawing surface can also write to, so
// a test sees which calls were made, in which order, with which values.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace gdi {

// A number as the logs write colours and style words: "&HFF0000".
QString hexValue(uint32_t value);

struct RecordedCall {
  QString name;         // "MoveToEx", "LineTo", "SelectObject", "Line", "Print" ...
  QList<double> args;   // coordinates and numbers, in the units of the call
  QString detail;       // the object selected, the text written, colour and width
  QString toString() const; // "LineTo(10, 20)", "SelectObject() pen style=&H0 ..."
};

class CallLog {
public:
  void add(RecordedCall call) { calls_.append(std::move(call)); }
  const QList<RecordedCall>& calls() const { return calls_; }
  QList<RecordedCall> named(const QString& name) const;
  QStringList lines() const;
  void clear() { calls_.clear(); }

private:
  QList<RecordedCall> calls_;
};

} // namespace gdi
