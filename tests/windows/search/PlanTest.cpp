// Which queries a search runs, with which conditions, and what it leaves
// for the row filters.

#include "SearchTestSupport.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/SearchPlan.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

// Checks planSearch against the fixture database that SetUp opens. For criteria filled in
// different ways, it checks which of the commentary and information queries the plan runs and what
// tellsNoRecord says. It also checks that an unknown chemical component stops both queries with a
// single message, and what match mode, chemical system and excluded components the plan passes to
// the row filters. Each test fills a fresh SearchCriteria with only the fields under test, then
// reads the SearchPlan that comes back.
struct Plan : testing::Test {
  void SetUp() override { searchtest::openSearchFixture(); }
  void TearDown() override { datatest::closeConnection(); }
};

// Volume INFO alone runs both queries, but INFO with a figure number runs only commentaries and
// turns tellsNoRecord off. An unknown component turns all three flags off.
TEST_F(Plan, WhichQueriesRun) {
  const struct {
    const char* what;
    std::function<void(SearchCriteria&)> fill;
    bool commentaries, infos, tellsNoRecord;
  } cases[] = {
      {"nothing filled", [](SearchCriteria&) {}, true, false, true},
      {"nothing filled, references ticked", [](SearchCriteria& c) { c.includeInfo = true; }, true, false, true},
      {"volume INFO alone",
       [](SearchCriteria& c) { c.volumeIndex = 3, c.volume = QStringLiteral("INFO"); }, true, true, true},
      {"a figure number, references ticked",
       [](SearchCriteria& c) { c.figNo = QStringLiteral("101"), c.includeInfo = true; }, true, false, true},
      {"a figure number and volume INFO",
       [](SearchCriteria& c) { c.figNo = QStringLiteral("101"), c.volumeIndex = 3, c.volume = QStringLiteral("INFO"); },
       true, false, false},
      {"an author, references ticked",
       [](SearchCriteria& c) { c.author = QStringLiteral("Smith"), c.includeInfo = true; }, true, true, true},
      {"an author, references not ticked", [](SearchCriteria& c) { c.author = QStringLiteral("Smith"); }, true, false,
       true},
      {"a volume other than INFO, references ticked",
       [](SearchCriteria& c) { c.volumeIndex = 1, c.volume = QStringLiteral("01"), c.includeInfo = true; }, true, false,
       true},
      {"an unknown component", [](SearchCriteria& c) { c.chemSystem = QStringLiteral("CaO-Xx"); }, false, false, false},
  };
  // Each case starts from default criteria, so no field set by one case carries into the next. The
  // case's text labels any failed expectation.
  for (const auto& c : cases) {
    SearchCriteria criteria;
    c.fill(criteria);
    const SearchPlan plan = planSearch(criteria);
    EXPECT_EQ(plan.runsCommentaries(), c.commentaries) << c.what;
    EXPECT_EQ(plan.runsInfos(), c.infos) << c.what;
    EXPECT_EQ(plan.tellsNoRecord(), c.tellsNoRecord) << c.what;
  }
}

TEST_F(Plan, AnUnknownComponentIsReportedOnce) {
  SearchCriteria c;
  c.chemSystem = QStringLiteral("CaO-Xx");
  c.includeInfo = true;
  const SearchPlan plan = planSearch(c);
  EXPECT_FALSE(plan.runsCommentaries());
  EXPECT_FALSE(plan.runsInfos());
  // With references ticked both condition lists need the component, yet exactly one message is
  // expected.
  ASSERT_EQ(testsupport::messages().calls.size(), 1u) << "both condition lists share one sorting";
  EXPECT_EQ(testsupport::messages().calls[0].prompt, "Chemical component: \"Xx\" is not in the Database!");
  EXPECT_TRUE(plan.sortedChemSystem.isEmpty());
}

// Blanks and empty parts are dropped and the components sorted, so " -SiO2-CaO- " becomes CaO-SiO2
// and " -Fe-- " becomes Fe.
TEST_F(Plan, StateForTheRowFilters) {
  SearchCriteria c;
  c.chemMatchMode = MatchAnyAndNoElse;
  c.chemSystem = QStringLiteral(" -SiO2-CaO- ");
  c.notContaining = QStringLiteral(" -Fe-- ");
  const SearchPlan plan = planSearch(c);
  EXPECT_EQ(plan.chemMatchMode, MatchAnyAndNoElse);
  EXPECT_EQ(plan.sortedChemSystem, "CaO-SiO2");
  EXPECT_EQ(plan.notContaining, "Fe");

  // Nothing left of the system: no canonical form is kept from before.
  c.chemSystem = QStringLiteral("-");
  const SearchPlan none = planSearch(c);
  EXPECT_TRUE(none.sortedChemSystem.isEmpty());
  // A system of nothing but a separator still yields a commentary condition list, present but
  // empty.
  ASSERT_TRUE(none.commentaries);
  EXPECT_TRUE(none.commentaries->isEmpty());

  c.chemSystem = QStringLiteral("Zr-O");
  // Here the expected form is the sorted system, a '#', then the order as typed.
  EXPECT_EQ(planSearch(c).sortedChemSystem, "O-Zr#Zr-O");
  // An apostrophe in the system leaves no commentary query to run.
  c.chemSystem = QStringLiteral("O'Brien");
  EXPECT_FALSE(planSearch(c).runsCommentaries());
}

} // namespace
