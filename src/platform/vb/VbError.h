#pragma once
// The one error type of the program: the number, source and description that
// the error traps report and log.

#include <QString>
#include <exception>
#include <string>

namespace vb {

namespace err {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIOError = 57;
constexpr int InputPastEndOfFile = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int CancelError = 32755; // a common dialog closed with Cancel
} // namespace err

class VbError : public std::exception {
public:
  // A null description takes the runtime's text for the number (an empty
  // one stays empty); an empty source takes the application's title.
  explicit VbError(int number, const QString& description = QString(), const QString& source = QString());
  // An error whose description is written for the user (a database that is
  // busy, to be tried again): a trap shows the description alone, in place
  // of its lines of procedure, number and source, and logs it as any other.
  static VbError toldAsItIs(int number, const QString& description, const QString& source = QString());

  int number() const { return number_; }
  const QString& source() const { return source_; }
  const QString& description() const { return description_; }
  bool isToldAsItIs() const { return toldAsItIs_; }
  const char* what() const noexcept override { return what_.c_str(); }

private:
  int number_;
  QString source_;
  QString description_;
  std::string what_;
  bool toldAsItIs_ = false;
};

// The runtime's description of an error number ("Overflow", "Subscript out of range" ...).
QString standardDescription(int number);

[[noreturn]] void Raise(int number, const QString& description = QString(), const QString& source = QString());

} // namespace vb
