/*
 * Appends entries to Log/ErrorLog.txt in the application folder and makes that writer the one the
 * error traps use. The Log folder is created on first use, and each entry is stamped with the
 * regional date and time. The writer runs inside its own trap, which is told not to log. A failure
 * while writing the log therefore cannot call the writer again.
 */
#include "data/ErrorLog.h"

#include "platform/vb/App.h"
#include "platform/vb/Trap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace Module_Main_CD {
namespace {

// The regional short date and the regional time with seconds.
QString timestamp() {
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  // Every 't' is removed, which drops the time-zone name from formats such as "HH:mm:ss t". The
  // trimmed() below then drops the space that was left before it.
  timeFormat.remove(QLatin1Char('t')); // no time-zone name
  return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         locale.toString(now.time(), timeFormat.trimmed());
}

} // namespace

void DumptoErrorFile(const QString& message) {
  vb::TrapSite site = vb::TrapSite::module(QStringLiteral("DumptoErrorFile")).plain();
  site.writeLog = false; // the log cannot log its own failure
  vb::trap(site, [&] {
    const QString folder = vb::App::Path() + QStringLiteral("/Log");
    if (!QDir(folder).exists() && !QDir().mkdir(folder)) vb::Raise(vb::err::PathNotFound);
    QFile file(folder + QStringLiteral("/ErrorLog.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) vb::Raise(vb::err::PermissionDenied);
    const QString entry = QStringLiteral("--") + timestamp() + QStringLiteral("--\r\n") + message + QStringLiteral("\r\n");
    // toLatin1 turns any character that Latin-1 cannot hold into '?', so the write itself never
    // fails on encoding.
    const QByteArray bytes = entry.toLatin1();
    // A short write counts as a failure and raises a device error into the trap.
    if (file.write(bytes) != bytes.size()) vb::Raise(vb::err::DeviceIOError);
  });
}

void installErrorLog() { vb::setErrorLogWriter(&DumptoErrorFile); }

} // namespace Module_Main_CD
