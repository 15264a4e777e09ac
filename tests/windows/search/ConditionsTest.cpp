// The criteria as condition lists: the figure number as stored, the SQL and
// bound values of each criterion, the grouping behind one AND, and what the
// conditions find in a small database, typed wildcards included.

#include "SearchTestSupport.h"
#include "data/Database.h"
#include "data/Queries.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/SearchConditions.h"

#include <gtest/gtest.h>

#include <random>

using namespace search;

namespace {

TEST(FigureNumber, AsTheDatabaseStoresIt) {
  const struct {
    const char* typed;
    const char* searched;
  } cases[] = {
      {"12", "00012"},        // two digits gain three zeros
      {" 1,234 ", "01234"},   // the comma goes before the zeros come
      {"12A", "00012"},       // a letter suffix is dropped, then the number padded
      {"123AB", "00123"},     // two letters are dropped
      {"1ABC", "1A"},         // at most two; what is left is no number
      {"123456", "123456"},   // six digits are not padded
      {"00123", "00123"},
      {"A12", "A12"},         // a leading letter: not a number, not padded
      {"2A", "2A"},           // two characters keep their suffix and are not padded
      {"12345B", "12345"},
  };
  for (const auto& c : cases) EXPECT_EQ(figureForSearch(QString::fromLatin1(c.typed)), c.searched) << c.typed;
}

TEST(LikeLiteral, WildcardsAndBracketsStandForThemselves) {
  EXPECT_EQ(likeLiteral(QStringLiteral("a%b_c[d]e")), "a[%]b[_]c[[]d]e");
  EXPECT_EQ(likeLiteral(QStringLiteral("O'Brien")), "O'Brien");
  // The marks after a wildcard are part of its letter.
  EXPECT_EQ(likeLiteral(QStringLiteral("100%\u20dd_\u0301\u0316x")), QStringLiteral("100[%\u20dd][_\u0301\u0316]x"));
}

TEST(Fragments, OneCriterionEach) {
  const struct {
    const char* what;
    std::function<void(SearchCriteria&)> fill;
    const char* sql;
    QVariantList params;
  } cases[] = {
      {"figure", [](SearchCriteria& c) { c.figNo = QStringLiteral("12a"); }, "AND (  c.VIVI_Fig_No = ? ) ",
       {QStringLiteral("00012")}},
      {"figure", [](SearchCriteria& c) { c.figNo = QStringLiteral("102A"); }, "AND (  c.VIVI_Fig_No = ? ) ",
       {QStringLiteral("00102")}},
      {"volume", [](SearchCriteria& c) { c.volumeIndex = 2, c.volume = QStringLiteral(" 02 "); },
       "AND (  c.VIVI_Volume_No = ? ) ", {QStringLiteral("02")}},
      {"language", [](SearchCriteria& c) { c.languageIndex = 1, c.languageId = 7; }, "AND (   c.Language_Id = ? ) ",
       {qlonglong(7)}},
      {"author", [](SearchCriteria& c) { c.author = QStringLiteral(" O'Brien "); },
       "AND (  ( (' ' || c.AuthorNames_forSearch || ' ') LIKE ?  OR (' ' || c.FootNoteAuthorNames_forSearch || ' ') "
       "LIKE ?  ) ) ",
       {QStringLiteral("%[!A-z]O'Brien[!A-z]%"), QStringLiteral("%[!A-z]O'Brien[!A-z]%")}},
      {"from-year", [](SearchCriteria& c) { c.yearFrom = QStringLiteral("1960"); },
       "AND (  [c].[PubYears_forSearch] LIKE ? ) ", {QStringLiteral("%1960%")}},
      {"to-year", [](SearchCriteria& c) { c.yearTo = QStringLiteral("1970"); },
       "AND (  [c].[PubYears_forSearch] LIKE ? ) ", {QStringLiteral("%1970%")}},
      {"years", [](SearchCriteria& c) { c.yearFrom = QStringLiteral("1960"), c.yearTo = QStringLiteral("1970"); },
       "AND (   c.PubYears_forSearch BETWEEN ? AND ? ) ", {QStringLiteral("1960"), QStringLiteral("1970")}},
  };
  for (const auto& c : cases) {
    SearchCriteria criteria;
    c.fill(criteria);
    const Conditions built = BuildSQLString(criteria, {});
    ASSERT_TRUE(built) << c.what;
    EXPECT_EQ(built->text, c.sql) << c.what;
    EXPECT_EQ(built->params, c.params) << c.what;
  }
}

TEST(Fragments, NothingFilledListsEverything) {
  const Conditions commentaries = BuildSQLString({}, {});
  ASSERT_TRUE(commentaries);
  EXPECT_TRUE(commentaries->isEmpty());
  EXPECT_FALSE(BuildSQLStringForInfoRefs({}, {})) << "no reference search without a criterion";
}

TEST(Fragments, PiecesInOrderBehindOneAnd) {
  SearchCriteria c;
  c.figNo = QStringLiteral("101");
  c.volumeIndex = 1, c.volume = QStringLiteral("01");
  c.yearFrom = QStringLiteral("1950"), c.yearTo = QStringLiteral("1970");
  const Conditions built = BuildSQLString(c, {true, false, QStringLiteral("CaO-SiO2")});
  ASSERT_TRUE(built);
  EXPECT_EQ(built->text, "AND (  c.VIVI_Fig_No = ?  AND c.VIVI_Volume_No = ?  AND  c.PubYears_forSearch BETWEEN ? "
                         "AND ?  AND  ( 1=1  AND c.Sorted_Chemical_System LIKE ?  AND c.Sorted_Chemical_System LIKE "
                         "?  ) ) ");
  EXPECT_EQ(built->params, (QVariantList{"00101", "01", "1950", "1970", "%CaO%", "%SiO2%"}));
}

TEST(Fragments, ChemicalSystemByMatchMode) {
  const struct {
    int mode;
    const char* canonical;
    const char* sql;
    QVariantList params;
  } cases[] = {
      {MatchEqual, "CaO-SiO2", " AND c.Sorted_Chemical_System = ? ", {"CaO-SiO2"}},
      {MatchEqual, "O-Zr#Zr-O", " AND ( c.Sorted_Chemical_System = ?  OR  c.Sorted_Chemical_System = ?) ",
       {"O-Zr", "Zr-O"}},
      {MatchContaining, "Fe-O", " AND  ( 1=1  AND c.Sorted_Chemical_System LIKE ?  AND c.Sorted_Chemical_System LIKE ?  ) ",
       {"%Fe%", "%O%"}},
      {MatchAllAndOnly, "Fe-O", " AND  ( 1=1  AND c.Sorted_Chemical_System LIKE ?  AND c.Sorted_Chemical_System LIKE ?  ) ",
       {"%Fe%", "%O%"}},
      {MatchAnyAndNoElse, "Fe-O", " AND  ( c.Sorted_Chemical_System LIKE ? OR c.Sorted_Chemical_System LIKE ?  ) ",
       {"%Fe%", "%O%"}},
      {MatchAnyAndNoElse, "O-Zr#Zr-O",
       "AND ( ( c.Sorted_Chemical_System LIKE ? OR c.Sorted_Chemical_System LIKE ?  )  OR  ( "
       "c.Sorted_Chemical_System LIKE ? OR c.Sorted_Chemical_System LIKE ?  )  ) ",
       {"%O%", "%Zr%", "%Zr%", "%O%"}},
      {MatchContaining, "CaO#CaO", " AND  ( 1=1  AND c.Sorted_Chemical_System LIKE ?  ) ", {"%CaO%"}},
  };
  for (const auto& c : cases) {
    const db::SqlFragment piece = chemSystemPiece(c.mode, QString::fromLatin1(c.canonical));
    EXPECT_EQ(piece.text, c.sql) << c.mode << " " << c.canonical;
    EXPECT_EQ(piece.params, c.params) << c.mode << " " << c.canonical;
  }
}

TEST(Fragments, InformationReferences) {
  SearchCriteria figure;
  figure.figNo = QStringLiteral("12");
  figure.author = QStringLiteral("Smith");
  EXPECT_FALSE(BuildSQLStringForInfoRefs(figure, {})) << "references carry no figure number";

  SearchCriteria info;
  info.volumeIndex = 5, info.volume = QStringLiteral("INFO");
  const Conditions always = BuildSQLStringForInfoRefs(info, {});
  ASSERT_TRUE(always);
  EXPECT_EQ(always->text, "AND (   c.Related_Citation_No = c.Related_Citation_No ) ");

  SearchCriteria author;
  author.author = QStringLiteral("Levin");
  author.yearFrom = QStringLiteral("1964");
  const Conditions byAuthor = BuildSQLStringForInfoRefs(author, {});
  ASSERT_TRUE(byAuthor);
  EXPECT_EQ(byAuthor->text, "AND (  ( (' ' || i.AuthorNames_forSearch || ' ') LIKE ?  )  AND [i].[PubYears_forSearch] "
                            "LIKE ? ) ");
  EXPECT_EQ(byAuthor->params, (QVariantList{"%[!A-z]Levin[!A-z]%", "%1964%"}));

  SearchCriteria failedSystem;
  failedSystem.chemSystem = QStringLiteral("Xx");
  EXPECT_FALSE(BuildSQLStringForInfoRefs(failedSystem, {true, true, QString()}));
  EXPECT_FALSE(BuildSQLString(failedSystem, {true, true, QString()}));
}

TEST(TakeOut1stAnd, GroupsTheConditions) {
  EXPECT_EQ(TakeOut1stAND({QStringLiteral(" AND a = ? AND b = ? "), {1, 2}}),
            db::SqlFragment(QStringLiteral("AND (  a = ? AND b = ? ) "), {1, 2}));
  EXPECT_EQ(TakeOut1stAND({QStringLiteral("or x ")}).text, "or  ( x ) ");
  EXPECT_EQ(TakeOut1stAND({QStringLiteral(" x = 1 ")}).text, " x = 1 ") << "no leading AND: unchanged";
}

// The rows the conditions find in the fixture, by Commentary_ID or citation.
struct ConditionsOnDatabase : testing::Test {
  void SetUp() override { searchtest::openSearchFixture(); }
  void TearDown() override { datatest::closeConnection(); }
};

TEST_F(ConditionsOnDatabase, AuthorsAnywhereInTheirFields) {
  SearchCriteria c;
  c.author = QStringLiteral("Smith");
  // 1 at the start, 2 at the end, 4 in the footnotes, 8 the whole field;
  // "Smithson" is another name.
  EXPECT_EQ(searchtest::commentaryIds(c), (QStringList{"1", "1", "2", "4", "8"}));
  c.includeInfo = true;
  // R-1 starts with the name, R-2 ends with it.
  EXPECT_EQ(searchtest::citations(c), (QStringList{"R-1", "R-1", "R-1", "R-2", "R-2"}));
}

TEST_F(ConditionsOnDatabase, TypedWildcardsMatchThemselves) {
  const struct {
    std::function<void(SearchCriteria&)> fill;
    QStringList ids;
  } cases[] = {
      {[](SearchCriteria& c) { c.author = QStringLiteral("Under_Score"); }, {"5"}},
      {[](SearchCriteria& c) { c.author = QStringLiteral("Brack[et"); }, {"7"}},
      {[](SearchCriteria& c) { c.author = QStringLiteral("%"); }, {}},
      {[](SearchCriteria& c) { c.author = QStringLiteral("O'Brien"); }, {"4"}},
      {[](SearchCriteria& c) { c.yearFrom = QStringLiteral("19%5"); }, {"5"}},
      {[](SearchCriteria& c) { c.yearTo = QStringLiteral("_9"); }, {}},
  };
  for (const auto& c : cases) {
    SearchCriteria criteria;
    c.fill(criteria);
    EXPECT_EQ(searchtest::commentaryIds(criteria), c.ids) << criteria.author.toStdString() << criteria.yearFrom.toStdString();
  }
  EXPECT_TRUE(testsupport::messages().calls.empty()) << "no query failed";
}

// A name is found whole, whatever the alphabet of its letters: part of a
// German, Swedish, Czech or Polish name is no name. So too where a letter
// is stored in another form of Unicode: a letter and a combining mark, or
// a letter beyond the Basic Multilingual Plane.
TEST_F(ConditionsOnDatabase, ANameIsFoundWholeInEveryAlphabet) {
  searchtest::openSearchFixture(QString::fromUtf8(
      "INSERT INTO Publish_Diagram_Commentary (Commentary_ID, Sorted_Chemical_System, AuthorNames_forSearch, "
      "FootNoteAuthorNames_forSearch) VALUES (20, 'Fe-O', 'H. M\u00fcller', NULL), "
      "(21, 'Fe-O', 'K. \u00d6berg-Sj\u00f6str\u00f6m', NULL), (22, 'Fe-O', 'A. Smith', 'J. Dvo\u0159\u00e1k'), "
      "(23, 'Fe-O', 'J. \u0141ukasiewicz, T. Wr\u00f3bel', NULL), (30, 'Fe-O', 'H. Mu\u0308ller', NULL), "
      "(31, 'Fe-O', '\U00020BB7\u7530 T.', NULL);"));
  const struct {
    const char* name;
    QStringList ids;
  } cases[] = {
      {"ller", {}},         {"M\u00fcller", {"20", "30"}}, {"M\u00dcLLER", {"20", "30"}},
      {"berg", {}},         {"\u00d6berg", {"21"}},   {"Sj\u00f6str\u00f6m", {"21"}}, {"str\u00f6m", {}},
      {"\u00e1k", {}},     {"Dvo\u0159\u00e1k", {"22"}},
      {"ukasiewicz", {}},   {"\u0141ukasiewicz", {"23"}}, {"bel", {}}, {"Wr\u00f3bel", {"23"}},
      {"Mu\u0308ller", {"20", "30"}}, {"\u7530", {}}, {"\U00020BB7\u7530", {"31"}},
  };
  for (const auto& c : cases) {
    SearchCriteria criteria;
    criteria.author = QString::fromUtf8(c.name);
    EXPECT_EQ(searchtest::commentaryIds(criteria), c.ids) << c.name;
  }
}

// A wildcard or a bracket typed with combining marks after it is one
// letter with its marks, as in the fields: the name is found as typed, and
// the same character typed without the marks (or with others) is another
// letter.
TEST_F(ConditionsOnDatabase, AWildcardWithMarksIsOneLetter) {
  searchtest::openSearchFixture(QString::fromUtf8(
      "INSERT INTO Publish_Diagram_Commentary (Commentary_ID, Sorted_Chemical_System, AuthorNames_forSearch, "
      "FootNoteAuthorNames_forSearch) VALUES (40, 'Fe-O', 'K. %\u0301Ref', NULL), "
      "(41, 'Fe-O', 'A_\u0301B, C. Dorn', NULL), (42, 'Fe-O', 'M. Doe', '[\u0308X'), "
      "(43, 'Fe-O', 'Z. 100%\u20dd', NULL), (44, 'Fe-O', 'Q. %\u0338', NULL), (45, 'Fe-O', 'Q. %', NULL), "
      "(46, 'Fe-O', 'A_B', NULL), (47, 'Fe-O', 'P. _\u0316\u0301', NULL);"));
  const struct {
    const char* name;
    QStringList ids;
  } cases[] = {
      {"%\u0301Ref", {"40"}},  {"%\u0301REF", {"40"}},  {"A_\u0301B", {"41"}},
      {"[\u0308X", {"42"}},    {"[\u0308x", {"42"}},    {"100%\u20dd", {"43"}},
      {"%\u0338", {"44"}},     {"%", {"45"}},           {"100%", {}},
      {"A_B", {"46"}},         {"[X", {}},              {"%\u0308Ref", {}},
      {"Ref", {"40"}},         {"_\u0301\u0316", {"47"}}, // the marks in either order
      {"_\u0301", {}},
  };
  for (const auto& c : cases) {
    SearchCriteria criteria;
    criteria.author = QString::fromUtf8(c.name);
    EXPECT_EQ(searchtest::commentaryIds(criteria), c.ids) << c.name;
  }
  EXPECT_TRUE(testsupport::messages().calls.empty()) << "no query failed";
}

// The author condition by its definition, on names and fields of a few
// letters, wildcards, brackets, blanks and combining marks: a name is found
// where its letters (a character with the marks after it, compared composed
// and without regard to case) stand in the field, blank-padded, between two
// letters whose character is neither a letter nor one of the characters
// from A to z (of these here the blank, the comma and %).
TEST_F(ConditionsOnDatabase, ANameIsFoundWhereItsLettersStandBetweenNonLetters) {
  const auto lettersOf = [](const QString& text) {
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QStringList letters;
    for (const QChar c : composed) {
      if (c.isMark() && !letters.isEmpty()) letters.last() += c;
      else letters << QString(c);
    }
    for (QString& letter : letters) letter = letter.toCaseFolded();
    return letters;
  };
  const auto bounds = [](const QString& letter) {
    const QChar c = letter.front();
    return !c.isLetter() && (c < QLatin1Char('A') || c > QLatin1Char('z'));
  };
  const auto foundByDefinition = [&](const QString& name, const QString& field) {
    const QStringList n = lettersOf(name.trimmed());
    const QStringList f = lettersOf(QLatin1Char(' ') + field + QLatin1Char(' '));
    for (qsizetype i = 0; i + n.size() + 1 < f.size(); ++i)
      if (bounds(f[i]) && f.mid(i + 1, n.size()) == n && bounds(f[i + n.size() + 1])) return true;
    return false;
  };
  const QStringList alphabet{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("u"), QString(QChar(0xfc)),
                             QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("["), QStringLiteral("]"),
                             QStringLiteral(" "), QStringLiteral(","), QString(QChar(0x301)), QString(QChar(0x308)),
                             QString(QChar(0x316)), QString(QChar(0x20dd)), QString(QChar(0x338))};
  std::mt19937 random(57);
  const auto some = [&](int most) {
    QString text;
    for (int i = int(random() % unsigned(most + 1)); i > 0; --i) text += alphabet[int(random() % alphabet.size())];
    return text;
  };
  int found = 0, tried = 0;
  while (tried < 20000) {
    SearchCriteria criteria;
    criteria.author = some(4);
    if (criteria.author.trimmed().isEmpty()) continue;
    ++tried;
    // Often the name, often with blanks around it.
    const QString blank = random() % 2 ? QStringLiteral(" ") : QString();
    const QString field = some(3) + blank + (random() % 2 ? criteria.author : some(4)) + blank + some(3);
    const Conditions built = BuildSQLString(criteria, {});
    ASSERT_TRUE(built);
    const auto row = Module_Main_CD::connection().OpenRecordset(
        QStringLiteral("SELECT count(*) FROM (SELECT ? AS AuthorNames_forSearch, NULL AS "
                       "FootNoteAuthorNames_forSearch) AS [c] WHERE 1=1 ") + built->text,
        QVariantList{field} + built->params);
    const bool expected = foundByDefinition(criteria.author, field);
    found += expected;
    ASSERT_EQ(row->field(0).toInt(), expected ? 1 : 0)
        << "name \"" << criteria.author.toStdString() << "\" in \"" << field.toStdString() << "\"";
  }
  EXPECT_GT(found, 2000) << "the names are found in many of the fields";
}

TEST_F(ConditionsOnDatabase, EqualModeFindsBothCanonicalForms) {
  SearchCriteria c;
  c.chemMatchMode = MatchEqual;
  c.chemSystem = QStringLiteral("Zr-O");
  EXPECT_EQ(searchtest::commentaryIds(c), (QStringList{"7", "8"}));
}

} // namespace
