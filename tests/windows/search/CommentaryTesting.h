#pragma once
// What the commentary tests share: the frame window on a copy of the demo
// database with its common dialogs and the desktop opener recorded, the
// commentary windows opened as the search window opens them, the search
// window in the frame, a database with one commentary of many pages, and
// screenshots in tests/windows.

#include "platform/ui/CommonDialog.h"
#include "platform/ui/ShellLauncher.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "windows/search/frmCommentary_CD.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class frmSearch_CD;

namespace commentarytest {

using testsupport::settle;
// Leaves the picture in tests/windows/`name`.png.
void saveScreenshot(QWidget& window, const QString& name);

// The demo schema and header with one commentary (figure "00999") whose
// body holds `paragraphs` numbered paragraphs: "Paragraph 1 of 60 ...",
// and after them a paragraph of its own `last`, when given.
inline constexpr double kLongCommentaryId = 9001;
void openLongCommentaryDatabase(int paragraphs, const QString& last = {});

// The printer the printer dialog sets up, printing into a PDF file.
void printIntoPdf(const QString& path);

// The printer dialog as set up for the pages 1 to `pages`.
void expectPagesPrinterDialog(const ui::RecordingCommonDialogService::Call& call, int pages);

class CommentaryWindows : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // As the opener: the public variables and the tag set, then shown.
  frmCommentary_CD* openCommentary(double id, const QString& figure);
  frmCommentary_CD* openInfoRef(const QString& citation);
  QList<frmCommentary_CD*> windows() const;
  QWidget* activeForm() const { return frame->ActiveForm(); }
  // An item chosen with the mouse from the frame's bar, which shows the active window's menus.
  void chooseMenuItem(const QStringList& path) {
    testsupport::chooseMenuItem(frame->menuBar(), path);
    settle();
  }

  frmMain_CD* frame = nullptr;
  ui::RecordingCommonDialogService dialogs;
  ui::RecordingShellService shell;
};

// The same with the search window shown in the frame, and a runtime folder
// of the test's own for the PDF documents it opens.
class SearchInFrame : public CommentaryWindows {
protected:
  void SetUp() override;
  void TearDown() override;

  frmSearch_CD* search = nullptr;
  QTemporaryDir temp;
  testsupport::ScopedEnvironment runtime{"XDG_RUNTIME_DIR", temp.path().toLocal8Bit()};
};

} // namespace commentarytest
