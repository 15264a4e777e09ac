#include "ScreenInput.h"

#include "WindowManagerFrames.h"

#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>
#include <gtest/gtest.h>

namespace apptest {
namespace {

QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

// A word of a shell's command line, taken as it stands.
QString quoted(QString word) { return u'\'' + word.replace(u'\'', QStringLiteral("'\\''")) + u'\''; }

QString commandLine(const QStringList& words) {
  QStringList line;
  for (const QString& word : words) line << quoted(word);
  return line.join(u' ');
}

// The server first does all the program has asked of it (a pop-up that has
// closed lets the pointer go, a window shown is mapped) and the windows are
// where the program maps its widgets to, before the input comes.
void readyForInput() {
  QGuiApplication::sync();
  waitForTheWindowsInPlace();
}

} // namespace

bool canMakeScreenInput() { return QGuiApplication::platformName() == QLatin1String("xcb") && !xdotool().isEmpty(); }

std::unique_ptr<QProcess> makeScreenInput(const QStringList& commands) {
  readyForInput();
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(xdotool(), commands);
  return process;
}

std::unique_ptr<QProcess> makeScreenInputInParts(const std::vector<QStringList>& parts, const QString& title) {
  QStringList script;
  const QStringList waitForTheWindow{xdotool(), QStringLiteral("search"), QStringLiteral("--sync"),
                                     QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                     QStringLiteral("^%1$").arg(QRegularExpression::escape(title))};
  for (const QStringList& part : parts) {
    if (!script.isEmpty()) script << commandLine(waitForTheWindow) + QStringLiteral(" >/dev/null");
    script << commandLine(QStringList{xdotool()} + part);
  }
  readyForInput();
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script.join(QStringLiteral(" && "))});
  return process;
}

void makeScreenInputAndReadIt(const QStringList& commands) {
  const std::unique_ptr<QProcess> input = makeScreenInput(commands);
  EXPECT_TRUE(testsupport::processEventsUntil([&] { return input->state() == QProcess::NotRunning; }, 30000))
      << "xdotool " << commands.join(u' ').toStdString() << " did not end";
  // xdotool ends once the server has made all its input; a round trip to
  // the server then brings every event that input sent the program, which
  // the program takes.
  QGuiApplication::sync();
  testsupport::settle();
}

QStringList moveTo(QPoint global) {
  return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

QStringList clickAt(QPoint global, int button) {
  return moveTo(global) + QStringList{QStringLiteral("click"), QString::number(button)};
}

QPoint middleOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

} // namespace apptest
