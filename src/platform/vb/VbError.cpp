/*
 * Turns error numbers into the runtime's description texts and builds VbError values, filling in a
 * default description and source when none is given. Raise is the one throwing path the rest of
 * the program uses.
 */
#include "platform/vb/VbError.h"

#include "platform/vb/App.h"

namespace vb {

// Any number not listed, such as 1000, gets the generic application-defined text.
QString standardDescription(int number) {
  switch (number) {
  case 3: return QStringLiteral("Return without GoSub");
  case 5: return QStringLiteral("Invalid procedure call or argument");
  case 6: return QStringLiteral("Overflow");
  case 7: return QStringLiteral("Out of memory");
  case 9: return QStringLiteral("Subscript out of range");
  case 10: return QStringLiteral("This array is fixed or temporarily locked");
  case 11: return QStringLiteral("Division by zero");
  case 13: return QStringLiteral("Type mismatch");
  case 52: return QStringLiteral("Bad file name or number");
  case 53: return QStringLiteral("File not found");
  case 54: return QStringLiteral("Bad file mode");
  case 55: return QStringLiteral("File already open");
  case 57: return QStringLiteral("Device I/O error");
  case 58: return QStringLiteral("File already exists");
  case 61: return QStringLiteral("Disk full");
  case 62: return QStringLiteral("Input past end of file");
  case 70: return QStringLiteral("Permission denied");
  case 75: return QStringLiteral("Path/File access error");
  case 76: return QStringLiteral("Path not found");
  case 91: return QStringLiteral("Object variable or With block variable not set");
  case 94: return QStringLiteral("Invalid use of Null");
  case 424: return QStringLiteral("Object required");
  case 32755: return QStringLiteral("Cancel was selected.");
  default: return QStringLiteral("Application-defined or object-defined error");
  }
}

// A null description is replaced, but an empty one is kept. what_ is built from the resolved
// description, so VbError(9) reports "9: Subscript out of range".
VbError::VbError(int number, const QString& description, const QString& source)
    : number_(number),
      source_(source.isEmpty() ? App::Title() : source),
      description_(description.isNull() ? standardDescription(number) : description),
      what_(QStringLiteral("%1: %2").arg(number).arg(description_).toStdString()) {}

// Built through the ordinary constructor, so the same defaults apply before the flag is set.
VbError VbError::toldAsItIs(int number, const QString& description, const QString& source) {
  VbError e(number, description, source);
  e.toldAsItIs_ = true;
  return e;
}

// Always throws, which is why the header can mark it noreturn.
void Raise(int number, const QString& description, const QString& source) {
  throw VbError(number, description, source);
}

} // namespace vb
