#pragma once
// The error trap every failing procedure carries: catch the error, show the
// message box, append the entry to the error log, and leave with the
// procedure's default. Usage:
//
//   QString result = defaultValue;
//   vb::trap(vb::TrapSite::module("DB_GetRTFHeader"), [&] { ... result = ...; });
//   return result;
//
// trap() returns false when the body failed, so a procedure can clean up
// after its trap (empty work tables, close a file) before it returns.

#include "platform/vb/VbError.h"

#include <QString>
#include <functional>
#include <new>
#include <optional>
#include <type_traits>

namespace vb {

// The two message forms: the standard four lines, and the short three lines
// that the diagram object and the diagram window show.
enum class TrapForm { Standard, Short };

struct TrapSite {
  QString procedure;             // the name in "error in NAME() "
  QString owner;                 // window or class name; empty for module procedures
  TrapForm form = TrapForm::Standard;
  int style = 48;                // message-box style (exclamation)
  QString caption = QStringLiteral("Veduz CD-Rom"); // empty: the application's default caption
  bool showMessage = true;
  bool writeLog = true;
  QString firstLine;             // overrides "error in NAME() " in message and log when set

  static TrapSite module(const QString& procedure);
  static TrapSite member(const QString& owner, const QString& procedure);
  // Message box without icon and with the application's default caption.
  TrapSite plain() const;
  TrapSite withCaption(const QString& text) const;
  TrapSite shortForm() const;
  TrapSite logOnly() const;
  TrapSite silent() const;
};

// The texts the trap shows and logs.
QString trapMessageText(const TrapSite& site, const VbError& e);
QString trapLogText(const TrapSite& site, const VbError& e);

// Shows and logs one trapped error as the site says.
void reportTrap(const TrapSite& site, const VbError& e);

// While one is alive, a run of work (a drawing, an export, a printout)
// reports the first error its traps catch and no other: shown when the run
// shows messages and the trap would, logged when the trap would. A run on
// the screen shows none. A scope inside another joins the outer run.
class ReportOnce {
public:
  explicit ReportOnce(bool showMessages);
  ~ReportOnce();
  ReportOnce(const ReportOnce&) = delete;
  ReportOnce& operator=(const ReportOnce&) = delete;

private:
  friend void reportTrap(const TrapSite& site, const VbError& e);
  bool showMessages_;
  bool reported_ = false;
  bool owner_;
};

// While one is alive, an error written for the user (a database that is
// busy, to be tried again) ends what a command tells once a trap has shown
// it: what fails after it, which follows from it (a query that returned
// nothing, the next query refused), is neither shown nor logged. Errors
// before it are told as their traps say. A scope inside another joins the
// outer one.
class SilentAfterToldAsItIs {
public:
  SilentAfterToldAsItIs();
  ~SilentAfterToldAsItIs();
  SilentAfterToldAsItIs(const SilentAfterToldAsItIs&) = delete;
  SilentAfterToldAsItIs& operator=(const SilentAfterToldAsItIs&) = delete;

private:
  friend void reportTrap(const TrapSite& site, const VbError& e);
  bool told_ = false;
  bool owner_;
};

// Where trap entries are logged; the data layer installs the error-log writer.
using ErrorLogWriter = void (*)(const QString& message);
void setErrorLogWriter(ErrorLogWriter writer);
void writeErrorLog(const QString& message);

// Turns any exception that escaped a body into the error the trap reports.
VbError currentError();

// While it lives, the first error that any trap reports (however the trap
// reports it) is kept here, so the caller of a procedure whose steps trap
// their own errors can tell that it failed. Watches nest: a report reaches
// the innermost one only.
class TrapWatch {
public:
  TrapWatch();
  ~TrapWatch();
  TrapWatch(const TrapWatch&) = delete;
  TrapWatch& operator=(const TrapWatch&) = delete;

  bool failed() const { return first_.has_value(); }
  // The first error reported; only when failed().
  const VbError& firstError() const { return *first_; }

private:
  friend void reportTrap(const TrapSite& site, const VbError& e);
  TrapWatch* outer_;
  std::optional<VbError> first_;
};

template <class Body>
bool trap(const TrapSite& site, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    reportTrap(site, currentError());
    return false;
  }
}

// The same trap for a procedure called in a tight loop: makeSite() gives
// the site, and is called only when the body fails.
template <class MakeSite, class Body>
  requires std::is_invocable_r_v<TrapSite, MakeSite>
bool trap(MakeSite&& makeSite, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    reportTrap(makeSite(), currentError());
    return false;
  }
}

} // namespace vb
