#pragma once
// What every test executable shares: a QApplication on the offscreen
// platform, a private application folder and settings folder, and a message
// box recorder that answers instead of the user (cleared before each test).

#include "platform/ui/MessageBox.h"
#include "platform/vb/VbError.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

class QImage;

namespace testsupport {

ui::RecordingMessageBoxService& messages();
// The prompts of the messages recorded, in the order shown.
QStringList prompts();

// The application folder of this test run (a temporary folder).
QString appFolder();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// Every name in the folder, hidden ones too, in name order.
QStringList folderEntries(const QString& folder);

// The number of the program error a call raises, 0 when it raises none.
template <class Call>
int errorOf(Call&& call) {
  try {
    call();
  } catch (const vb::VbError& e) {
    return e.number();
  }
  return 0;
}

// The error log of the test's application folder, and emptying it.
QString errorLogText();
void clearErrorLog();

// The pixels of a picture that are not white: how much was drawn on it.
int inkPixels(const QImage& picture);

// A file of the source tree (tests/data/... fixtures).
QString sourcePath(const QString& relative);

// Runs the event loop, as the program does while it waits for input, until
// `done` holds or the time is up; whether it holds.
bool processEventsUntil(const std::function<bool()>& done, int milliseconds = 10000);

// Runs a nested event loop for the time, as a message box runs one inside
// the code that shows it.
void runALoopFor(int milliseconds);

// An environment variable set (or, for a null value, removed) while the
// object lives, and put back as it was afterwards.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char* name, const QByteArray& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
  const char* name_;
  QByteArray previous_;
  bool wasSet_;
};

} // namespace testsupport

// GoogleTest shows Qt strings (and lists of them), points, sizes and
// rectangles as text in its failure messages; it finds these overloads next
// to the types.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) { *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height(); }
