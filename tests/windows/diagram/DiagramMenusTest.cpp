// The diagram window's menus driven as a user drives them, with the save
// and printer dialogs answered by a script: the metafile, the bitmap, the
// printed diagram and the printed screen, the clipboard, the menus on the
// frame's bar and the commands of the Edit, Window and Help menus. Every
// file is read back by a program we did not write (wmf2svg, pdftotext,
// pdfimages, pdftoppm) or by Qt's own reader.

#include "DiagramWindowFixture.h"

#include "data/Database.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Toolbar.h"
#include "platform/db/Connection.h"
#include "platform/surface/PrinterObject.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/HelpLauncher.h"
#include "shell/AboutWindow.h"
#include "shell/SearchWindowProvider.h"
#include "support/UserInput.h"
#include "support/ModalWindows.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"
#include "windows/diagram/DiagramExport.h"
#include "windows/diagram/frmOverly_CD.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using windowtest::pictureFolder;
using windowtest::settle;
using enum diagramwindow::Button;

// The Windows metafile record functions for move-to, line-to, polyline, polygon and text output,
// as the format numbers them.
constexpr uint16_t kMoveTo = 0x0214, kLineTo = 0x0213, kPolyline = 0x0325, kPolygon = 0x0324, kTextOut = 0x0521;

// The end points of the metafile's lines, in its logical units.
QList<QPoint> linePoints(const wmftest::File& wmf) {
  QList<QPoint> points;
  for (const wmftest::Record& r : wmf.records) {
    // Move-to and line-to records hold y before x, so word 1 is x and word 0 is y.
    if (r.function == kMoveTo || r.function == kLineTo) points << QPoint(r.word(1), r.word(0));
    // A polyline or polygon record holds its point count in word 0, then x,y pairs, so point k is
    // at words 1 + 2k and 2 + 2k.
    if (r.function == kPolyline || r.function == kPolygon)
      for (int k = 0; k < r.word(0); ++k) points << QPoint(r.word(1 + 2 * k), r.word(2 + 2 * k));
  }
  return points;
}

// Whether a line of the metafile ends within a unit of a point of the
// export's plot units (the canvas of 460 pixels spans 80000 of them).
bool hasCorner(const QList<QPoint>& points, double x, double y) {
  // Plot units are scaled by 460/80000, so 100000 becomes 575 and 725720 becomes about 4172.9. A
  // point matches when it is within one logical unit on each axis.
  const double px = x * 460 / 80000, py = y * 460 / 80000;
  for (const QPoint& p : points)
    if (std::abs(p.x() - px) <= 1 && std::abs(p.y() - py) <= 1) return true;
  return false;
}

// The words pdftotext finds on the pages, with their places.
QStringList printedWords(const QString& pdf) {
  // With -bbox, pdftotext writes an HTML page in which each word is a <word> element with its box,
  // and "-" sends that page to standard output.
  const QString html =
      testsupport::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  // Captures xMin, yMin and the word's text; the other attributes are skipped.
  static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
  QStringList words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    // Each word is kept as "text@xMin,yMin", so comparing two lists compares the words and their
    // places together, and a test can pick a word with "^word@".
    words << m.captured(3) + QLatin1Char('@') + m.captured(1) + QLatin1Char(',') + m.captured(2);
  }
  return words;
}

// The page as a picture at 72 dots per inch (one pixel a point).
QImage pageImage(const QString& pdf, const QString& pngStem) {
  // -singlefile makes pdftoppm write the first page as stem.png, without a page number in the
  // name.
  testsupport::runProgram(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                           QStringLiteral("-singlefile"), pdf, pngStem});
  // If the program wrote no file, the QImage is null, which the callers check.
  return QImage(pngStem + QStringLiteral(".png"));
}

// A separator's action has empty text, which is why the expected menu lists below contain "".
QStringList texts(const QList<QAction*>& actions) {
  QStringList list;
  for (const QAction* a : actions) list << a->text();
  return list;
}

class DiagramMenus : public windowtest::DiagramWindow {
protected:
  // Replaces the dialog, clipboard and help services with recording ones and the printer with a
  // PDF printer writing into the test's temporary folder. It clears the error log so each test's
  // checks see only what its own commands logged. The dialog service in place before is kept so
  // TearDown can put it back.
  void SetUp() override {
    DiagramWindow::SetUp();
    previousDialogs = ui::setCommonDialogService(&dialogs);
    ui::setClipboardService(&clipboard);
    ui::setHelpService(&help);
    pdf = folder.filePath(QStringLiteral("printed.pdf"));
    surface::setPrinter(testsupport::pdfPrinter(pdf));
    testsupport::clearErrorLog();
  }
  // Undoes SetUp in reverse order before the base fixture closes the windows.
  void TearDown() override {
    surface::setPrinter(nullptr);
    ui::setHelpService(nullptr);
    ui::setClipboardService(nullptr);
    ui::setCommonDialogService(previousDialogs);
    DiagramWindow::TearDown();
  }

  // An accepted file dialog that returns path as the chosen file name.
  void answerFile(const QString& path) {
    ui::RecordingCommonDialogService::Answer answer;
    answer.fileName = path;
    dialogs.answers.push_back(answer);
  }
  // A default answer with no file name, used for the printer dialogs.
  void answerPrinter() { dialogs.answers.push_back({}); }
  // An answer that declines the dialog, as Cancel does.
  void answerCancel() {
    ui::RecordingCommonDialogService::Answer answer;
    answer.accept = false;
    dialogs.answers.push_back(answer);
  }
  QString path(const QString& name) const { return folder.filePath(name); }
  // The plain files in the temporary folder, sorted by name, so a test can check exactly which
  // files a command left.
  QStringList filesMade() const {
    return QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  }
  // Checks that the window took the press: the mirror flag is set and the pen's vertical sign is
  // -1.
  static void mirror(MainQORGUIFrm_CD* w) {
    press(w, Mirror);
    ASSERT_TRUE(w->mirrorClicked());
    ASSERT_EQ(w->myPen->gSignV, -1);
  }
  // Another diagram of the same volume laid over the open one.
  static void overlay(MainQORGUIFrm_CD* w, const QString& figure) {
    // The reaction to the overlay dialog is registered before the press that shows it, and watch
    // holds it until the function returns.
    auto watch = testsupport::whenShown<frmOverly_CD>(pick(figure));
    press(w, Overlay);
    ASSERT_TRUE(w->overlayClick());
  }
  // What an export or a printout must leave as it was.
  struct Screen {
    // The state of the view that an export or printout must not change: scale, the pen's plot
    // frame, its switch and sign values, the mirror and overlay flags, and the canvas picture. The
    // defaulted == compares every field, so a change to any one of them fails the comparison.
    QRectF scale;
    std::array<float, 4> frame;
    float switchV;
    int16_t signV;
    bool mirrored, overlaid;
    QImage image;
    bool operator==(const Screen&) const = default;
  };
  static Screen screenOf(MainQORGUIFrm_CD* w) {
    const auto& p = *w->myPen;
    return {scaleOf(w),         {p.myStartLTX, p.myEndLTX, p.myStartLTY, p.myEndLTY}, p.gSwitchV, p.gSignV,
            w->mirrorClicked(), w->overlayClick(), w->picCanvas->Image()};
  }

  QTemporaryDir folder;
  QString pdf;
  ui::RecordingCommonDialogService dialogs;
  ui::CommonDialogService* previousDialogs = nullptr;
  ui::RecordingClipboardService clipboard;
  ui::RecordingHelpService help;
};

TEST_F(DiagramMenus, TheWindowsMenusAreOnTheFramesBarWhileItIsActive) {
  // The frame's own menus, taken before any diagram window opens, for the check once the windows
  // have closed.
  const QStringList frameMenus = texts(frame->menuBar()->actions());
  MainQORGUIFrm_CD* first = open("03", "00302", "A", "A");
  EXPECT_EQ(texts(frame->menuBar()->actions()), (QStringList{"&File", "Edit", "&Window", "&Help"}));
  // The bar's first menu is the window's own mnuFile object, not a copy of it.
  EXPECT_EQ(frame->menuBar()->actions().first()->menu(), first->mnuFile);
  EXPECT_EQ(texts(first->mnuFile->actions()),
            (QStringList{"N&ew Search", "Save as &WMF ", "Save as &Bitmap", "&Print Diagram", "", "Exit"}));
  EXPECT_EQ(texts(first->mnuEdit->actions()), (QStringList{"Copy Screen to ClipBoard", "Print Screen"}));
  EXPECT_EQ(texts(first->mnuWindow->actions()),
            (QStringList{"Cascade", "Tile &Horizontally", "Tile &Vertically", "", "Arrange Icons"}));
  EXPECT_EQ(texts(first->mnuHelp->actions()),
            (QStringList{"&Contents", "&Index", "&Search", "", "Disclaimer", "", "&About CDROM"}));
  EXPECT_EQ(texts(first->mnuClipBoard->actions()), (QStringList{"Copy Screen to ClipBoard", "Print Screen"}));
  EXPECT_FALSE(frame->menuBar()->actions().contains(first->mnuClipBoard->menuAction())) << "the pop-up is hidden";
  EXPECT_FALSE(first->mnuBar->isVisible()) << "the window shows no bar of its own";
  // The screenshots are written for viewing; the test checks nothing in them.
  windowtest::saveScreenshot(*frame, QStringLiteral("diagram-window-menus"));
  first->mnuFile->popup(frame->mapToGlobal(QPoint(0, 0)));
  windowtest::saveScreenshot(*first->mnuFile, QStringLiteral("diagram-window-file-menu"));
  first->mnuFile->close();

  MainQORGUIFrm_CD* second = open("02", "00201", "A", "A");
  EXPECT_EQ(frame->menuBar()->actions().first()->menu(), second->mnuFile);
  // When the first window is activated again, its menus replace the second's on the frame's bar.
  frame->mdiArea->setActiveSubWindow(outer(first));
  settle();
  EXPECT_EQ(frame->menuBar()->actions().first()->menu(), first->mnuFile);

  // Exit closes the window; with none left the frame shows its own menus.
  first->mnuFileMag[5]->trigger();
  // mnuFileMag is indexed as the File menu lists its entries, with the separator at 4, so index 5
  // is Exit, 1 the metafile, 2 the bitmap and 3 Print Diagram.
  second->mnuFileMag[5]->trigger();
  // Lets the closed windows go before the frame's windows and menus are checked.
  settle();
  EXPECT_TRUE(windows().isEmpty());
  EXPECT_EQ(texts(frame->menuBar()->actions()), frameMenus);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DiagramMenus, ACancelledDialogLeavesNoFilePrintsNothingAndSaysNothing) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  // Each printer dialog is the window's first: Cancel never prints.
  const std::pair<const char*, QAction*> commands[] = {{"metafile", w->mnuFileMag[1]},
                                                       {"bitmap", w->mnuFileMag[2]},
                                                       {"print diagram", w->mnuFileMag[3]},
                                                       {"print screen", w->mnuPrintScreen},
                                                       {"pop-up print screen", w->mnuPrintScreen1}};
  // The recorded calls are cleared before each command, so calls[0] is the dialog that this
  // command showed.
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    dialogs.clear();
    answerCancel();
    command->trigger();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    // The dialog is set to report Cancel as an error. The checks after the loop show that each
    // command takes that error without leaving a file, a message or a log entry.
    EXPECT_TRUE(dialogs.calls[0].settings.CancelError);
  }
  EXPECT_TRUE(filesMade().isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(testsupport::errorLogText().isEmpty());
}

TEST_F(DiagramMenus, TheDialogsAreSetUpAsTheMenuSaysAndANameIsKeptExactly) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  answerFile(path("diagram"));
  w->mnuFileMag[1]->trigger();
  answerFile(path("picture"));
  w->mnuFileMag[2]->trigger();
  // The names come back from the dialog without an extension, and the files are written under
  // exactly those names.
  EXPECT_EQ(filesMade(), (QStringList{"diagram", "picture"})) << "no extension is added";

  ASSERT_EQ(dialogs.calls.size(), 2u);
  const ui::CommonDialogProperties& metafile = dialogs.calls[0].settings;
  EXPECT_EQ(metafile.FileName, "*.wmf");
  EXPECT_EQ(metafile.Filter, "WMF Diagram(*.wmf)|*.wmf");
  // 2054 is 2048 + 4 + 2, the three settings the message names.
  EXPECT_EQ(metafile.Flags, 2054) << "ask before overwriting, no read-only box, the folder must exist";
  EXPECT_TRUE(metafile.DefaultExt.isEmpty());
  EXPECT_EQ(metafile.InitDir, QDir::homePath()) << "the first folder shown";
  const ui::CommonDialogProperties& bitmap = dialogs.calls[1].settings;
  EXPECT_EQ(bitmap.FileName, "*.bmp");
  EXPECT_EQ(bitmap.Filter, "WMF Diagram(*.bmp)|*.bmp");
  EXPECT_EQ(bitmap.Flags, 2054);
  EXPECT_EQ(bitmap.InitDir, QDir::homePath()) << "the dialog is shared";

  // A folder the dialog was given stays.
  w->FileDialog.InitDir = folder.path();
  answerFile(path("again.wmf"));
  w->mnuFileMag[1]->trigger();
  // An InitDir set on the window's shared FileDialog reaches the dialog unchanged.
  EXPECT_EQ(dialogs.calls.back().settings.InitDir, folder.path());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Whatever the screen shows, the metafile holds the diagram as read, whole,
// in its fixed frame, and is the same file for any size of the window; the
// screen is left as it was.
TEST_F(DiagramMenus, TheMetafileIsTheDiagramAsReadWhateverTheScreenShows) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  answerFile(path("plain.wmf"));
  w->mnuFileMag[1]->trigger();
  // The reference bytes, taken before anything about the view is changed.
  const QByteArray plain = testsupport::readFile(path("plain.wmf"));

  // Window size, overlay, mirror, zoom and scroll each now differ from when plain.wmf was written.
  outer(w)->resize(1000, 740);
  settle();
  overlay(w, "00303");
  mirror(w);
  press(w, ZoomIn);
  dragBox(w, {2500, 3000}, {4500, 4500});
  w->HScrollBar->SetValue(w->HScrollBar->Max());
  ASSERT_EQ(zoomLabel(w), "2x");
  const Screen before = screenOf(w);
  answerFile(path("changed.wmf"));
  w->mnuFileMag[1]->trigger();
  // Compared byte for byte, so the export cannot depend on the window's size or on any of these
  // settings.
  EXPECT_TRUE(testsupport::readFile(path("changed.wmf")) == plain) << "the same file";
  EXPECT_TRUE(screenOf(w) == before) << "scale, plot frame, axis numbering, tools and picture";
  // A redraw rebuilds the picture from the window's working data, so an equal screen afterwards
  // shows that the export did not leave that data unmirrored.
  w->reDrawDiagram();
  EXPECT_TRUE(screenOf(w) == before) << "the working copy is still the mirrored one";
  EXPECT_TRUE(pressed(w, Overlay) && pressed(w, Mirror));

  // The whole binary frame (100000, 500000, 725720, 38680 plot units).
  const wmftest::File wmf = wmftest::read(path("plain.wmf"));
  wmftest::expectHeaderMatchesRecords(wmf);
  const QList<QPoint> points = linePoints(wmf);
  // Opposite corners of the frame: left with bottom, and right with top.
  EXPECT_TRUE(hasCorner(points, 100000, 725720));
  EXPECT_TRUE(hasCorner(points, 500000, 38680));
  QString warnings;
  // wmf2svg must turn the file into SVG, and must report nothing while doing it.
  EXPECT_FALSE(wmftest::toSvg(path("plain.wmf"), &warnings).isEmpty());
  EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

TEST_F(DiagramMenus, AQDiagramHasTheAlternativeFrameInTheMetafileAndOnPaper) {
  struct Case {
    const char *volume, *figure;
    double metafileLeft, metafileRight, metafileBottom, metafileTop; // plot units
    double pageRight;                                                 // of 10000 across the page
  };
  // The right side for 00104 lies at 68630 / 9.8, about 7003 of 10000 across the page; for 00106
  // it lies at 6750.
  const Case cases[] = {{"01", "00104", 100000, 550000, 760000, 150000, 68630.0 / 9.8},
                        {"01", "00106", 100000, 500000, 725720, 38680, 6750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure);
    MainQORGUIFrm_CD* w = open(c.volume, c.figure, "A", "A");
    answerFile(path(QStringLiteral("%1.wmf").arg(c.figure)));
    w->mnuFileMag[1]->trigger();
    const QList<QPoint> points = linePoints(wmftest::read(path(QStringLiteral("%1.wmf").arg(c.figure))));
    EXPECT_TRUE(hasCorner(points, c.metafileLeft, c.metafileBottom));
    EXPECT_TRUE(hasCorner(points, c.metafileRight, c.metafileTop));

    const QString printed = path(QStringLiteral("%1.pdf").arg(c.figure));
    surface::setPrinter(testsupport::pdfPrinter(printed));
    // The printable area in points, taken from the printer that is about to print, because
    // pageImage renders one pixel per point.
    const QRectF area = surface::Printer()->printer().pageLayout().paintRect(QPageLayout::Point);
    answerPrinter();
    w->mnuFileMag[3]->trigger();
    // The frame's right side is a dark line from the top of the frame to its bottom.
    const QImage page = pageImage(printed, path(c.figure));
    ASSERT_FALSE(page.isNull());
    // The frame's right side as a pixel column: for 6750, 0.675 of the printable width in from its
    // left edge.
    const int x = int(std::lround(area.left() + c.pageRight / 10000 * area.width()));
    // The rows checked run from 1200/13000 to 6500/13000 of the printable height below its top.
    const int top = int(area.top() + 1200.0 / 13000 * area.height()), bottom = int(area.top() + 6500.0 / 13000 * area.height());
    int dark = 0;
    for (int y = top; y < bottom; ++y) {
      bool ink = false;
      // A row counts as dark if any of the three pixels from x - 1 to x + 1 has a grey value below
      // 128, so rounding to a pixel does not matter. Every row must be dark.
      for (int dx = -1; dx <= 1; ++dx) ink |= qGray(page.pixel(x + dx, y)) < 128;
      dark += ink;
    }
    EXPECT_EQ(dark, bottom - top) << "frame side at x = " << x;
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DiagramMenus, TheBitmapAndTheClipboardHoldExactlyWhatTheCanvasShows) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  overlay(w, "00303");
  press(w, ZoomIn);
  dragBox(w, {2500, 3000}, {4500, 4500});
  // Both sides are converted to RGB32, so the checks compare pixels and not image formats.
  const QImage canvas = w->picCanvas->Image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(canvas.size(), w->picCanvas->size());

  answerFile(path("view"));
  w->mnuFileMag[2]->trigger();
  const QByteArray bytes = testsupport::readFile(path("view"));
  // A BMP file header is 14 bytes and its info header is 40, so a real picture needs more than 54
  // bytes.
  ASSERT_GT(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), "BM");
  // Byte 28 is the info header's bit count: 14 + 14.
  EXPECT_EQ(uint8_t(bytes[28]), 24) << "bits per pixel";
  EXPECT_EQ(QImage(path("view"), "BMP").convertToFormat(QImage::Format_RGB32), canvas);

  w->mnuCopyImage->trigger();
  // The clipboard is cleared once before the image is put on it.
  EXPECT_EQ(clipboard.clears, 1);
  EXPECT_EQ(ui::ClipboardGetImage().convertToFormat(QImage::Format_RGB32), canvas);

  // The right button opens the pop-up at the mouse; its copy is the same.
  clipboard.clear();
  windowtest::sendMouse(w->picCanvas, QEvent::MouseButtonPress, {40, 30}, Qt::RightButton);
  EXPECT_TRUE(w->mnuClipBoard->isVisible());
  // The pop-up opens at the global position of the right click.
  EXPECT_EQ(w->mnuClipBoard->pos(), w->picCanvas->mapToGlobal(QPoint(40, 30)));
  testsupport::chooseFromMenu(w->mnuClipBoard, {"Copy Screen to ClipBoard"});
  EXPECT_EQ(ui::ClipboardGetImage().convertToFormat(QImage::Format_RGB32), canvas);
  EXPECT_EQ(zoomLabel(w), "2x") << "the right button does not zoom";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DiagramMenus, ThePrintedDiagramIsTheDiagramAsReadAndTheScreenStays) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  // The printer's scale before the print, to show that printing puts it back.
  const double scaleWidth = surface::Printer()->ScaleWidth();
  answerPrinter();
  w->mnuFileMag[3]->trigger();
  const QStringList plain = printedWords(pdf);
  // The figure line must be printed once and only once.
  EXPECT_TRUE(plain.filter(QRegularExpression(QStringLiteral("^00302-A@"))).size() == 1) << "the figure line";
  EXPECT_FALSE(plain.filter(QRegularExpression(QStringLiteral("^Liquid@"))).isEmpty());
  EXPECT_EQ(surface::Printer()->ScaleWidth(), scaleWidth) << "the printer's scale is put back";

  mirror(w);
  const Screen before = screenOf(w);
  answerPrinter();
  w->mnuFileMag[3]->trigger();
  // The same words at the same places, so the mirror on the screen does not reach the paper.
  EXPECT_EQ(printedWords(pdf), plain) << "not mirrored on paper, and the printer's font as before";
  EXPECT_TRUE(screenOf(w) == before);
  w->reDrawDiagram();
  EXPECT_TRUE(screenOf(w) == before) << "the mirror on the screen is kept";
  EXPECT_TRUE(pressed(w, Mirror));
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

// A printer dialog that puts another printer in the printer object's place.
struct ChoosingPrinterDialog : ui::CommonDialogService {
  // On the printer dialog, it puts a new PDF printer in the global printer's place and records
  // that printer's scale as the dialog closes, before the diagram sets its own. It accepts every
  // dialog.
  explicit ChoosingPrinterDialog(QString path) : path(std::move(path)) {}
  bool show(ui::DialogKind kind, ui::CommonDialogProperties&) override {
    if (kind == ui::DialogKind::Printer) {
      surface::setPrinter(testsupport::pdfPrinter(path));
      scaleWidth = surface::Printer()->ScaleWidth();
    }
    return true;
  }
  QString path;
  double scaleWidth = 0;
};

// The printer chosen in the dialog prints the page as the one there before
// would have: the diagram's scale is set on the printer once the dialog
// has closed, not on the one it replaced.
TEST_F(DiagramMenus, APrinterChosenInTheDialogPrintsTheSamePage) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  answerPrinter();
  w->mnuFileMag[3]->trigger();
  const QStringList onTheFirst = printedWords(pdf);
  ASSERT_FALSE(onTheFirst.isEmpty());

  ChoosingPrinterDialog choosing(path("chosen.pdf"));
  // Swapped in for this command only, then the recording service is put back, so TearDown restores
  // the service that was there before SetUp.
  ui::setCommonDialogService(&choosing);
  w->mnuFileMag[3]->trigger();
  ui::setCommonDialogService(&dialogs);
  EXPECT_EQ(printedWords(path("chosen.pdf")), onTheFirst);
  // The scale put back must be the one the chosen printer had, not the one the replaced printer
  // had.
  EXPECT_EQ(surface::Printer()->ScaleWidth(), choosing.scaleWidth) << "the chosen printer's scale put back";
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DiagramMenus, PrintScreenPrintsTheCanvasPicture) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  press(w, ZoomIn);
  dragBox(w, {2500, 3000}, {4500, 4500});
  answerPrinter();
  windowtest::sendMouse(w->picCanvas, QEvent::MouseButtonPress, {40, 30}, Qt::RightButton);
  testsupport::chooseFromMenu(w->mnuClipBoard, {"Print Screen"});
  // One picture of the canvas's size in pixels: "page num type width height ...".
  const QStringList rows = testsupport::runProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                               .mid(2);
  ASSERT_EQ(rows.size(), 1);
  const QStringList fields = rows[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
  EXPECT_EQ(fields.value(3).toInt(), w->picCanvas->width());
  EXPECT_EQ(fields.value(4).toInt(), w->picCanvas->height());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Each printout proposes a file named for the diagram the window shows.
TEST_F(DiagramMenus, ThePrintoutsAreNamedForTheShownDiagram) {
  // The figure is opened with letters A and B and shows B, so the names must follow the diagram
  // shown.
  MainQORGUIFrm_CD* w = open("03", "00304", "A,B", "B");
  answerPrinter();
  w->mnuFileMag[3]->trigger();
  answerPrinter();
  w->mnuPrintScreen->trigger();
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[0].settings.PrintoutName, "Diagram 00304-B");
  EXPECT_EQ(dialogs.calls[1].settings.PrintoutName, "Screen 00304-B");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(DiagramPrintouts, NameTheFigureOrItsDiagramFile) {
  const std::pair<const char*, const char*> cases[] = {{"00302-A", "00302-A"},
                                                       {"/data/Diagrams/VOL3/WN1202A.PD", "WN1202A"},
                                                       {"WN1202A.pd", "WN1202A"}};
  // A figure label stays as it is, and a diagram file's path or name loses its folder and its
  // extension, whatever the extension's case.
  for (const auto& [label, figure] : cases) EXPECT_EQ(diagramwindow::printoutFigure(QString::fromLatin1(label)), figure);
}

TEST_F(DiagramMenus, WithoutAnyPrinterThePrintCommandsSaySo) {
  ASSERT_NE(open("03", "00302", "A", "A"), nullptr);
  // The printer is removed after the window has opened, so the commands find no printer only when
  // they run.
  surface::setPrinter(nullptr);
  for (const QStringList& command : {QStringList{"&File", "&Print Diagram"}, QStringList{"Edit", "Print Screen"}}) {
    testsupport::messages().clear();
    // Both commands are chosen through the frame's menu bar, as a user chooses them.
    testsupport::chooseMenuItem(frame->menuBar(), command);
    ASSERT_EQ(testsupport::messages().calls.size(), 1u);
    EXPECT_EQ(testsupport::messages().calls[0].prompt,
              "Before you perform a printer-related task, you must have a printer installed.");
    EXPECT_EQ(testsupport::messages().calls[0].style, ui::vbInformation);
  }
  // With no printer, the message comes before any printer dialog is shown.
  EXPECT_TRUE(dialogs.calls.empty()) << "no printer dialog";
}

TEST_F(DiagramMenus, AFailedExportOrPrintoutIsReportedOnceAndLeavesNothing) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  auto& messages = testsupport::messages();
  // A curve count beyond the curves read: drawing the diagram as read fails.
  ++w->myPen->numCurves;
  answerFile(path("broken.wmf"));
  w->mnuFileMag[1]->trigger();
  // No partly written metafile is left behind.
  EXPECT_FALSE(QFile::exists(path("broken.wmf")));
  ASSERT_EQ(messages.calls.size(), 1u);
  EXPECT_EQ(messages.calls[0].prompt, "error in drawWMFDiagram() \r\nerror No.9 \r\nerror description: Subscript out of range");
  EXPECT_EQ(messages.calls[0].style, ui::vbExclamation);
  EXPECT_EQ(messages.calls[0].caption, "Veduz-CDRom");

  messages.clear();
  answerPrinter();
  w->mnuFileMag[3]->trigger();
  // The printer's output file is never created.
  EXPECT_FALSE(QFile::exists(pdf)) << "the page is not sent";
  ASSERT_EQ(messages.calls.size(), 1u);
  EXPECT_EQ(messages.calls[0].prompt, "error in printDiagram() \r\nerror No.9 \r\nerror description: Subscript out of range");
  // Logged where the drawing failed, and not again by the window.
  const QString log = testsupport::errorLogText();
  EXPECT_TRUE(log.contains("userPen_CD.")) << log.toStdString();
  EXPECT_FALSE(log.contains("drawWMFDiagram") || log.contains("printDiagram")) << log.toStdString();
  // Restores the count so the commands below can draw the diagram.
  --w->myPen->numCurves;

  // A metafile that cannot be created: the drawing layer's one message,
  // which says which file and why.
  const QString why = QStringLiteral("\": No such file or directory. Any file of that name is left as it was.");
  messages.clear();
  // The folder does not exist, so the file cannot be created.
  answerFile(path("no such folder/x.wmf"));
  w->mnuFileMag[1]->trigger();
  ASSERT_EQ(messages.calls.size(), 1u);
  EXPECT_EQ(messages.calls[0].prompt,
            "Error exists in creating metafile!\r\nCould not write the file \"" + path("no such folder/x.wmf") + why);

  // A bitmap that cannot be written.
  messages.clear();
  answerFile(path("no such folder/x.bmp"));
  w->mnuFileMag[2]->trigger();
  ASSERT_EQ(messages.calls.size(), 1u);
  // The bitmap's failure is reported by the menu's handler, as error 75, with the file's name and
  // the reason.
  EXPECT_EQ(messages.calls[0].prompt, "error in mnuFileMag_Click() \r\nerror No.75 \r\nerror description: Could not "
                                      "write the file \"" +
                                          path("no such folder/x.bmp") + why);

  // A file that cannot be printed into is named, not taken for a printer
  // that cannot print.
  for (QAction* command : {w->mnuFileMag[3], w->mnuPrintScreen}) {
    messages.clear();
    // A PDF printer that writes into a folder that does not exist.
    surface::setPrinter(testsupport::pdfPrinter(path("no such folder/x.pdf")));
    answerPrinter();
    command->trigger();
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_TRUE(messages.calls[0].prompt.endsWith("error No.75 \r\nerror description: Could not write the file \"" +
                                                  path("no such folder/x.pdf") + why))
        << messages.calls[0].prompt.toStdString();
    EXPECT_EQ(messages.calls[0].caption, "Veduz-CDRom");
  }
}

TEST_F(DiagramMenus, HelpWindowAndNewSearchCommands) {
  MainQORGUIFrm_CD* w = open("03", "00302", "A", "A");
  // Contents, Index and Search are mnuHelpMag 1 to 3.
  for (int index = 1; index <= 3; ++index) w->mnuHelpMag[index]->trigger();
  ASSERT_EQ(help.calls.size(), 3u);
  EXPECT_TRUE(help.calls[0].helpFile.endsWith("/QOR_Help.chm"));
  EXPECT_EQ(help.calls[0].command, ui::HH_DISPLAY_TOC);
  EXPECT_EQ(help.calls[1].command, ui::HH_DISPLAY_INDEX);
  // Search opens the help file's index too, so the second and third calls match.
  EXPECT_EQ(help.calls[2].command, ui::HH_DISPLAY_INDEX) << "search shows the index";

  bool aboutShown = false;
  // Clicking OK closes the About window as soon as it is shown, so trigger returns.
  testsupport::whenShown<frmAbout_CD>([&](frmAbout_CD& about) {
    aboutShown = true;
    about.cmdOK->click();
  });
  w->mnuAbout->trigger();
  EXPECT_TRUE(aboutShown);

  // The Window menu arranges the frame's windows.
  MainQORGUIFrm_CD* other = open("02", "00201", "A", "A");
  // Tiling vertically puts the two windows side by side, at the same y; tiling horizontally stacks
  // them, at the same x.
  other->mnuTileVertically->trigger();
  EXPECT_EQ(outer(w)->y(), outer(other)->y());
  EXPECT_NE(outer(w)->x(), outer(other)->x());
  other->mnuTileHorizontally->trigger();
  EXPECT_EQ(outer(w)->x(), outer(other)->x());
  EXPECT_NE(outer(w)->y(), outer(other)->y());

  // A plain widget given the search form's object name, so the check can tell that the command
  // opened the registered window.
  struct SearchStandIn : shell::SearchWindowProvider {
    QWidget* createSearchWindow() override {
      auto* search = new QWidget;
      search->setObjectName(QStringLiteral("frmSearch_CD"));
      return search;
    }
  } provider;
  shell::registerSearchWindow(&provider);
  w->mnuFile_Search->trigger();
  settle();
  ASSERT_TRUE(frame->mdiArea->activeSubWindow());
  EXPECT_EQ(frame->mdiArea->activeSubWindow()->widget()->objectName(), "frmSearch_CD");
  // The provider is removed before it goes out of scope.
  shell::registerSearchWindow(nullptr);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Each demo type letter's metafile, bitmap and printed page, left in the
// build folder as pictures beside the screen's.
TEST_F(DiagramMenus, TheExportsOfEachTypeLetterAreReadBack) {
  struct Case {
    const char *letter, *volume, *figure, *label;
  };
  const Case cases[] = {{"B", "03", "00302", "Liquid"},
                        {"P", "01", "00106", "Liquid"},
                        {"Q", "01", "00104", "Liquid"},
                        {"T", "02", "00201", "Mullite"},
                        {"S", "03", "00310", "Coesite"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    MainQORGUIFrm_CD* w = open(c.volume, c.figure, "A", "A");
    // The files go to the picture folder so they can be looked at after the run, not to the
    // temporary folder.
    const QString stem = pictureFolder() + QStringLiteral("/diagram-export-") + c.letter;
    outer(w)->grab().save(stem + QStringLiteral("-screen.png"));

    answerFile(stem + QStringLiteral(".wmf"));
    w->mnuFileMag[1]->trigger();
    const wmftest::File wmf = wmftest::read(stem + QStringLiteral(".wmf"));
    wmftest::expectHeaderMatchesRecords(wmf);
    QString warnings;
    const QByteArray svg = wmftest::toSvg(stem + QStringLiteral(".wmf"), &warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
    // Each text-out record must become one SVG text element, so no label is dropped or split.
    EXPECT_EQ(svg.count("<text"), wmf.withFunction(kTextOut).size());
    EXPECT_TRUE(svg.contains(QByteArray(c.label))) << "a label of the diagram";
    // wmf2gd renders the metafile as a PNG no larger than 700 by 700, keeping its proportions,
    // beside the screen's picture.
    testsupport::runProgram(QStringLiteral("wmf2gd"),
                            {QStringLiteral("--maxwidth=700"), QStringLiteral("--maxheight=700"),
                             QStringLiteral("--maxpect"), QStringLiteral("-o"), stem + QStringLiteral("-wmf.png"),
                             stem + QStringLiteral(".wmf")});

    answerFile(stem + QStringLiteral(".bmp"));
    w->mnuFileMag[2]->trigger();
    const QImage bitmap(stem + QStringLiteral(".bmp"), "BMP");
    // The bitmap holds the canvas's pixels exactly.
    EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32), w->picCanvas->Image().convertToFormat(QImage::Format_RGB32));
    bitmap.save(stem + QStringLiteral("-bmp.png"));

    const QString printed = stem + QStringLiteral(".pdf");
    surface::setPrinter(testsupport::pdfPrinter(printed));
    answerPrinter();
    w->mnuFileMag[3]->trigger();
    // The diagram's label is among the printed words.
    EXPECT_FALSE(printedWords(printed).filter(QRegularExpression(QStringLiteral("^%1@").arg(c.label))).isEmpty());
    EXPECT_FALSE(pageImage(printed, stem + QStringLiteral("-printed")).isNull());
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

TEST_F(DiagramMenus, EveryDemoDiagramsMetafileIsReadWithoutAWarning) {
  // Every diagram in the DiagramFile table, taken in DiagramID order.
  const auto rows = Module_Main_CD::gDBConnection->OpenRecordset(
      QStringLiteral("SELECT VolumeNo, FigNo, FigOrder FROM DiagramFile ORDER BY DiagramID"));
  int exported = 0;
  for (; !rows->eof(); rows->MoveNext()) {
    const QString volume = db::fieldText(rows->field(QStringLiteral("VolumeNo")));
    const QString figure = db::fieldText(rows->field(QStringLiteral("FigNo")));
    const QString order = db::fieldText(rows->field(QStringLiteral("FigOrder")));
    SCOPED_TRACE((volume + '-' + figure + '-' + order).toStdString());
    // Each row's FigOrder is both the letters to open and the one to show.
    MainQORGUIFrm_CD* w = open(volume, figure, order, order);
    const QString file = path(volume + '-' + figure + '-' + order + QStringLiteral(".wmf"));
    answerFile(file);
    w->mnuFileMag[1]->trigger();
    const wmftest::File wmf = wmftest::read(file);
    wmftest::expectHeaderMatchesRecords(wmf);
    QString warnings;
    const QByteArray svg = wmftest::toSvg(file, &warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
    EXPECT_EQ(svg.count("<text"), wmf.withFunction(kTextOut).size());
    // Exit closes each window before the next one opens, so windows do not pile up in the frame.
    w->mnuFileMag[5]->trigger();
    settle();
    ++exported;
  }
  // Shows that the loop actually went through the table and was not run on an empty one.
  EXPECT_GT(exported, 20);
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

} // namespace
