/*
 * Checks the demo database that the build places beside the viewer against the program's query
 * functions and against the hand-written catalogue in data/demo/CATALOGUE.md. The DemoContent
 * fixture opens the global connection on that file before each test and closes it afterwards. Its
 * select helper returns the first column of a query whose '?' placeholders are bound from a list.
 * The tests compare those columns either with rows parsed from the catalogue's markdown tables or
 * with fixed expectations. PDF and RTF content is written to files in the test application folder
 * and given to the command-line readers pdfinfo, pdftotext and unrtf through runChecker, so those
 * tests need the tools on the path.
 */
#include "support/DatabaseFixture.h"
#include "data/ChemicalSystem.h"
#include "data/Database.h"
#include "data/Queries.h"
#include "platform/db/Connection.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSet>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Module_Main_CD;

// The demo database the build places beside the viewer answers the
// program's queries.

namespace {

// VEDUZ_APP_DIR must expand to a string literal, because it is pasted beside "/" inside
// QStringLiteral; the file name is appended at run time.
const QString kDemoPath = QStringLiteral(VEDUZ_APP_DIR "/") + kDatabaseFileName;

QString text(const char* s) { return QString::fromUtf8(s); }

// The first field of every row.
QStringList column(RecordsetPtr rs) {
  QStringList values;
  // Consumes the recordset. A null recordset gives an empty list, so a query that failed compares
  // like one that found no rows.
  for (; rs && !rs->eof(); rs->MoveNext()) values << db::fieldText(rs->field(0));
  return values;
}

// exitCode is -1 when the tool timed out, could not be started or crashed. output holds standard
// output only; standard error is dropped.
struct ToolRun {
  int exitCode;
  QString output;
};

// Runs one of the independent checkers on a file and returns what it printed.
ToolRun runChecker(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // waitForFinished returns false both for a program that cannot be started and for one still
  // running after 30 seconds; both give -1 and no output.
  if (!process.waitForFinished(30000)) return {-1, QString()};
  // A crash counts as -1 even though exitCode() may hold some value, so only a normal exit with
  // code 0 passes the checks.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput())};
}

// Braces balance and the outermost group closes only at the very end;
// escaped braces and backslashes are text.
bool isOneBalancedGroup(const QString& rtf) {
  int depth = 0;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    const QChar c = rtf[i];
    if (c == QLatin1Char('\\')) {
      ++i;
    } else if (c == QLatin1Char('{')) {
      ++depth;
    } else if (c == QLatin1Char('}')) {
      // Returns at the first return to depth zero, so "{a}{b}" fails at index 2 of 6, while
      // "{a\}b}" closes at its last index and passes.
      if (--depth == 0) return i == rtf.size() - 1;
      // Reached only when a closing brace comes before any opening one, for example "}{".
      if (depth < 0) return false;
    }
  }
  // Empty text, text without braces, or a group that never closes.
  return false;
}

// The window hands the text on as 8-bit characters of the ANSI code page;
// anything beyond ASCII must be written as an RTF escape.
bool isAscii(const QString& s) {
  // Compares UTF-16 code units, so characters outside the basic plane also fail, because their
  // surrogates lie above 127.
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
}

QString catalogue() {
  // Read from the source tree again on every call, so edits to the catalogue need no rebuild.
  return QString::fromUtf8(testsupport::readFile(testsupport::sourcePath("data/demo/CATALOGUE.md")));
}

// Rows of a table in the catalogue, each cell trimmed; `firstCell` picks the table.
QList<QStringList> catalogueRows(const QRegularExpression& firstCell) {
  QList<QStringList> rows;
  for (const QString& line : catalogue().split(QLatin1Char('\n'))) {
    // Only markdown table lines count; prose, headings and blank lines are skipped.
    if (!line.startsWith(QLatin1Char('|'))) continue;
    QStringList cells = line.split(QLatin1Char('|'));
    // Drops the empty pieces before the first and after the last pipe: "| 1001 | 01 |" splits into
    // "", " 1001 ", " 01 ", "" and keeps "1001" and "01".
    cells = cells.mid(1, cells.size() - 2);
    for (QString& cell : cells) cell = cell.trimmed();
    // The pattern on the first cell chooses the table and also drops its header and separator
    // rows; value(0) gives an empty string for a row with no cells.
    if (firstCell.match(cells.value(0)).hasMatch()) rows << cells;
  }
  return rows;
}

// An ASSERT in SetUp ends the test before its body runs. TearDown closes the global connection
// however the test ended, so no later test inherits it.
struct DemoContent : testing::Test {
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(kDemoPath)) << qPrintable(kDemoPath);
    gDBConnection = std::make_unique<db::Connection>();
    gDBConnection->Open(QStringLiteral("Data Source=") + kDemoPath);
  }
  void TearDown() override { datatest::closeConnection(); }

  // The result is the first field of every row, read as text.
  QStringList select(const QString& sql, const QVariantList& params = {}) {
    return column(gDBConnection->OpenRecordset(sql, params));
  }
};

} // namespace

// Uses a connection of its own, not the global one. count(*) yields one row even for an empty
// table, so this checks only that each table can be queried, not that it holds rows.
TEST(DemoDatabase, HoldsEveryTableTheQueriesRead) {
  ASSERT_TRUE(QFile::exists(kDemoPath)) << qPrintable(kDemoPath);
  db::Connection c;
  c.Open(QStringLiteral("Data Source=") + kDemoPath);
  for (const char* table : {"Publish_Diagram_Commentary", "InfoRef", "CommentaryPDF", "Commentary_Working_Nos",
                            "RTFHeader", "DiagramFile", "ChemComponent_Lookup", "Specific_ChemComponent_Lookup",
                            "VolNo_Lookup", "Language_Lookup"}) {
    auto rs = c.OpenRecordset(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table));
    EXPECT_FALSE(rs->eof()) << table;
  }
}

// Every figure, information reference and PDF commentary of the catalogue,
// and nothing else, as the catalogue gives it.
TEST_F(DemoContent, FollowsTheCatalogue) {
  // Figure rows are those whose first cell is all digits, the commentary id. Cells used: 1 volume,
  // 2 figure number, 3 diagrams, 4 sorted system, 6 authors, 7 years, 8 language, 9 citation; cell
  // 5 is not compared.
  const QList<QStringList> figures = catalogueRows(QRegularExpression(QStringLiteral("^\\d+$")));
  ASSERT_FALSE(figures.isEmpty());
  QStringList ids;
  for (const QStringList& f : figures) {
    ASSERT_EQ(f.size(), 10) << qPrintable(f.join('|'));
    ids << f[0];
    QStringList orders;
    // A diagram cell "A:x, B:y" gives the orders A and B, the text before each colon.
    for (const QString& diagram : f[3].split(QStringLiteral(", "))) orders << diagram.section(QLatin1Char(':'), 0, 0);
    // The left join keeps a row that has no language; its Language is then empty text, which must
    // match an empty catalogue cell.
    auto rs = gDBConnection->OpenRecordset(
        QStringLiteral("SELECT c.*, l.Language FROM Publish_Diagram_Commentary c "
                       "LEFT JOIN Language_Lookup l ON l.Language_ID = c.Language_Id "
                       "WHERE c.Commentary_ID = ? ORDER BY c.VIVI_Fig_Order"),
        {f[0].toInt()});
    QStringList stored;
    for (; !rs->eof(); rs->MoveNext()) {
      stored << db::fieldText(rs->field("VIVI_Fig_Order"));
      const auto field = [&](const char* name) { return db::fieldText(rs->field(QString::fromLatin1(name))); };
      EXPECT_EQ(field("VIVI_Volume_No"), f[1]) << qPrintable(f[0]);
      EXPECT_EQ(field("VIVI_Fig_No"), f[2]) << qPrintable(f[0]);
      EXPECT_EQ(field("Sorted_Chemical_System"), f[4]) << qPrintable(f[0]);
      EXPECT_EQ(field("AuthorNames_forSearch"), f[6]) << qPrintable(f[0]);
      EXPECT_EQ(field("PubYears_forSearch"), f[7]) << qPrintable(f[0]);
      EXPECT_EQ(field("Language"), f[8]) << qPrintable(f[0]);
      EXPECT_EQ(field("Related_Citation_No"), f[9]) << qPrintable(f[0]);
    }
    // Matching the ordered lists also checks how many diagram rows each figure has.
    EXPECT_EQ(stored, orders) << qPrintable(f[0]);
  }
  // The catalogue must list its figures in ascending id order, and no commentary may be in the
  // database without a catalogue row.
  EXPECT_EQ(select("SELECT DISTINCT Commentary_ID FROM Publish_Diagram_Commentary ORDER BY Commentary_ID"), ids);

  // Reference rows start with "INFO-"; cell 2 holds the authors and cell 3 the years.
  const QList<QStringList> references = catalogueRows(QRegularExpression(QStringLiteral("^INFO-")));
  ASSERT_FALSE(references.isEmpty());
  QStringList citations;
  for (const QStringList& r : references) {
    citations << r[0];
    // Joining both columns into one text lets a single query check both, and it requires exactly
    // one row per citation.
    EXPECT_EQ(select("SELECT AuthorNames_forSearch || ' | ' || PubYears_forSearch FROM InfoRef "
                     "WHERE Related_Citation_No = ?",
                     {r[0]}),
              QStringList{r[2] + " | " + r[3]});
  }
  // The database citations, sorted as text, must be exactly the catalogue's references in the
  // catalogue's order.
  EXPECT_EQ(select("SELECT Related_Citation_No FROM InfoRef ORDER BY 1"), citations);

  // The first line that holds "PDF commentaries:"; every four-digit number on it is taken as an
  // id, and a missing line gives no ids and fails below.
  const QString pdfLine = QRegularExpression(QStringLiteral("PDF commentaries:[^\\n]*")).match(catalogue()).captured();
  QStringList pdfIds;
  for (const auto& m : QRegularExpression(QStringLiteral("\\d{4}")).globalMatch(pdfLine)) pdfIds << m.captured();
  EXPECT_FALSE(pdfIds.isEmpty());
  EXPECT_EQ(select("SELECT Commentary_ID FROM CommentaryPDF ORDER BY 1"), pdfIds);
}

// The search window's author condition finds every author and footnote
// author by the last name alone.
TEST_F(DemoContent, AuthorsAreFoundByTheirLastNames) {
  for (const char* column : {"AuthorNames_forSearch", "FootNoteAuthorNames_forSearch"}) {
    const QString field = QString::fromLatin1(column);
    const QStringList lists = select("SELECT DISTINCT " + field + " FROM Publish_Diagram_Commentary WHERE " + field +
                                     " IS NOT NULL");
    ASSERT_FALSE(lists.isEmpty()) << column;
    for (const QString& authors : lists) {
      // Author entries are separated by commas or semicolons.
      for (const QString& author : authors.split(QRegularExpression(QStringLiteral("[,;]")))) {
        // Initials first: the name ends the entry.
        const QString lastName = author.trimmed().section(QLatin1Char(' '), -1);
        // A last name is a capital followed by at least one lowercase letter and letters only, so
        // a one-letter or all-capital name fails.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][a-z][A-Za-z]*$")).match(lastName).hasMatch())
            << qPrintable(authors);
        // The row's own author list must match a LIKE pattern that puts a character outside A-z
        // before the name, and either one after it or the end of the list after it. The initials
        // in front of every name supply the leading character.
        EXPECT_NE(select("SELECT count(*) FROM Publish_Diagram_Commentary WHERE " + field + " = ? AND (" + field +
                             " LIKE ? OR " + field + " LIKE ?)",
                         {authors, "%[!A-z]" + lastName + "[!A-z]%", "%[!A-z]" + lastName}),
                  QStringList{"0"})
            << qPrintable(lastName);
      }
    }
  }
}

// Typed in any order, every stored system comes back as stored (the first
// form when it has two).
TEST_F(DemoContent, StoredSystemsAreTheirOwnCanonicalForm) {
  // Sorted_Chemical_System is expected to hold the first form only, without '#'.
  const QStringList systems = select("SELECT DISTINCT Sorted_Chemical_System FROM Publish_Diagram_Commentary");
  ASSERT_FALSE(systems.isEmpty());
  for (const QString& system : systems) {
    QStringList reversed = system.split(QLatin1Char('-'));
    std::reverse(reversed.begin(), reversed.end());
    // For example "CaO-SiO2" is typed as "SiO2-CaO", and the part of the result before '#' must be
    // "CaO-SiO2" again.
    EXPECT_EQ(DB_GetChemicalSystemSorted(reversed.join(QLatin1Char('-'))).section(QLatin1Char('#'), 0, 0), system);
  }
  // The normaliser reported nothing through the message boxes while sorting every system.
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DemoContent, NormalisesSystemsOfEveryKind) {
  const struct { const char* typed; const char* sorted; } cases[] = {
      {"Zr-O", "O-Zr#Zr-O"},                  // oxygen after the metal in the second form
      {"Fe-C", "C-Fe#Fe-C"},
      {"Ti-N-C", "C-N-Ti#Ti-C-N"},
      {"Si-Au", "Au-Si"},                     // both orders agree
      {"SiO2-K2O-Al2O3", "K2O-Al2O3-SiO2"},   // oxides by the series of their cations
      {"ZrO2-Y2O3", "Y2O3-ZrO2"},
      {"Fe2O3-FeO-Fe3O4", "FeO-Fe3O4-Fe2O3"}, // one metal's oxides by its charge
      {"CuO-Cu2O", "Cu2O-CuO"},
      {"KCl-NaCl", "NaCl-KCl"},               // salts by their cations too
      {"CaF2-CaO", "CaO-CaF2"},               // halides after oxides
      {"NaCl-NaF", "NaF-NaCl"},               // one cation's salts by the anion
      {"SiO2-Si", "Si-SiO2"},                 // elements before compounds
  };
  // Two forms joined by '#' are expected only where the two orders disagree.
  for (const auto& c : cases) EXPECT_EQ(DB_GetChemicalSystemSorted(text(c.typed)), text(c.sorted)) << c.typed;
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// Every anion-forming element of the specific list is also a component, and
// its second form puts it after the metal that sorts last.
TEST_F(DemoContent, AnionFormingElementsFollowEveryMetal) {
  const QStringList anionFormers = select("SELECT Component FROM Specific_ChemComponent_Lookup");
  ASSERT_FALSE(anionFormers.isEmpty());
  // The metal with the highest SortKey3_1 among the SortKey1 = 1 components that are not anion
  // formers; value(0) gives empty text when none is found.
  const QString lastMetal = select("SELECT Component FROM ChemComponent_Lookup WHERE SortKey1 = 1 "
                                   "AND Component NOT IN (SELECT Component FROM Specific_ChemComponent_Lookup) "
                                   "ORDER BY SortKey3_1 DESC LIMIT 1")
                                .value(0);
  for (const QString& element : anionFormers)
    EXPECT_EQ(DB_GetChemicalSystemSorted(element + "-" + lastMetal).section(QLatin1Char('#'), -1),
              lastMetal + "-" + element);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DemoContent, LookupsStartAsTheSearchWindowListsThem) {
  // A complete case must match the whole list; the others check only their leading entries.
  const struct { LookupKind kind; const char* field; QStringList leading; bool complete; } cases[] = {
      {LookupLanguages, "Language", {"English", "German", "French", "Russian", "Japanese", "Chinese"}, false},
      {LookupVolumes, "VIVI_Volume_No", {"01", "02", "03", "ZR", "INFO"}, true},
      {LookupComponents, "Component", {"Ag", "Ag2O", "AgBr", "AgCl", "Al", "Al2O3", "AlCl3"}, false},
  };
  for (const auto& c : cases) {
    QStringList listed;
    for (RecordsetPtr rs = DB_GetLookup(c.kind); rs && !rs->eof(); rs->MoveNext())
      listed << db::fieldText(rs->field(QString::fromLatin1(c.field)));
    // A list shorter than the expected lead gives a shorter mid() and fails the comparison.
    EXPECT_EQ(c.complete ? listed : listed.mid(0, c.leading.size()), c.leading) << c.field;
  }
  // The normalisation orders by all four keys.
  EXPECT_EQ(select("SELECT Component FROM ChemComponent_Lookup WHERE SortKey1 IS NULL OR SortKey3_1 IS NULL "
                   "OR SortKey3_2 IS NULL OR SortKey3_3 IS NULL"),
            QStringList());
}

TEST_F(DemoContent, FigureOrdersAndTheirWorkingNumbers) {
  const struct { double id; const char* figNo; QStringList orders; } cases[] = {
      {1002, "00102", {"  A", "  B"}},
      {1204, "00304", {"  A", "  B"}},
      {1001, "00101", {"  A"}},
  };
  // The first field of these rows is the figure order, padded to three characters.
  for (const auto& c : cases) EXPECT_EQ(column(DB_GetWorkingNoandFigOrderFromFigNo(c.id, text(c.figNo))), c.orders);

  // One working number of its own for every figure order.
  QStringList workingNumbers;
  // Every diagram row of the database, one working number per row.
  for (auto rs = gDBConnection->OpenRecordset("SELECT Commentary_ID, VIVI_Fig_Order FROM Publish_Diagram_Commentary");
       !rs->eof(); rs->MoveNext())
    workingNumbers << DB_GetWorkingNoFromCommentaryIDandVIVI_Fig_Order(rs->field(0).toDouble(),
                                                                        db::fieldText(rs->field(1)));
  EXPECT_FALSE(workingNumbers.contains(QString()));
  // A set of the same size as the list means that no two rows share a working number.
  EXPECT_EQ(workingNumbers.size(), QSet<QString>(workingNumbers.begin(), workingNumbers.end()).size());
}

TEST_F(DemoContent, PdfCommentariesAreRealDocuments) {
  const struct { double id; const char* phrase; } cases[] = {
      {1101, "anorthite"},
      {1204, "ledeburite"},
  };
  for (const auto& c : cases) {
    RecordsetPtr rs = DB_GetCommentaryPDFByCommentaryID(c.id);
    ASSERT_TRUE(rs && !rs->eof()) << c.id;
    // One file is overwritten for each case.
    const QString file = testsupport::appFolder() + QStringLiteral("/commentary.pdf");
    testsupport::writeFile(file, rs->field("Commentary_PDFContent").toByteArray());
    const ToolRun info = runChecker("pdfinfo", {file});
    EXPECT_EQ(info.exitCode, 0) << c.id;
    EXPECT_TRUE(info.output.contains("Pages:")) << c.id;
    const ToolRun content = runChecker("pdftotext", {file, "-"});
    EXPECT_EQ(content.exitCode, 0) << c.id;
    EXPECT_TRUE(content.output.contains(text(c.phrase))) << c.id;
  }
  // Commentary 1001 has no PDF, and the function still returns a recordset, empty.
  EXPECT_TRUE(DB_GetCommentaryPDFByCommentaryID(1001)->eof());
}

// Each body continues the header's group: behind the header it is one
// balanced RTF document that an independent reader takes, and its text names
// the figure or the citation.
TEST_F(DemoContent, BodiesAreBalancedRtfBehindTheHeader) {
  const QString header = DB_GetRTFHeader();
  EXPECT_TRUE(header.startsWith("{\\rtf1\\ansi"));
  for (const char* part : {"{\\fonttbl", "Times New Roman;", "Arial;", "Symbol;", "{\\colortbl"})
    EXPECT_TRUE(header.contains(text(part))) << part;

  // key names the body in failure messages; named is the text the reader must find in it.
  struct Body { QString key, rtf, named; };
  std::vector<Body> bodies;
  // One body for each commentary, which must name its figure as "Fig. " followed by the figure
  // number.
  for (auto rs = gDBConnection->OpenRecordset("SELECT DISTINCT Commentary_ID, VIVI_Fig_No FROM Publish_Diagram_Commentary");
       !rs->eof(); rs->MoveNext())
    bodies.push_back({db::fieldText(rs->field(0)), DB_GetRTFCommentaryBody(rs->field(0).toDouble()),
                      "Fig. " + db::fieldText(rs->field(1))});
  for (const QString& citation : select("SELECT Related_Citation_No FROM InfoRef"))
    bodies.push_back({citation, DB_GetRTFInfoRefBody(citation), citation});
  ASSERT_FALSE(bodies.empty());

  const QString file = testsupport::appFolder() + QStringLiteral("/body.rtf");
  for (const Body& b : bodies) {
    // The header opens a group without closing it, so only the body's final brace may close it;
    // isOneBalancedGroup checks exactly that.
    const QString document = header + " " + b.rtf;
    EXPECT_TRUE(isOneBalancedGroup(document)) << qPrintable(b.key);
    EXPECT_TRUE(isAscii(document)) << qPrintable(b.key);
    // Latin-1 conversion loses nothing once the document has passed isAscii.
    testsupport::writeFile(file, document.toLatin1());
    const ToolRun read = runChecker("unrtf", {"--text", file});
    EXPECT_EQ(read.exitCode, 0) << qPrintable(b.key);
    EXPECT_TRUE(read.output.contains(b.named)) << qPrintable(b.key);
  }
}
