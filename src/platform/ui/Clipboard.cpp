/*
 * The free clipboard functions forward each call to one installed service, which is an in-memory
 * recorder until setClipboardService installs another.
 */
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {
namespace {

RecordingClipboardService inMemory;
// Calls made before any service is installed go to the recorder and not to the desktop clipboard.
ClipboardService* current = &inMemory;

} // namespace

void ClipboardClear() { current->clear(); }
void ClipboardSetText(const QString& text) { current->setText(text); }
QString ClipboardGetText() { return current->text(); }
void ClipboardSetImage(const QImage& picture) { current->setImage(picture); }
QImage ClipboardGetImage() { return current->image(); }

ClipboardService* setClipboardService(ClipboardService* service) {
  ClipboardService* previous = current;
  // Falling back to inMemory keeps current from ever being null; the previous service is returned
  // so a caller can reinstall it.
  current = service ? service : &inMemory;
  return previous;
}

void QtClipboardService::clear() { QGuiApplication::clipboard()->clear(); }
void QtClipboardService::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
QString QtClipboardService::text() const { return QGuiApplication::clipboard()->text(); }
void QtClipboardService::setImage(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }
QImage QtClipboardService::image() const { return QGuiApplication::clipboard()->image(); }

} // namespace ui
