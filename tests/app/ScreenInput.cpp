#include "ScreenInput.h"

#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

namespace apptest {
namespace {

QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

} // namespace

bool canMakeScreenInput() { return QGuiApplication::platformName() == QLatin1String("xcb") && !xdotool().isEmpty(); }

std::unique_ptr<QProcess> makeScreenInput(const QStringList& commands) {
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(xdotool(), commands);
  return process;
}

void makeScreenInputAndReadIt(const QStringList& commands) {
  const std::unique_ptr<QProcess> input = makeScreenInput(commands);
  testsupport::processEventsUntil([&] { return input->state() == QProcess::NotRunning; }, 15000);
  testsupport::processEventsUntil([] { return false; }, 150);
}

QStringList moveTo(QPoint global) {
  return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

QStringList clickAt(QPoint global, int button) {
  return moveTo(global) + QStringList{QStringLiteral("click"), QString::number(button)};
}

QPoint middleOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

} // namespace apptest
