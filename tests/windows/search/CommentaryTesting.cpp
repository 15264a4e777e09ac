/*
 * Shared fixtures and helpers for the commentary window tests. The free helpers save screenshots,
 * build a database holding one long commentary, send printing to a PDF file, and check a recorded
 * printer dialog. CommentaryWindows::SetUp opens a copy of the demo database and installs the
 * recording dialog and shell services before it creates and shows the frame. TearDown undoes these
 * steps in reverse order. SearchInFrame adds a registered search window on top of that and takes
 * it away again before the base teardown. The two openers set a window's public fields and its Tag
 * before Show, then settle.
 */
#include "CommentaryTesting.h"

#include "data/Queries.h"
#include "platform/db/DatabaseBuilder.h"
#include "shell/SearchWindowProvider.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/SearchWindow.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPrinter>

namespace commentarytest {

// mkpath creates any missing parent folders, and QPixmap::save picks the PNG format from the
// ".png" extension.
void saveScreenshot(QWidget& window, const QString& name) {
  const QString folder = QStringLiteral(VEDUZ_SCREENSHOT_DIR);
  QDir().mkpath(folder);
  window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Each paragraph is justified, has 6 points of space after it (\sa120 twips) and uses font 0 at 12
// points, because \fs counts half points. For example, paragraphs = 3 gives paragraphs numbered
// "Paragraph 1 of 3" through "Paragraph 3 of 3".
void openLongCommentaryDatabase(int paragraphs, const QString& last) {
  QString body;
  for (int n = 1; n <= paragraphs; ++n)
    body += QStringLiteral("\\pard\\plain\\qj\\sa120\\f0\\fs24 Paragraph %1 of %2: the liquidus of the long commentary "
                           "falls from the melting point of the first component to the eutectic and rises again "
                           "to the melting point of the second.\\par\n")
                .arg(n)
                .arg(paragraphs);
  if (!last.isEmpty()) body += QStringLiteral("\\pard\\plain\\qj\\sa120\\f0\\fs24 %1\\par\n").arg(last);
  body += QLatin1Char('}');
  datatest::openDatabase([&](db::DatabaseBuilder& builder) {
    builder.setFileRoot(testsupport::sourcePath(QStringLiteral("data/demo")));
    builder.execFile(testsupport::sourcePath(QStringLiteral("data/demo/schema.sql")));
    // rtrim with char(13, 10) strips every trailing CR and LF from the header file's text before
    // it is stored.
    builder.exec(QStringLiteral("INSERT INTO RTFHeader (HeaderID, HeaderText) VALUES "
                                "(1, rtrim(textfile('header.rtf'), char(13, 10)));"));
    // The id and the RTF body are bound as values, so the body's backslashes and any quotes need
    // no SQL escaping.
    builder.execBound(QStringLiteral("INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, "
                                     "VIVI_Fig_No, Commentary) VALUES (?, '03', '00999', ?)"),
                      {kLongCommentaryId, body});
  });
}

// Only the shared printer device is changed, so a later print through the printer dialog writes
// into `path` as a PDF.
void printIntoPdf(const QString& path) {
  QPrinter& printer = ui::printerDevice();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
}

void expectPagesPrinterDialog(const ui::RecordingCommonDialogService::Call& call, int pages) {
  EXPECT_EQ(call.kind, ui::DialogKind::Printer);
  const ui::CommonDialogProperties& d = call.settings;
  EXPECT_EQ(d.Copies, 1);
  EXPECT_EQ(d.FromPage, 1);
  EXPECT_EQ(d.ToPage, pages);
  EXPECT_EQ(d.Min, 1);
  EXPECT_EQ(d.Max, pages);
  EXPECT_EQ(d.Flags, 1048580); // no selection, no printing to a file
  EXPECT_TRUE(d.CancelError);
}

// The recording services are installed before the frame exists, so the dialogs and shell calls
// made through them are recorded from the start.
void CommentaryWindows::SetUp() {
  datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb"));
  ui::setCommonDialogService(&dialogs);
  ui::setShellService(&shell);
  frame = new frmMain_CD;
  frame->resize(1024, 768);
  frame->show();
}

// Teardown runs in the reverse order of SetUp: the frame first, then the services, and the
// database connection last.
void CommentaryWindows::TearDown() {
  delete frame;
  settle();
  ui::setShellService(nullptr);
  ui::setCommonDialogService(nullptr);
  datatest::closeConnection();
}

// The base SetUp must run first because the search window is shown inside the frame it creates.
void SearchInFrame::SetUp() {
  CommentaryWindows::SetUp();
  search::registerSearchWindow();
  frame->ShowSearchWindow();
  search = qobject_cast<frmSearch_CD*>(frame->ActiveForm());
  ASSERT_NE(search, nullptr);
}

void SearchInFrame::TearDown() {
  shell::registerSearchWindow(nullptr);
  CommentaryWindows::TearDown();
}

// The Tag is built from the figure, so "00101" gives "Commentary_00101".
frmCommentary_CD* CommentaryWindows::openCommentary(double id, const QString& figure) {
  auto* window = new frmCommentary_CD;
  window->CurCommentaryID = id;
  window->CurFigNo = figure;
  window->Tag = QStringLiteral("Commentary_") + figure;
  window->Show();
  settle();
  return window;
}

frmCommentary_CD* CommentaryWindows::openInfoRef(const QString& citation) {
  auto* window = new frmCommentary_CD;
  window->CurCitationNo = citation;
  window->Tag = QStringLiteral("Info_") + citation;
  window->Show();
  settle();
  return window;
}

// findChildren searches recursively, so it finds the commentary forms inside their MDI subwindows.
QList<frmCommentary_CD*> CommentaryWindows::windows() const { return frame->mdiArea->findChildren<frmCommentary_CD*>(); }

} // namespace commentarytest
