/*
 * Builds the texts a failing procedure's trap shows and logs, and decides in reportTrap whether a
 * trapped error is shown, logged, or both. Three kinds of scope object register themselves in
 * file-level pointers when constructed: the innermost TrapWatch, and the outermost ReportOnce and
 * SilentAfterToldAsItIs. reportTrap consults them in a fixed order before calling the message box
 * and the installed log writer. The TrapSite builders each copy the site and change one setting.
 */
#include "platform/vb/Trap.h"

#include "platform/ui/MessageBox.h"

#include <exception>
#include <stdexcept>

namespace vb {
namespace {
ErrorLogWriter logWriter = nullptr;
TrapWatch* innermostWatch = nullptr;
ReportOnce* onceRun = nullptr; // the outermost scope alive
SilentAfterToldAsItIs* silentRun = nullptr; // the outermost scope alive

// An explicit firstLine wins over the generated one. The owner prefix is added only for the log
// text, so owner "frmMain" and procedure "Load" give "error in frmMain.Load() " in the log but
// "error in Load() " in the message.
QString firstLineOf(const TrapSite& site, bool withOwner) {
  if (!site.firstLine.isEmpty()) return site.firstLine;
  QString name = site.procedure;
  if (withOwner && !site.owner.isEmpty()) name = site.owner + QLatin1Char('.') + name;
  return QStringLiteral("error in ") + name + QStringLiteral("() ");
}

QString standardLines(const VbError& e) {
  return QStringLiteral("err No.: ") + QString::number(e.number()) + QStringLiteral("\r\n") +
         QStringLiteral("err Source: ") + e.source() + QStringLiteral("\r\n") +
         QStringLiteral("err Description: ") + e.description();
}
} // namespace

TrapSite TrapSite::module(const QString& procedure) {
  TrapSite site;
  site.procedure = procedure;
  return site;
}

TrapSite TrapSite::member(const QString& owner, const QString& procedure) {
  TrapSite site;
  site.procedure = procedure;
  site.owner = owner;
  return site;
}

TrapSite TrapSite::plain() const {
  TrapSite site = *this;
  site.style = 0;
  site.caption.clear();
  return site;
}

TrapSite TrapSite::withCaption(const QString& text) const {
  TrapSite site = *this;
  site.caption = text;
  return site;
}

TrapSite TrapSite::shortForm() const {
  TrapSite site = *this;
  site.form = TrapForm::Short;
  return site;
}

TrapSite TrapSite::logOnly() const {
  TrapSite site = *this;
  site.showMessage = false;
  return site;
}

TrapSite TrapSite::silent() const {
  TrapSite site = *this;
  site.showMessage = false;
  site.writeLog = false;
  return site;
}

// A told-as-it-is error shows its description with no procedure, number or source lines; its log
// text is still built the usual way.
QString trapMessageText(const TrapSite& site, const VbError& e) {
  if (e.isToldAsItIs()) return e.description();
  const QString first = firstLineOf(site, false);
  if (site.form == TrapForm::Short)
    return first + QStringLiteral("\r\nerror No.") + QString::number(e.number()) +
           QStringLiteral(" \r\nerror description: ") + e.description();
  return first + QStringLiteral("\r\n") + standardLines(e);
}

QString trapLogText(const TrapSite& site, const VbError& e) {
  return firstLineOf(site, true) + QStringLiteral("\r\n") + standardLines(e);
}

// Each watch remembers the one it shadows and restores it on destruction, so watches must end in
// the reverse order they began, as nested scopes do.
TrapWatch::TrapWatch() : outer_(innermostWatch) { innermostWatch = this; }

TrapWatch::~TrapWatch() { innermostWatch = outer_; }

// The innermost watch records the error before any check can return early, so a silenced or
// already-reported error still marks the caller's work as failed.
void reportTrap(const TrapSite& site, const VbError& e) {
  if (innermostWatch && !innermostWatch->first_) innermostWatch->first_ = e;
  if (silentRun && silentRun->told_) return;
  bool show = site.showMessage;
  if (onceRun) {
    if (onceRun->reported_) return;
    // The run counts as reported only when this trap would show or log something, so a silent trap
    // does not use up the run's one report.
    onceRun->reported_ = show || site.writeLog;
    show = show && onceRun->showMessages_;
  }
  // told_ is set only when the message is actually shown; a told-as-it-is error that was only
  // logged leaves later errors reported.
  if (silentRun && show && e.isToldAsItIs()) silentRun->told_ = true;
  if (show) ui::MsgBox(trapMessageText(site, e), site.style, site.caption);
  if (site.writeLog) writeErrorLog(trapLogText(site, e));
}

// Only the outermost scope registers itself; an inner one sees onceRun already set and leaves it,
// so it joins the outer run and clears nothing on exit.
ReportOnce::ReportOnce(bool showMessages) : showMessages_(showMessages), owner_(onceRun == nullptr) {
  if (owner_) onceRun = this;
}

ReportOnce::~ReportOnce() {
  if (owner_) onceRun = nullptr;
}

SilentAfterToldAsItIs::SilentAfterToldAsItIs() : owner_(silentRun == nullptr) {
  if (owner_) silentRun = this;
}

SilentAfterToldAsItIs::~SilentAfterToldAsItIs() {
  if (owner_) silentRun = nullptr;
}

void setErrorLogWriter(ErrorLogWriter writer) { logWriter = writer; }

void writeErrorLog(const QString& message) {
  if (logWriter) logWriter(message);
}

// Must be called inside a catch handler, as the bare rethrow needs an active exception. Allocation
// and length failures both map to Out of memory (7); any other standard exception keeps its what()
// text as the description.
VbError currentError() {
  try {
    throw;
  } catch (const VbError& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return VbError(err::OutOfMemory);
  } catch (const std::length_error&) {
    return VbError(err::OutOfMemory);
  } catch (const std::exception& e) {
    return VbError(err::InvalidProcedureCall, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    return VbError(err::InvalidProcedureCall);
  }
}

} // namespace vb
