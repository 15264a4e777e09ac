// Saving and printing a commentary through the frame window's common dialog,
// and the files read back by programs we did not write: unrtf, pdftotext,
// pdfinfo, and Qt's own HTML and XML readers.

#include "CommentaryTesting.h"

#include "platform/richtext/FindDialog.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/ui/MousePointer.h"
#include "support/PdfPrinter.h"
#include "support/ShownText.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <functional>
#include <utility>
#include <vector>

using namespace commentarytest;
using testsupport::pdfPages;
using testsupport::pdfText;
using testsupport::runProgram;

namespace {

// The words of a text, letters only, in order.
QStringList words(const QString& text) {
  QStringList list;
  for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("[A-Za-z]+")).globalMatch(text))
    list << m.captured();
  return list;
}

// Every word of `expected` appears in `actual` in the same order.
::testing::AssertionResult wordsInOrder(const QString& expected, const QString& actual) {
  const QStringList want = words(expected), have = words(actual);
  qsizetype at = 0;
  for (const QString& w : want) {
    at = have.indexOf(w, at);
    if (at < 0) return ::testing::AssertionFailure() << "missing or out of order: " << w.toStdString();
    ++at;
  }
  return ::testing::AssertionSuccess();
}

class CommentarySaving : public CommentaryWindows {
protected:
  // Save As with the dialog answering `fileName`.
  void saveAs(frmCommentary_CD* w, const QString& fileName) {
    dialogs.answers.push_back({true, fileName});
    w->mnuFile_SaveAs->trigger();
  }
  QTemporaryDir dir;
};

} // namespace

TEST_F(CommentarySaving, SaveAsDialogAsSetUp) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  w->mnuFile_SaveAs->trigger(); // cancelled
  ASSERT_EQ(dialogs.calls.size(), 1u);
  const ui::CommonDialogProperties& d = dialogs.calls[0].settings;
  EXPECT_EQ(dialogs.calls[0].kind, ui::DialogKind::Save);
  EXPECT_EQ(d.DialogTitle, QStringLiteral("Save As"));
  EXPECT_EQ(d.Filter, QStringLiteral("Microsoft Word (*.doc)|*.doc|Rich Text Format (*.rtf)|*.rtf|Hypertext Markup "
                                     "Language (*.htm)|*.htm|Text Documents (*.txt)|*.txt"));
  EXPECT_EQ(d.DefaultExt, QStringLiteral("rtf"));
  EXPECT_EQ(d.FileName, QStringLiteral(" 00101"));
  EXPECT_EQ(d.Flags, 2054);
  EXPECT_TRUE(d.CancelError);
  // Cancel: no file, no message.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// The own format: the page record, then the document from byte 30.
TEST_F(CommentarySaving, OwnFormatBehindThePageRecord) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  const QString path = dir.filePath(QStringLiteral("fig.txm"));
  testsupport::writeFile(path, QByteArray(100000, 'x')); // a longer file before: cut to the new length
  ui::RecordingMousePointerService pointer;
  ui::setMousePointerService(&pointer);
  saveAs(w, path);
  ui::setMousePointerService(nullptr);
  EXPECT_EQ(pointer.history, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
  const QByteArray bytes = testsupport::readFile(path);
  EXPECT_EQ(bytes.left(30).toHex(), QByteArray("17000000700800007008000070080000700800"
                                               "00e03d0000d02f00000000"));
  EXPECT_TRUE(bytes.mid(30).startsWith("{\\rtf1"));
  EXPECT_FALSE(bytes.contains("xxxx"));
  // The control reads it back from byte 30.
  richtext::TXTextControl back;
  back.Load(path, 30, richtext::FormatOwn);
  EXPECT_EQ(back.Text(), w->TXTextControl1->Text());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Every demo commentary and reference saved as rich text (and as Word, which
// is rich text in a ".doc" file) reads in unrtf without errors, with its words.
TEST_F(CommentarySaving, RichTextOfEveryDemoTextReadsInUnrtf) {
  const QStringList ids{"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1101", "1102",
                        "1103", "1104", "1105", "1201", "1202", "1203", "1204", "1205", "1206",
                        "1207", "1208", "1209", "1210", "1301", "1302", "1303", "1304"};
  const QStringList citations{"INFO-01", "INFO-02", "INFO-03", "INFO-04", "INFO-05"};
  QList<frmCommentary_CD*> opened;
  for (const QString& id : ids) opened << openCommentary(id.toDouble(), QStringLiteral("F") + id);
  for (const QString& citation : citations) opened << openInfoRef(citation);
  for (frmCommentary_CD* w : opened) {
    SCOPED_TRACE(w->Tag.toStdString());
    const QString text = w->TXTextControl1->Text();
    ASSERT_GT(words(text).size(), 100);
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    for (const char* suffix : {".rtf", ".doc"}) {
      const QString path = dir.filePath(w->Tag + QLatin1String(suffix));
      saveAs(w, path);
      QProcess unrtf;
      unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
      ASSERT_TRUE(unrtf.waitForFinished(30000));
      EXPECT_EQ(unrtf.exitCode(), 0);
      const QString stderrText = QString::fromUtf8(unrtf.readAllStandardError());
      EXPECT_FALSE(stderrText.contains(QStringLiteral("rror"))) << stderrText.toStdString();
      EXPECT_TRUE(wordsInOrder(text, QString::fromUtf8(unrtf.readAllStandardOutput()))) << suffix;
    }
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(CommentarySaving, HtmlTextAndPdf) {
  frmCommentary_CD* w = openCommentary(1204, QStringLiteral("00304"));
  const QString text = w->TXTextControl1->Text();

  const QString html = dir.filePath(QStringLiteral("fig.htm"));
  saveAs(w, html);
  const QString htmlText = QString::fromUtf8(testsupport::readFile(html));
  QTextDocument loaded;
  loaded.setHtml(htmlText);
  EXPECT_EQ(words(loaded.toPlainText()), words(text));
  // Well-formed: every element closed; entities left to the HTML reader.
  QXmlStreamReader xml(htmlText);
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();

  const QString plain = dir.filePath(QStringLiteral("fig.txt"));
  saveAs(w, plain);
  EXPECT_EQ(QString::fromUtf8(testsupport::readFile(plain)), text);
  const QString noExtension = dir.filePath(QStringLiteral("fig"));
  saveAs(w, noExtension);
  EXPECT_EQ(QString::fromUtf8(testsupport::readFile(noExtension)), text);

  const QString pdf = dir.filePath(QStringLiteral("fig.pdf"));
  saveAs(w, pdf);
  EXPECT_EQ(pdfPages(pdf), w->TXTextControl1->CurrentPages());
  EXPECT_TRUE(wordsInOrder(text, pdfText(pdf)));
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(CommentarySaving, AFailedSaveShowsItsDescriptionOnly) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  saveAs(w, dir.filePath(QStringLiteral("no/such/folder/fig.rtf")));
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  const auto& message = testsupport::messages().calls[0];
  EXPECT_EQ(message.prompt, "Could not write the file \"" + dir.filePath(QStringLiteral("no/such/folder/fig.rtf")) +
                                "\": No such file or directory. Any file of that name is left as it was.");
  EXPECT_EQ(message.style, ui::vbOKOnly);
  EXPECT_EQ(message.caption, ui::defaultCaption());
  EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
}

TEST_F(CommentarySaving, PrintsTheChosenRangeAndCopiesUnderTheCaption) {
  openLongCommentaryDatabase(60);
  frmCommentary_CD* w = openCommentary(kLongCommentaryId, QStringLiteral("00999"));
  const int pages = w->TXTextControl1->CurrentPages();
  ASSERT_GE(pages, 3);

  // Cancelled: nothing printed, nothing said.
  const QString cancelled = dir.filePath(QStringLiteral("cancelled.pdf"));
  printIntoPdf(cancelled);
  chooseMenuItem({"&File", "&Print..."});
  ASSERT_EQ(dialogs.calls.size(), 1u);
  expectPagesPrinterDialog(dialogs.calls[0], pages);
  EXPECT_FALSE(QFile::exists(cancelled));
  EXPECT_TRUE(testsupport::messages().calls.empty());

  // Pages 2 to 3, two copies.
  const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
  printIntoPdf(printed);
  dialogs.answers.push_back({true, QString(), 0, 2, 2, 3});
  w->mnuFile_Print->trigger();
  ASSERT_EQ(pdfPages(printed), 4);
  const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
  w->TXTextControl1->Save(saved, 0, richtext::FormatPdf);
  const int order[] = {2, 3, 2, 3};
  for (int sheet = 1; sheet <= 4; ++sheet)
    EXPECT_EQ(pdfText(printed, sheet), pdfText(saved, order[sheet - 1])) << sheet;
  EXPECT_TRUE(runProgram(QStringLiteral("pdfinfo"), {printed}).contains(QStringLiteral("Commentary For Fig. No. 00999")));

  // The whole document when no range is chosen: every word in order.
  const QString all = dir.filePath(QStringLiteral("all.pdf"));
  printIntoPdf(all);
  dialogs.answers.push_back(ui::RecordingCommonDialogService::Answer{});
  w->mnuFile_Print->trigger();
  EXPECT_EQ(pdfPages(all), pages);
  EXPECT_TRUE(wordsInOrder(w->TXTextControl1->Text(), pdfText(all)));
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

namespace {

// Each pointer the screen shows, and whether the work was done by then.
struct PointerWhileWorking : ui::MousePointerService {
  explicit PointerWhileWorking(std::function<bool()> workDone) : done(std::move(workDone)) {
    previous = ui::setMousePointerService(this);
  }
  ~PointerWhileWorking() override { ui::setMousePointerService(previous); }
  void apply(int pointer) override { shown.push_back({pointer, done()}); }
  std::function<bool()> done;
  std::vector<std::pair<int, bool>> shown;
  ui::MousePointerService* previous = nullptr;
};

} // namespace

// A long save, print or find once froze the window without a sign: only
// the save showed the hourglass. Each shows it from before the work to
// after it, and gives the pointer back; the print also while it counts
// the pages for the printer dialog. A commentary of 3,000 paragraphs
// (some 600 KB), the find while the rest of it is still read.
TEST_F(CommentarySaving, SavePrintAndFindShowTheHourglassWhileTheyWork) {
  openLongCommentaryDatabase(3000, QStringLiteral("The last paragraph names zanzibarite."));
  const QString saved = dir.filePath(QStringLiteral("long.rtf")), printed = dir.filePath(QStringLiteral("long.pdf"));
  using Shown = std::vector<std::pair<int, bool>>;
  constexpr int kBusy = ui::vbHourglass, kDefault = ui::vbDefault;
  struct Case {
    const char* name;
    std::function<void(frmCommentary_CD&)> command;
    std::function<bool(frmCommentary_CD&)> done;
    Shown shown;
  };
  const Case cases[] = {
      {"save",
       [&](frmCommentary_CD& w) { saveAs(&w, saved); },
       [&](frmCommentary_CD&) { return QFile::exists(saved); },
       {{kBusy, false}, {kDefault, true}}},
      {"print",
       [&](frmCommentary_CD& w) {
         printIntoPdf(printed);
         dialogs.answers.push_back(ui::RecordingCommonDialogService::Answer{});
         w.mnuFile_Print->trigger();
       },
       [&](frmCommentary_CD&) { return QFile::exists(printed); },
       {{kBusy, false}, {kDefault, false}, {kBusy, false}, {kDefault, true}}},
      {"find",
       [](frmCommentary_CD& w) {
         w.mnuEdit_Find->trigger();
         auto* find = w.TXTextControl1->findChild<richtext::FindDialog*>();
         find->findWhat()->setText(QStringLiteral("zanzibarite"));
         find->findNext();
         find->hide();
       },
       [](frmCommentary_CD& w) {
         return testsupport::shownTextItem(*w.TXTextControl1).textCursor().selectedText() == u"zanzibarite";
       },
       {{kBusy, false}, {kDefault, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmCommentary_CD* w = openCommentary(kLongCommentaryId, QStringLiteral("00999"));
    ASSERT_FALSE(testsupport::wholeTextLaidOut(testsupport::shownDocument(*w->TXTextControl1))) << "read at once";
    {
      PointerWhileWorking pointer([&] { return c.done(*w); });
      c.command(*w);
      EXPECT_EQ(pointer.shown, c.shown);
    }
    EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
    EXPECT_TRUE(c.done(*w));
    w->close();
    settle();
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
