// Every file the program writes, written where it cannot be written whole:
// the diagram's metafile, bitmap and printout, the printed screen, the
// commentary in each of its formats, printed and printed from the preview, the printed result
// list and the PDF commentary. Three places refuse the bytes: a limit on
// the size of a file, the device that is always full, and a small file
// system filled to the brim (where mounting one is allowed). A file of the
// same name that was there before keeps its bytes, nothing else is left
// behind, and one message names the file and the cause. A named pipe under
// the name is refused without waiting for a reader, and a file of one's own
// where no new file can be made beside it is written over all the same.

#include "UserPath.h"

#include "platform/ui/CommonDialog.h"
#include "shell/MainWindow.h"
#include "support/FullDisk.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/UnreadPipe.h"
#include "support/UserRights.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/search/PdfCommentary.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"
#include "windows/search/frmPrintPreview_CD.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <functional>

namespace apptest {
namespace {

const QByteArray kOlder = "the older file\n";

// One way the user has the program write a file: where it happens, the
// file's name and the commands that write it to a path.
struct Writing {
  enum Window { Diagram, Commentary, Search };
  QString name;
  Window window;
  QString fileName;
  std::function<void(const QString& path)> write;
};

class FullDisk : public UserPath {
protected:

  // The figure's diagram and commentary windows, the search window listing it.
  void openWindows() {
    start();
    chooseFigure(QStringLiteral("C-Fe"), QStringLiteral("00304"));
    testsupport::clickButton(search()->cmdDiagram);
    settle();
    diagram = activeAs<MainQORGUIFrm_CD>();
    ASSERT_NE(diagram, nullptr);
    activate(search());
    testsupport::clickButton(search()->cmdView);
    settle();
    commentary = activeAs<frmCommentary_CD>();
    ASSERT_NE(commentary, nullptr);
  }
  void saveAs(const QString& path) {
    ui::RecordingCommonDialogService::Answer answer;
    answer.fileName = path;
    dialogs.answers.push_back(answer);
  }
  // The program's printer prints into a PDF file at the path.
  void printInto(const QString& path) {
    surface::setPrinter(testsupport::pdfPrinter(path));
    QPrinter& printer = ui::printerDevice();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    answerPrinter();
  }

  QList<Writing> writings() {
    const auto commentaryFormat = [this](const char* extension) {
      return Writing{QStringLiteral("commentary as %1").arg(QLatin1String(extension)), Writing::Commentary,
                     QStringLiteral("00304.") + QLatin1String(extension), [this](const QString& path) {
                       saveAs(path);
                       chooseMenuItem({"&File", "&Save As..."});
                     }};
    };
    return {
        {QStringLiteral("metafile"), Writing::Diagram, QStringLiteral("00304.wmf"),
         [this](const QString& path) {
           saveAs(path);
           chooseMenuItem({"&File", "Save as &WMF "});
         }},
        {QStringLiteral("bitmap"), Writing::Diagram, QStringLiteral("00304.bmp"),
         [this](const QString& path) {
           saveAs(path);
           chooseMenuItem({"&File", "Save as &Bitmap"});
         }},
        {QStringLiteral("printed diagram"), Writing::Diagram, QStringLiteral("diagram.pdf"),
         [this](const QString& path) {
           printInto(path);
           chooseMenuItem({"&File", "&Print Diagram"});
         }},
        {QStringLiteral("printed screen"), Writing::Diagram, QStringLiteral("screen.pdf"),
         [this](const QString& path) {
           printInto(path);
           chooseMenuItem({"Edit", "Print Screen"});
         }},
        commentaryFormat("rtf"), commentaryFormat("doc"), commentaryFormat("htm"), commentaryFormat("txt"),
        commentaryFormat("pdf"), commentaryFormat("txm"), commentaryFormat("xml"), commentaryFormat("css"),
        {QStringLiteral("printed commentary"), Writing::Commentary, QStringLiteral("commentary.pdf"),
         [this](const QString& path) {
           printInto(path);
           chooseMenuItem({"&File", "&Print..."});
         }},
        {QStringLiteral("commentary printed from its preview"), Writing::Commentary, QStringLiteral("preview.pdf"),
         [this](const QString& path) {
           printInto(path);
           auto preview = whenShown<frmPrintPreview_CD>([](frmPrintPreview_CD& window) {
             testsupport::clickButton(window.btnPrint);
             testsupport::clickButton(window.btnClose);
           });
           chooseMenuItem({"&File", "Print Previe&w"});
         }},
        {QStringLiteral("printed result list"), Writing::Search, QStringLiteral("list.pdf"),
         [this](const QString& path) {
           printInto(path);
           chooseMenuItem({"Search List", "&Print Search List", "Print &Whole List"});
         }},
    };
  }
  void bringUp(Writing::Window window) {
    activate(window == Writing::Diagram ? static_cast<QWidget*>(diagram)
             : window == Writing::Commentary ? static_cast<QWidget*>(commentary)
                                               : static_cast<QWidget*>(search()));
  }

  // What a failed write must leave: the one message naming the file and the cause.
  void expectOneMessage(const QString& path, const QString& cause) {
    const QStringList shown = messagesShown();
    ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(shown[0].contains(path)) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(cause)) << shown[0].toStdString();
  }

  MainQORGUIFrm_CD* diagram = nullptr;
  frmCommentary_CD* commentary = nullptr;
  // The PDF folder goes to the temporary folder, which the tests choose.
  testsupport::ScopedEnvironment noRuntimeFolder{"XDG_RUNTIME_DIR", QByteArray()};
  testsupport::ScopedEnvironment temporaryFolder{"TMPDIR", qgetenv("TMPDIR")};
};

// Each file is written once where it fits, to learn its size, then again
// over an older file of its name under a limit of half that size.
TEST_F(FullDisk, AFileLargerThanTheLimitLeavesTheOlderFileAsItWas) {
  openWindows();
  QTemporaryDir fits, limited;
  for (const Writing& writing : writings()) {
    SCOPED_TRACE(writing.name.toStdString());
    bringUp(writing.window);
    const QString scratch = fits.filePath(writing.fileName);
    writing.write(scratch);
    ASSERT_TRUE(messagesShown().isEmpty());
    const qint64 size = QFileInfo(scratch).size();
    ASSERT_GT(size / 2, kOlder.size());

    const QString path = limited.filePath(writing.fileName);
    testsupport::writeFile(path, kOlder);
    const QStringList before = testsupport::folderEntries(limited.path());
    testsupport::clearErrorLog();
    {
      testsupport::FileSizeLimit limit(size / 2);
      ASSERT_TRUE(limit.active());
      writing.write(path);
    }
    expectOneMessage(path, QStringLiteral("File too large"));
    EXPECT_TRUE(testsupport::readFile(path) == kOlder) << "the older file changed";
    EXPECT_EQ(testsupport::folderEntries(limited.path()), before) << "nothing else is left behind";
  }

  // The stored PDF commentary, written to the user's PDF folder.
  QTemporaryDir temp;
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  const QString pdfFolder = search::GetUserTempFolder();
  activate(search());
  {
    testsupport::FileSizeLimit limit(1024);
    testsupport::clickButton(search()->cmdViewPDF);
    settle();
  }
  expectOneMessage(QDir(pdfFolder).filePath(QStringLiteral("00304.pdf")), QStringLiteral("File too large"));
  EXPECT_TRUE(opener.opened.empty()) << "nothing is opened";
  EXPECT_TRUE(testsupport::folderEntries(pdfFolder).isEmpty());
}

// Written to the full device, every file is refused with its own message,
// and the device stays the device.
TEST_F(FullDisk, TheFullDeviceRefusesEveryFileWithOneMessage) {
  const QString device = testsupport::fullDevice();
  if (device.isEmpty()) GTEST_SKIP() << "no /dev/full here";
  openWindows();
  for (const Writing& writing : writings()) {
    if (writing.name.startsWith(QLatin1String("commentary as ")) && !writing.name.endsWith(QLatin1String("txt")))
      continue; // the device's name chooses the text format
    SCOPED_TRACE(writing.name.toStdString());
    bringUp(writing.window);
    writing.write(device);
    expectOneMessage(device, QStringLiteral("No space left on device"));
    EXPECT_TRUE(QFileInfo(device).exists() && !QFileInfo(device).isFile()) << "still the device";
  }
}

// On a small file system with no room left, each file is refused and the
// older files keep their bytes.
TEST_F(FullDisk, AFullFileSystemKeepsTheOlderFiles) {
  testsupport::SmallFileSystem disk;
  if (!disk.mounted()) GTEST_SKIP() << "a file system cannot be mounted here";
  openWindows();
  const QList<Writing> all = writings();
  for (const Writing& writing : all) testsupport::writeFile(QDir(disk.path()).filePath(writing.fileName), kOlder);
  qputenv("TMPDIR", disk.path().toLocal8Bit());
  const QString pdfFolder = search::GetUserTempFolder();
  disk.fill();
  const QStringList before = testsupport::folderEntries(disk.path());
  for (const Writing& writing : all) {
    SCOPED_TRACE(writing.name.toStdString());
    bringUp(writing.window);
    const QString path = QDir(disk.path()).filePath(writing.fileName);
    writing.write(path);
    expectOneMessage(path, QStringLiteral("No space left on device"));
    EXPECT_TRUE(testsupport::readFile(path) == kOlder) << "the older file changed";
    EXPECT_EQ(testsupport::folderEntries(disk.path()), before) << "nothing else is left behind";
  }
  activate(search());
  testsupport::clickButton(search()->cmdViewPDF);
  settle();
  expectOneMessage(QDir(pdfFolder).filePath(QStringLiteral("00304.pdf")), QStringLiteral("No space left on device"));
  EXPECT_TRUE(opener.opened.empty()) << "nothing is opened";
}

// A named pipe under each file's name is refused with one message naming
// it, and nothing waits for a program to read the pipe. The PDF
// commentary's folder is emptied before its document is written, of pipes
// as of files.
TEST_F(FullDisk, ANamedPipeIsRefusedWithoutWaitingForAReader) {
  openWindows();
  QTemporaryDir dir;
  for (const Writing& writing : writings()) {
    SCOPED_TRACE(writing.name.toStdString());
    bringUp(writing.window);
    const QString path = dir.filePath(writing.fileName);
    testsupport::UnreadPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    writing.write(path);
    EXPECT_FALSE(pipe.waitedOn()) << "the writer waited for a reader";
    expectOneMessage(path, QStringLiteral("named pipe"));
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << "still the pipe";
  }

  QTemporaryDir temp;
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  const QString pdf = QDir(search::GetUserTempFolder()).filePath(QStringLiteral("00304.pdf"));
  testsupport::UnreadPipe pipe(pdf);
  ASSERT_TRUE(pipe.made());
  activate(search());
  testsupport::clickButton(search()->cmdViewPDF);
  settle();
  EXPECT_FALSE(pipe.waitedOn()) << "the writer waited for a reader";
  EXPECT_TRUE(messagesShown().isEmpty());
  EXPECT_EQ(opener.opened.size(), 1u);
  EXPECT_TRUE(QFileInfo(pdf).isFile());
}

// A file of one's own where no new file can be made beside it is written
// over every time: in a read-only folder, and under a name as long as the
// file system allows (no longer name fits beside it).
TEST_F(FullDisk, AFileOfOnesOwnIsWrittenOverWhereNoFileFitsBesideIt) {
  openWindows();
  QTemporaryDir dir;
  const QString readOnly = dir.filePath(QStringLiteral("read-only"));
  const QString longNames = dir.filePath(QStringLiteral("long names"));
  ASSERT_TRUE(QDir().mkpath(readOnly) && QDir().mkpath(longNames));
  QList<QPair<const Writing*, QString>> files;
  const QList<Writing> all = writings();
  for (const Writing& writing : all) {
    const QString longName = QString(255 - writing.fileName.size(), QLatin1Char('n')) + writing.fileName;
    for (const QString& path : {QDir(readOnly).filePath(writing.fileName), QDir(longNames).filePath(longName)}) {
      testsupport::writeFile(path, kOlder);
      files.append({&writing, path});
    }
  }
  const QStringList before = testsupport::folderEntries(readOnly) + testsupport::folderEntries(longNames);
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
  testsupport::WithoutRootRights plainUser;
  ASSERT_TRUE(plainUser.held());
  for (const auto& [writing, path] : files) {
    SCOPED_TRACE((writing->name + QLatin1Char(' ') + path).toStdString());
    bringUp(writing->window);
    writing->write(path);
    EXPECT_TRUE(messagesShown().isEmpty());
    EXPECT_GT(QFileInfo(path).size(), kOlder.size()) << "the file is written over";
  }
  EXPECT_EQ(testsupport::folderEntries(readOnly) + testsupport::folderEntries(longNames), before) << "nothing else is left behind";
}

} // namespace
} // namespace apptest
