/*
 * Classifies a target by its scheme before any service sees it. A plain path or a file URL becomes
 * a local file that must exist and must not be a program. One of four link schemes is passed on as
 * a URL, and any other scheme is refused. A document link is first resolved against a folder,
 * following .. steps and symbolic links, and is rejected when it lands outside that folder. All
 * opening and starting goes through the installed service. The fallback only prints and answers
 * false; the Qt service asks the desktop for a default application before it opens a local file.
 */
#include "platform/ui/ShellLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace ui {
namespace {

class StderrShellService : public ShellService {
public:
  bool openUrl(const QUrl& url) override {
    std::fprintf(stderr, "[open] %s\n", qPrintable(url.toString()));
    return false;
  }
  bool startProgram(const QString& program) override {
    std::fprintf(stderr, "[start] %s\n", qPrintable(program));
    return false;
  }
};

StderrShellService stderrService;
ShellService* current = &stderrService;

// A scheme of two or more letters; "C:" is a drive, not a scheme.
bool hasScheme(const QString& target, QString& scheme) {
  const int colon = target.indexOf(QLatin1Char(':'));
  if (colon < 2) return false;
  for (int i = 0; i < colon; ++i) {
    const QChar c = target.at(i);
    if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.'))) return false;
  }
  // Lowered so that "HTTP:" and "http:" compare alike.
  scheme = target.left(colon).toLower();
  return true;
}

ShellResult openLocalFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return ShellResult::NotFound;
  // Only files are checked for being programs, using their absolute path; an existing folder goes
  // on to be opened.
  if (info.isFile() && isProgramFile(info.absoluteFilePath())) return ShellResult::Refused;
  return current->openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? ShellResult::Opened : ShellResult::Failed;
}

// Whether the desktop names an application for the file's type. The XDG
// opener starts even when none does and then fails unseen; without the XDG
// tools there is nothing to ask, and Qt's own answer stands.
bool desktopHandles(const QString& path) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(path).name()});
  // A query still running after five seconds also counts as handled.
  if (!query.waitForFinished(5000)) return true;
  // An answer that is empty, or only whitespace, means no default application.
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool isProgramFile(const QString& path) {
  static const QStringList programSuffixes{
      QStringLiteral("exe"), QStringLiteral("com"),  QStringLiteral("bat"),      QStringLiteral("cmd"),
      QStringLiteral("pif"), QStringLiteral("scr"),  QStringLiteral("msi"),      QStringLiteral("lnk"),
      QStringLiteral("vbs"), QStringLiteral("js"),   QStringLiteral("jse"),      QStringLiteral("wsf"),
      QStringLiteral("ps1"), QStringLiteral("sh"),   QStringLiteral("bash"),     QStringLiteral("run"),
      QStringLiteral("bin"), QStringLiteral("py"),   QStringLiteral("pl"),       QStringLiteral("jar"),
      QStringLiteral("desktop"), QStringLiteral("appimage")};
  const QFileInfo info(path);
  // The check looks only at the last suffix and ignores case, and the file need not exist:
  // "a.tar.SH" gives "sh" and counts as a program.
  if (programSuffixes.contains(info.suffix().toLower())) return true;
  // Otherwise an existing file with its execute permission set counts as a program.
  return info.isFile() && info.isExecutable();
}

ShellResult ShellOpen(const QString& target) {
  if (target.isEmpty()) return ShellResult::Failed;
  QString scheme;
  // Without a scheme, including a drive path such as "C:/doc.txt", the target is treated as a
  // local path.
  if (!hasScheme(target, scheme)) return openLocalFile(target);
  if (scheme == QLatin1String("file")) {
    const QUrl url(target);
    // A file URL that does not parse as a valid local file is refused, not failed.
    return url.isValid() && url.isLocalFile() ? openLocalFile(url.toLocalFile()) : ShellResult::Refused;
  }
  static const QStringList linkSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                       QStringLiteral("mailto")};
  if (!linkSchemes.contains(scheme)) return ShellResult::Refused;
  // Tolerant parsing accepts some common mistakes in typed links; a link still invalid after that
  // fails.
  const QUrl url(target, QUrl::TolerantMode);
  if (!url.isValid()) return ShellResult::Failed;
  return current->openUrl(url) ? ShellResult::Opened : ShellResult::Failed;
}

ShellResult OpenDocumentLink(const QString& target, const QString& folder) {
  QString scheme, path = target;
  if (hasScheme(target, scheme)) {
    // Any scheme other than file, known or not, goes through ShellOpen's own checks.
    if (scheme != QLatin1String("file")) return ShellOpen(target);
    const QUrl url(target);
    if (!url.isValid() || !url.isLocalFile()) return ShellResult::Refused;
    path = url.toLocalFile();
  }
  if (path.isEmpty()) return ShellResult::Failed;
  // Links are followed within the folder only, however they climb out
  // (.. steps, symbolic links).
  auto resolved = [](const QString& p) {
    const QFileInfo info(p);
    // A missing file has no canonical path, but the cleaned absolute path still folds .. steps, so
    // a missing target outside the folder is still caught.
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
  };
  const QString root = resolved(folder);
  // An absolute path stays as it is and a relative one is joined to folder. With folder /app and
  // path ../etc/x, the result is /etc/x, which is OutsideFolder.
  const QString full = resolved(QDir(folder).absoluteFilePath(path));
  // The added slash keeps /app2/x from passing as inside /app.
  if (full != root && !full.startsWith(root + QLatin1Char('/'))) return ShellResult::OutsideFolder;
  return openLocalFile(full);
}

bool StartProgram(const QString& program) {
  // Folders and missing paths never reach the service.
  if (!QFileInfo(program).isFile()) return false;
  return current->startProgram(program);
}

ShellService* setShellService(ShellService* service) {
  ShellService* previous = current;
  current = service ? service : &stderrService;
  return previous;
}

bool QtShellService::openUrl(const QUrl& url) {
  // A local file with no default application fails before the desktop opener is asked.
  if (url.isLocalFile() && !desktopHandles(url.toLocalFile())) return false;
  return QDesktopServices::openUrl(url);
}

// The path is run as the program itself, with an empty argument list, and is not split as a
// command line.
bool QtShellService::startProgram(const QString& program) { return QProcess::startDetached(program, {}); }

bool RecordingShellService::openUrl(const QUrl& url) {
  opened.push_back(url);
  return answer;
}

bool RecordingShellService::startProgram(const QString& program) {
  started.push_back(program);
  return answer;
}

} // namespace ui
