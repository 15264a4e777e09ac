/*
 * Formats recorded calls as text and picks them out by name, in the order they were added.
 */
#include "platform/gdi/CallLog.h"

namespace gdi {

// Uppercase hex after "&H": 255 gives "&HFF".
QString hexValue(uint32_t value) { return QStringLiteral("&H") + QString::number(value, 16).toUpper(); }

QString RecordedCall::toString() const {
  QStringList values;
  // Up to ten significant digits, so 10 prints as "10" and 0.5 as "0.5".
  for (double v : args) values << QString::number(v, 'g', 10);
  QString s = name + QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
  if (!detail.isEmpty()) s += QLatin1Char(' ') + detail;
  return s;
}

QList<RecordedCall> CallLog::named(const QString& name) const {
  QList<RecordedCall> found;
  for (const RecordedCall& c : calls_)
    if (c.name == name) found.append(c);
  return found;
}

QStringList CallLog::lines() const {
  QStringList out;
  for (const RecordedCall& c : calls_) out << c.toString();
  return out;
}

} // namespace gdi
