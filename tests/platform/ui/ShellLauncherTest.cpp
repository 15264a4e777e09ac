/*
 * Checks what the shell launcher lets a link or path open, with a recording shell service standing
 * in for the desktop, so nothing really opens. Each result is compared with an expected
 * ShellResult. The recorder's opened and started lists show which URLs reached the desktop and
 * which programs were started. OpenDocumentLink also requires local targets to lie inside a given
 * application folder.
 */
#include "platform/ui/ShellLauncher.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ui::ShellResult;

namespace {

// SetUp installs the recorder and keeps the service it replaced; TearDown puts that one back for
// later tests.
struct ShellLauncherTest : testing::Test {
  ui::RecordingShellService shell;
  ui::ShellService* previous = nullptr;
  QTemporaryDir folder;

  void SetUp() override { previous = ui::setShellService(&shell); }
  void TearDown() override { ui::setShellService(previous); }

  // Writes a small file into the temporary folder and returns its path; executable adds the
  // owner's execute permission, which makes even a name without an extension count as a program.
  QString file(const QString& name, bool executable = false) {
    const QString path = folder.path() + QLatin1Char('/') + name;
    testsupport::writeFile(path, "content");
    if (executable) QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
  }
};

} // namespace

TEST_F(ShellLauncherTest, OpensWebAndMailLinksAndDocuments) {
  const QString document = file(QStringLiteral("report.pdf"));
  struct Case {
    QString target;
    QUrl opened;
  };
  // An upper-case scheme comes out lower case and a space is percent-encoded; a plain path, its
  // file URL and a folder all open as file URLs.
  const Case cases[] = {
      {QStringLiteral("https://example.org/veduz"), QUrl(QStringLiteral("https://example.org/veduz"))},
      {QStringLiteral("HTTP://example.org/a b"), QUrl(QStringLiteral("http://example.org/a%20b"))},
      {QStringLiteral("mailto:support@example.org"), QUrl(QStringLiteral("mailto:support@example.org"))},
      {document, QUrl::fromLocalFile(document)},
      {QUrl::fromLocalFile(document).toString(), QUrl::fromLocalFile(document)},
      {folder.path(), QUrl::fromLocalFile(folder.path())},
  };
  for (const Case& c : cases) {
    shell.clear();
    EXPECT_EQ(ui::ShellOpen(c.target), ShellResult::Opened) << qPrintable(c.target);
    ASSERT_EQ(shell.opened.size(), 1u) << qPrintable(c.target);
    EXPECT_EQ(shell.opened[0], c.opened) << qPrintable(c.target);
    // Opening never goes through starting a program.
    EXPECT_TRUE(shell.started.empty());
  }
}

// A link target comes from a document: it may name a program, but opening it
// never runs one.
TEST_F(ShellLauncherTest, RefusesProgramsAndOtherSchemes) {
  struct Case {
    QString target;
    ShellResult result;
  };
  // Program extensions are refused in either case, as is any file with the execute bit, even
  // through a file URL; a missing file or a Windows-style path is NotFound, and an empty target
  // Failed.
  const Case cases[] = {
      {file(QStringLiteral("install.exe")), ShellResult::Refused},
      {file(QStringLiteral("SETUP.BAT")), ShellResult::Refused},
      {file(QStringLiteral("run.sh")), ShellResult::Refused},
      {file(QStringLiteral("viewer.desktop")), ShellResult::Refused},
      {file(QStringLiteral("tool"), true), ShellResult::Refused},
      {QUrl::fromLocalFile(file(QStringLiteral("tool2"), true)).toString(), ShellResult::Refused},
      {QStringLiteral("javascript:alert(1)"), ShellResult::Refused},
      {QStringLiteral("ms-settings:display"), ShellResult::Refused},
      {folder.path() + QStringLiteral("/missing.pdf"), ShellResult::NotFound},
      {QStringLiteral("C:\\Docs\\report.pdf"), ShellResult::NotFound},
      {QString(), ShellResult::Failed},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::ShellOpen(c.target), c.result) << qPrintable(c.target);
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_TRUE(shell.started.empty());
}

TEST_F(ShellLauncherTest, DesktopFailureIsReported) {
  // A recorder told to answer false stands for a desktop that cannot open the link.
  shell.answer = false;
  EXPECT_EQ(ui::ShellOpen(QStringLiteral("https://example.org")), ShellResult::Failed);
}

TEST_F(ShellLauncherTest, StartProgramNeedsAnExistingFile) {
  // With no file at the path nothing is started; once the executable file exists it is started
  // with that exact path.
  EXPECT_FALSE(ui::StartProgram(folder.path() + QStringLiteral("/msinfo32")));
  EXPECT_TRUE(shell.started.empty());
  const QString program = file(QStringLiteral("msinfo32"), true);
  EXPECT_TRUE(ui::StartProgram(program));
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.started[0], program);
}

// A link in a shipped or stored document opens web and mail addresses and
// the documents of the application folder; any other local path stays
// closed, however it is written.
TEST_F(ShellLauncherTest, DocumentLinksStayInsideTheApplicationFolder) {
  const QString app = folder.path() + QStringLiteral("/app");
  QDir().mkpath(app + QStringLiteral("/docs"));
  const QString inside = app + QStringLiteral("/docs/terms.pdf");
  testsupport::writeFile(inside, "%PDF-");
  const QString outside = file(QStringLiteral("secret.pdf"));
  // A symbolic link inside docs points to a file outside the application folder.
  QFile::link(outside, app + QStringLiteral("/docs/shortcut.pdf"));
  struct Case {
    QString target;
    ShellResult result;
  };
  // Relative targets are read from the application folder, so "docs/terms.pdf" opens; "..",
  // absolute paths, file URLs outside it and the symbolic link give OutsideFolder.
  const Case cases[] = {
      {QStringLiteral("https://example.org/veduz"), ShellResult::Opened},
      {QStringLiteral("mailto:support@example.org"), ShellResult::Opened},
      {inside, ShellResult::Opened},
      {QStringLiteral("docs/terms.pdf"), ShellResult::Opened},
      {QUrl::fromLocalFile(inside).toString(), ShellResult::Opened},
      {QStringLiteral("docs/missing.pdf"), ShellResult::NotFound},
      {QStringLiteral("../../etc/passwd"), ShellResult::OutsideFolder},
      {QStringLiteral("docs/../../secret.pdf"), ShellResult::OutsideFolder},
      {QStringLiteral("file:///etc/shadow"), ShellResult::OutsideFolder},
      {QStringLiteral("/etc/passwd"), ShellResult::OutsideFolder},
      {outside, ShellResult::OutsideFolder},
      {QStringLiteral("docs/shortcut.pdf"), ShellResult::OutsideFolder},
      {QStringLiteral("javascript:alert(1)"), ShellResult::Refused},
  };
  for (const Case& c : cases) {
    shell.clear();
    EXPECT_EQ(ui::OpenDocumentLink(c.target, app), c.result) << qPrintable(c.target);
    // The recorder holds one URL exactly when the result is Opened, so no other case reaches the
    // desktop.
    EXPECT_EQ(shell.opened.size(), c.result == ShellResult::Opened ? 1u : 0u) << qPrintable(c.target);
  }
  EXPECT_TRUE(shell.started.empty());
}
