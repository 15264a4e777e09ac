// The PDF road with the desktop opener recorded: the private PDF folder in
// the user's runtime folder or, without one, under a name of the user's in
// the shared temporary folder, emptied of its files before each opening, the
// stored document written under the figure number, and the opener called
// with it, or the message naming the file when nothing could open it.

#include "data/Database.h"
#include "platform/ui/ShellLauncher.h"
#include "support/DatabaseFixture.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "windows/search/PdfCommentary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using testsupport::messages;

namespace {

class PdfCommentary : public testing::Test {
protected:
  void SetUp() override {
    datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb"));
    ui::setShellService(&shell);
  }
  void TearDown() override {
    ui::setShellService(nullptr);
    datatest::closeConnection();
  }
  // In the shared temporary folder, a name that carries the user.
  QString pdfFolder() const { return temp.filePath(QStringLiteral("QOR_PDF-%1").arg(::getuid())); }
  static QFile::Permissions ownerOnly() { return QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner; }
  static QFile::Permissions permissionsOf(const QString& path) {
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
  }

  QTemporaryDir temp;
  testsupport::ScopedEnvironment sharedTemp{"TMPDIR", temp.path().toLocal8Bit()};
  testsupport::ScopedEnvironment noRuntime{"XDG_RUNTIME_DIR", QByteArray()}; // the shared folder unless a test sets one
  ui::RecordingShellService shell;
};

QByteArray storedDocument(double commentaryId) {
  auto rs = Module_Main_CD::connection().OpenRecordset(
      QStringLiteral("SELECT Commentary_PDFContent FROM CommentaryPDF WHERE Commentary_ID = ?"), {commentaryId});
  return rs->field(0).toByteArray();
}

} // namespace

TEST_F(PdfCommentary, WritesTheStoredDocumentUnderTheFigureNumberAndOpensIt) {
  search::OpenCommentaryPDF(1101, QStringLiteral("00201"));
  const QString file = pdfFolder() + QStringLiteral("/00201.pdf");
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(permissionsOf(pdfFolder()), ownerOnly());
  EXPECT_EQ(testsupport::readFile(file), storedDocument(1101));
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(file));
  EXPECT_TRUE(testsupport::pdfText(file).contains(QStringLiteral("Rankin and Wright")));
  EXPECT_TRUE(shell.started.empty());
  EXPECT_TRUE(messages().calls.empty());
}

// Every file in the folder goes, read-only ones included; sub-folders and
// what links point to stay.
TEST_F(PdfCommentary, EmptiesTheFolderOfItsFilesFirst) {
  QDir().mkpath(pdfFolder() + QStringLiteral("/kept"));
  testsupport::writeFile(pdfFolder() + QStringLiteral("/00304.pdf"), "earlier");
  testsupport::writeFile(pdfFolder() + QStringLiteral("/.hidden"), "earlier");
  const QString readOnly = pdfFolder() + QStringLiteral("/read-only.pdf");
  testsupport::writeFile(readOnly, "earlier");
  QFile::setPermissions(readOnly, QFile::ReadOwner);
  testsupport::writeFile(pdfFolder() + QStringLiteral("/kept/inside.pdf"), "kept");
  const QString outside = temp.filePath(QStringLiteral("outside.pdf"));
  testsupport::writeFile(outside, "outside");
  ASSERT_TRUE(QFile::link(outside, pdfFolder() + QStringLiteral("/link.pdf")));

  search::OpenCommentaryPDF(1101, QStringLiteral("00201"));
  EXPECT_EQ(QDir(pdfFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"00201.pdf", "kept"}));
  EXPECT_TRUE(QFileInfo::exists(pdfFolder() + QStringLiteral("/kept/inside.pdf")));
  EXPECT_EQ(testsupport::readFile(outside), QByteArray("outside"));
  EXPECT_EQ(shell.opened.size(), 1u);
}

TEST_F(PdfCommentary, NoStoredDocumentOpensNothing) {
  search::OpenCommentaryPDF(1001, QStringLiteral("00101"));
  EXPECT_TRUE(QDir(pdfFolder()).isEmpty());
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_TRUE(messages().calls.empty());
}

TEST_F(PdfCommentary, NoViewerNamesTheFile) {
  shell.answer = false;
  search::OpenCommentaryPDF(1204, QStringLiteral("00304"));
  const QString file = pdfFolder() + QStringLiteral("/00304.pdf");
  ASSERT_EQ(messages().calls.size(), 1u);
  const auto& message = messages().calls[0];
  EXPECT_EQ(message.prompt, QStringLiteral("Unable to open ") + file +
                                QStringLiteral(" for viewing. \rPlease ensure Adobe Acrobat Reader is properly "
                                               "installed; see https://get.adobe.com/reader/ for info."));
  EXPECT_EQ(message.style, ui::vbOKOnly);
  EXPECT_EQ(message.caption, QStringLiteral("Cannot Launch PDF Viewer"));
  EXPECT_TRUE(QFileInfo::exists(file)); // saved, for the user to open
  EXPECT_TRUE(shell.started.empty());
}

// The figure number names a file inside the folder, never a path out of it.
TEST_F(PdfCommentary, FigureNumberIsAPlainFileName) {
  const struct {
    const char* figure;
    const char* file;
  } cases[] = {
      {"00201", "00201.pdf"}, {"00201b", "00201b.pdf"}, {"../../x", "____x.pdf"},
      {"a\\b/c", "a_b_c.pdf"}, {"1..2", "1_2.pdf"},     {"", ".pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(search::pdfFileName(QString::fromLatin1(c.figure)), c.file) << c.figure;

  search::OpenCommentaryPDF(1101, QStringLiteral("../../escaped"));
  EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("escaped.pdf"))));
  EXPECT_TRUE(QFileInfo::exists(pdfFolder() + QStringLiteral("/____escaped.pdf")));
}

// A folder of the user's that others could read is made private; a link in
// its place, or a file, is refused: reported, and nothing written or opened.
TEST_F(PdfCommentary, TheFolderIsTheUsersOwn) {
  QDir().mkpath(pdfFolder());
  QFile::setPermissions(pdfFolder(), ownerOnly() | QFile::ReadOther | QFile::ExeOther | QFile::WriteGroup);
  EXPECT_EQ(search::GetUserTempFolder(), pdfFolder());
  EXPECT_EQ(permissionsOf(pdfFolder()), ownerOnly());

  QDir(pdfFolder()).removeRecursively();
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QFile::link(elsewhere.path(), pdfFolder()));
  search::OpenCommentaryPDF(1101, QStringLiteral("00201"));
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
  EXPECT_TRUE(shell.opened.empty());
  ASSERT_EQ(messages().calls.size(), 1u);
  EXPECT_TRUE(messages().calls[0].prompt.startsWith(QStringLiteral("error in GetUserTempFolder() \r\nerr No.: 70")))
      << messages().calls[0].prompt.toStdString();
  EXPECT_TRUE(messages().calls[0].prompt.contains(pdfFolder()));
}

// Only the document written now is handed to the viewer: a folder that
// bears its name (or a link to one) is not opened in its place, and the
// error names the file.
TEST_F(PdfCommentary, OnlyTheDocumentWrittenNowIsOpened) {
  QTemporaryDir elsewhere;
  const QString file = pdfFolder() + QStringLiteral("/00201.pdf");
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link to a folder" : "a folder");
    QDir(pdfFolder()).removeRecursively();
    QDir().mkpath(pdfFolder());
    ASSERT_TRUE(link ? QFile::link(elsewhere.path(), file) : QDir().mkpath(file));
    try {
      search::OpenCommentaryPDF(1101, QStringLiteral("00201"));
      ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.number(), 75);
      EXPECT_TRUE(e.description().contains(file)) << e.description().toStdString();
    }
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
  }
}

// The desktop's runtime folder is the user's own: the PDF folder goes there.
TEST_F(PdfCommentary, TheRuntimeFolderHoldsThePdfFolderWhereThereIsOne) {
  QTemporaryDir runtime;
  const testsupport::ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  search::OpenCommentaryPDF(1101, QStringLiteral("00201"));
  const QString file = runtime.filePath(QStringLiteral("QOR_PDF/00201.pdf"));
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(permissionsOf(runtime.filePath(QStringLiteral("QOR_PDF"))), ownerOnly());
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(file));
  EXPECT_FALSE(QFileInfo::exists(pdfFolder())) << "no folder in the shared temporary folder";
  EXPECT_TRUE(messages().calls.empty());
}

// Another user opened a PDF commentary first: their folder "QOR_PDF" in the
// shared temporary folder is left alone, and this user's PDF goes to a
// folder of their own. A folder of another user under this user's own name
// is refused, as every folder not the user's is.
TEST_F(PdfCommentary, AnotherUsersFolderInTheSharedTemporaryFolderIsNotUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t other = nobody ? nobody->pw_uid : 65534;
  const auto giveAway = [other](const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), other, other), 0);
    QFile::setPermissions(folder, QFile::Permissions(0x7777)); // open to all, as a shared folder might be
  };
  const QString theirs = temp.filePath(QStringLiteral("QOR_PDF"));
  giveAway(theirs);
  search::OpenCommentaryPDF(1101, QStringLiteral("00201"));
  EXPECT_TRUE(messages().calls.empty()) << messages().calls.front().prompt.toStdString();
  EXPECT_TRUE(QDir(theirs).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(pdfFolder() + QStringLiteral("/00201.pdf")));
  EXPECT_EQ(QFileInfo(pdfFolder()).ownerId(), ::getuid());
  EXPECT_EQ(shell.opened.size(), 1u);

  messages().clear();
  QDir(pdfFolder()).removeRecursively();
  giveAway(pdfFolder());
  search::OpenCommentaryPDF(1101, QStringLiteral("00201"));
  EXPECT_TRUE(QDir(pdfFolder()).isEmpty());
  EXPECT_EQ(shell.opened.size(), 1u) << "nothing more opened";
  ASSERT_EQ(messages().calls.size(), 1u);
  EXPECT_TRUE(messages().calls[0].prompt.contains(QStringLiteral("belongs to another user")))
      << messages().calls[0].prompt.toStdString();
}
