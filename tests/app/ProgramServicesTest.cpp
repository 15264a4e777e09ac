// What main() sets up before the start-up runs, tried in a process of its
// own as a shell starts the program: under a limit on file sizes.

#include "app/ProgramServices.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace apptest {
namespace {

// Saves a file larger than the limit over an older one; what became of
// them, on one line.
QString saveOverTheLimit() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.rtf"));
  testsupport::writeFile(path, "older");
  QString failure;
  {
    testsupport::FileSizeLimit limit(1024);
    try {
      vb::writeWholeFile(path, QByteArray(64 * 1024, 'n'));
    } catch (const vb::VbError& e) {
      failure = e.description();
    }
  }
  return QStringLiteral("refused: %1 older file: %2 left: %3")
      .arg(failure, QString::fromUtf8(testsupport::readFile(path)),
           testsupport::folderEntries(dir.path()).join(QLatin1Char(' ')));
}

// The signal for a write past the limit is at its default, which ends the
// process: the program set up as main() sets it up refuses the file,
// keeps the older one and goes on.
TEST(ProgramServicesDeathTest, AFileOverTheSizeLimitIsRefusedAndTheProgramGoesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        app::ProgramServices services;
        std::fprintf(stderr, "%s\n", qPrintable(saveOverTheLimit()));
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "refused: .*File too large.* older file: older left: doc.rtf\n");
}

} // namespace
} // namespace apptest
