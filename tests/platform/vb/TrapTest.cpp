#include "platform/vb/Trap.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vb;

namespace {
QStringList logged;
void recordLog(const QString& message) { logged << message; }

struct TrapTest : testing::Test {
  void SetUp() override {
    logged.clear();
    setErrorLogWriter(&recordLog);
  }
  void TearDown() override { setErrorLogWriter(nullptr); }
};
} // namespace

TEST_F(TrapTest, StandardFormShowsAndLogsFourLines) {
  QString result = QStringLiteral("default");
  const bool ok = trap(TrapSite::member(QStringLiteral("frmTip_CD"), QStringLiteral("Form_Load")), [&] {
    Raise(53, QString(), QStringLiteral("QORCDRom"));
    result = QStringLiteral("never");
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(result, "default");
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  const auto& box = testsupport::messages().calls[0];
  EXPECT_EQ(box.prompt, "error in Form_Load() \r\nerr No.: 53\r\nerr Source: QORCDRom\r\nerr Description: File not found");
  EXPECT_EQ(box.style, 48);
  EXPECT_EQ(box.caption, "Veduz CD-Rom");
  ASSERT_EQ(logged.size(), 1);
  EXPECT_EQ(logged[0],
            "error in frmTip_CD.Form_Load() \r\nerr No.: 53\r\nerr Source: QORCDRom\r\nerr Description: File not found");
}

// An error written for the user (a database that is busy) is shown as its
// text alone, in either form; the log keeps the error as any other.
TEST_F(TrapTest, AnErrorWrittenForTheUserIsShownAsItIs) {
  const QString text = QStringLiteral("The database is busy. Please try again.");
  for (const TrapSite& site : {TrapSite::module(QStringLiteral("DB_SearchCommentaries")),
                               TrapSite::member(QStringLiteral("userPen_CD"), QStringLiteral("ReadFile_DB")).shortForm()}) {
    testsupport::messages().clear();
    logged.clear();
    trap(site, [&] { throw VbError::toldAsItIs(3045, text, QStringLiteral("SQLite database engine")); });
    ASSERT_EQ(testsupport::messages().calls.size(), 1u);
    EXPECT_EQ(testsupport::messages().calls[0].prompt, text);
    EXPECT_EQ(testsupport::messages().calls[0].style, 48);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains("\r\nerr No.: 3045\r\nerr Source: SQLite database engine\r\nerr Description: " + text))
        << logged[0].toStdString();
  }
}

TEST_F(TrapTest, ShortFormOfTheDiagramObject) {
  trap(TrapSite::member(QStringLiteral("userPen_CD"), QStringLiteral("GetRealV")).shortForm(),
       [] { Raise(11); });
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_EQ(testsupport::messages().calls[0].prompt,
            "error in GetRealV() \r\nerror No.11 \r\nerror description: Division by zero");
  ASSERT_EQ(logged.size(), 1);
  EXPECT_TRUE(logged[0].startsWith("error in userPen_CD.GetRealV() \r\nerr No.: 11\r\nerr Source: "));
}

TEST_F(TrapTest, VariantsOfTheTrap) {
  // No icon and the application's caption; an empty description keeps its line.
  trap(TrapSite::module(QStringLiteral("TrimHyphens")).plain(), [] { throw VbError(5, QStringLiteral(" ")); });
  EXPECT_EQ(testsupport::messages().calls.back().style, 0);
  EXPECT_EQ(testsupport::messages().calls.back().caption, "QORCDRom");

  trap(TrapSite::member(QStringLiteral("frmAbout_CD"), QStringLiteral("Form_load")).logOnly(), [] { Raise(91); });
  EXPECT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_TRUE(logged.back().startsWith("error in frmAbout_CD.Form_load() "));

  trap(TrapSite::module(QStringLiteral("x")).silent(), [] { Raise(5); });
  EXPECT_EQ(logged.size(), 2);

  // Exceptions that are not program errors are reported too.
  EXPECT_FALSE(trap(TrapSite::module(QStringLiteral("y")).silent(), [] { throw std::bad_alloc(); }));
}

TEST_F(TrapTest, NegativeProviderNumbersKeepTheirSign) {
  trap(TrapSite::module(QStringLiteral("DB_GetLookup")), [] { Raise(-2147217900, QStringLiteral("syntax")); });
  EXPECT_TRUE(logged[0].contains("err No.: -2147217900\r\n"));
}

TEST_F(TrapTest, AWatchKeepsTheFirstErrorReportedInsideIt) {
  TrapWatch outer;
  {
    TrapWatch inner;
    EXPECT_FALSE(inner.failed());
    trap(TrapSite::module(QStringLiteral("drawBBDiagram")).logOnly(), [] { Raise(9); });
    trap(TrapSite::module(QStringLiteral("drawBoxBT")).silent(), [] { Raise(6); });
    ASSERT_TRUE(inner.failed());
    EXPECT_EQ(inner.firstError().number(), 9);
  }
  EXPECT_FALSE(outer.failed()) << "a report reaches the innermost watch only";
  trap(TrapSite::module(QStringLiteral("x")).silent(), [] { Raise(11); });
  ASSERT_TRUE(outer.failed());
  EXPECT_EQ(outer.firstError().number(), 11);
  EXPECT_EQ(logged.size(), 1) << "watching changes nothing of the report";
}

// A drawing whose every step fails reports the first failure once: on
// paper and in a metafile with its message box, on the screen in the log
// alone. An inner run joins the outer one; after the run, traps report again.
TEST_F(TrapTest, ARunReportsItsFirstErrorOnce) {
  auto failing = [](const char* name) {
    trap(TrapSite::member(QStringLiteral("userPen_CD"), QString::fromLatin1(name)).shortForm(), [] { Raise(6); });
  };
  for (bool showMessages : {true, false}) {
    SCOPED_TRACE(showMessages);
    testsupport::messages().calls.clear();
    logged.clear();
    {
      const ReportOnce run(showMessages);
      failing("GetRealV");
      {
        const ReportOnce inner(true);
        failing("drawLineByPen");
      }
      failing("drawLineByPen");
    }
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].startsWith("error in userPen_CD.GetRealV() \r\nerr No.: 6")) << logged[0].toStdString();
    ASSERT_EQ(testsupport::messages().calls.size(), showMessages ? 1u : 0u);
    if (showMessages) {
      EXPECT_EQ(testsupport::messages().calls[0].prompt, "error in GetRealV() \r\nerror No.6 \r\nerror description: Overflow");
    }
  }
  failing("GetRealV");
  EXPECT_EQ(logged.size(), 2);
}

// A command that has shown an error written for the user (a busy database)
// tells nothing more: what fails after it follows from it. Errors before
// it are told, one that a run on the screen kept from the user does not
// end the telling, watches still learn of every failure, and after the
// command traps report again.
TEST_F(TrapTest, NothingMoreIsToldAfterAnErrorWrittenForTheUser) {
  const auto busy = [] { throw VbError::toldAsItIs(3045, QStringLiteral("busy"), QStringLiteral("SQLite")); };
  const auto failing = [](const char* name, auto body) { trap(TrapSite::module(QString::fromLatin1(name)), body); };
  QStringList shown;
  {
    const SilentAfterToldAsItIs command;
    failing("DB_GetLookup", [] { Raise(5); });
    {
      const ReportOnce screen(false);
      failing("ReadFilePre_DB", busy);
    }
    failing("DB_GetWorkingNoandFigOrderFromFigNo", busy);
    TrapWatch watch;
    {
      const SilentAfterToldAsItIs inner;
      failing("ListView1_ItemClick", [] { Raise(91); });
      failing("DB_CommentaryPDFExists", busy);
    }
    EXPECT_TRUE(watch.failed());
    for (const auto& call : testsupport::messages().calls) shown << call.prompt.section(QStringLiteral(" \r\n"), 0, 0);
  }
  EXPECT_EQ(shown, (QStringList{"error in DB_GetLookup()", "busy"}));
  EXPECT_EQ(logged.size(), 3) << "the first error, the one kept from the user and the one shown";
  failing("ListView1_ItemClick", [] { Raise(91); });
  EXPECT_EQ(testsupport::messages().calls.size(), 3u);
  EXPECT_EQ(logged.size(), 4);
}
