#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {
namespace {

RecordingClipboardService inMemory;
ClipboardService* current = &inMemory;

} // namespace

void ClipboardClear() { current->clear(); }
void ClipboardSetText(const QString& text) { current->setText(text); }
QString ClipboardGetText() { return current->text(); }

ClipboardService* setClipboardService(ClipboardService* service) {
  ClipboardService* previous = current;
  current = service ? service : &inMemory;
  return previous;
}

void QtClipboardService::clear() { QGuiApplication::clipboard()->clear(); }
void QtClipboardService::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
QString QtClipboardService::text() const { return QGuiApplication::clipboard()->text(); }

} // namespace ui
