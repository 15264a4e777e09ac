#pragma once
// Reading a text file item by item, as the language's Input # statement
// reads it: items are separated by commas and line ends; blanks before an
// item are skipped; a quoted text item runs to its closing quote and may
// hold commas; a numeric item also ends at a blank and reads with a period
// as the decimal point, 0 when it is not a number. Reading past the end
// raises Input past end of file (62).

#include <QByteArray>
#include <QString>

namespace vb {

class SequentialFile {
public:
  // Raises 53 when the file cannot be opened.
  explicit SequentialFile(const QString& path);
  // Reads from bytes already in memory (tests, fuzzing).
  static SequentialFile fromBytes(const QByteArray& bytes);

  QString readString();
  double readNumber();
  float readSingle();     // raises 6 outside the Single range
  int16_t readInteger();  // rounds half to even; raises 6 outside the range

  bool atEnd() const;

private:
  SequentialFile() = default;
  void skipBlanks();
  void skipSeparator();
  QString rawItem(bool numeric);

  QByteArray data_;
  qint64 pos_ = 0;
  bool afterComma_ = false; // a line end right after a comma is an empty item
};

} // namespace vb
