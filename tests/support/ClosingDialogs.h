#pragma once
// A common-dialog service that shows each dialog as a native dialog shows
// on a desktop: a red window of its own over the middle of `parent`,
// painted on the screen and then closed, the close returning before the
// window system has uncovered the windows under it. It answers: a file of
// `folder` for a save ("saved" with the extension asked for), every page
// into a PDF file there for the printer ("printed.pdf").

#include "platform/ui/CommonDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPrinter>
#include <QWindow>

namespace testsupport {

class ClosingDialogs : public ui::CommonDialogService {
public:
  ClosingDialogs(QWidget* parent, const QString& folder) : parent_(parent), folder_(folder) {}
  bool show(ui::DialogKind kind, ui::CommonDialogProperties& dialog) override {
    QDialog box(parent_);
    box.setStyleSheet(QStringLiteral("background: red"));
    box.resize(360, 240);
    box.show();
    // Shown once the server has exposed it and the window manager has
    // framed it (Qt reads the frame from the manager's property, where a
    // widget keeps the first frame it was told of); painted once the server
    // has done what the program sent it.
    QElapsedTimer clock;
    clock.start();
    QWindow& window = *box.windowHandle();
    while (!(window.isExposed() && window.frameMargins().top() > 0) && clock.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QGuiApplication::sync();
    area = window.frameGeometry();
    box.hide();
    closed.start();
    dialog.ShownOnScreen = true;
    if (kind == ui::DialogKind::Printer) {
      ui::printerDevice().setOutputFormat(QPrinter::PdfFormat);
      ui::printerDevice().setOutputFileName(folder_ + QStringLiteral("/printed.pdf"));
    } else {
      dialog.FileName = folder_ + QStringLiteral("/saved.") + (dialog.DefaultExt.isEmpty() ? QStringLiteral("rtf") : dialog.DefaultExt);
    }
    return true;
  }
  QRect area;           // where the last dialog showed
  QElapsedTimer closed; // since it closed

private:
  QWidget* parent_;
  QString folder_;
};

} // namespace testsupport
