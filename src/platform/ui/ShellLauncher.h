#pragma once
// Opening documents and web links with the desktop's program, and starting a
// program named by the program's own configuration. A link target is outside
// input: ShellOpen opens documents and web links only and never starts a
// program, whatever the target names.

#include <QString>
#include <QUrl>
#include <vector>

namespace ui {

enum class ShellResult {
  Opened,
  NotFound, // a local file that does not exist
  Refused,  // a program, or a kind of link that could start one
  OutsideFolder, // a document link to a local path outside the folder it may reach
  Failed,   // empty target, or the desktop could not open it
};

class ShellService {
public:
  virtual ~ShellService() = default;
  // Opens a web link or a local document (file URL) with the desktop's program.
  virtual bool openUrl(const QUrl& url) = 0;
  // Starts a program with no arguments.
  virtual bool startProgram(const QString& program) = 0;
};

// Opens `target`: a web or mail link (http, https, ftp, mailto), a file URL or
// a path of a document. Programs, scripts and links of any other scheme are
// refused.
ShellResult ShellOpen(const QString& target);

// Opens the target of a link in a document the program ships or stores: a
// web or mail link as ShellOpen does, a local document only inside
// `folder` (the application folder; a relative path is taken from there).
// Any other local path is not opened: OutsideFolder.
ShellResult OpenDocumentLink(const QString& target, const QString& folder);

// Whether a local file is a program or script that opening would run.
bool isProgramFile(const QString& path);

// Starts a program whose path comes from the program's configuration (never
// from a document). False when the file does not exist or does not start.
bool StartProgram(const QString& program);

// Installs a service; nullptr restores the default, which opens nothing
// (reports to stderr and answers false). Returns the previous service.
ShellService* setShellService(ShellService* service);

// The desktop's opener (QDesktopServices). A local document of a type for
// which the desktop names no application fails, so that the user can be told.
class QtShellService : public ShellService {
public:
  bool openUrl(const QUrl& url) override;
  bool startProgram(const QString& program) override;
};

// Records every request and answers `answer`.
class RecordingShellService : public ShellService {
public:
  bool openUrl(const QUrl& url) override;
  bool startProgram(const QString& program) override;

  std::vector<QUrl> opened;
  std::vector<QString> started;
  bool answer = true;
  void clear() { opened.clear(); started.clear(); answer = true; }
};

} // namespace ui
