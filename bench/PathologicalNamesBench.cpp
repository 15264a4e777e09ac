// Author searches where a name holds a letter with a run of combining marks
// of two classes taking turns (U+0301, class 230; U+0316, 220), as text
// pasted from a damaged file may hold, or where a long name nearly matches
// a long row everywhere, on a generated database of 20,000 commentaries
// with ordinary names. Each iteration times the search from
// its plan to its listed rows, beside the same search for an ordinary name
// ("Muan") on the database without such a name ("plain_ms", the baseline):
//   pasted/N  the name searched for is "a" and N marks (the field takes
//             32,767 characters; the criteria carry longer names);
//   stored/N  one row's author is "x" and N marks; the search is for "Muan";
//   both/N    that row, and the search for "a" and 30,000 marks, a name
//             the field takes;
//   nearly/N  one row's author is N hyphens; the search is for N/4
//             hyphens and an x, which agrees with the row up to its x
//             wherever it is tried.
// Putting such a run into NFC once took time growing with the square of
// its length (1.8 s for 30,000 marks pasted, 14 s for 80,000 stored), and a
// long name was looked for in a long row in time growing with the product
// of the two (1 s for 30,000 marks pasted and 80,000 stored; 2 s for 7,500
// hyphens looked for in 30,000). Budget: under a second for any search, and
// a time that grows no faster than the row.

#include "QtBenchMain.h"
#include "data/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "support/MarkRuns.h"
#include "windows/search/SearchPlan.h"
#include "windows/search/SearchWindow.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <random>

namespace {

constexpr int kCommentaries = 20000;
constexpr int kPastedInBoth = 30000;

const QStringList kNames = QStringLiteral("Muan Osborn Bowen Schairer Roy Levin Robbins McMurdie Okamoto Massalski "
                                          "Murray Nash Chang Kaufman Hillert Sundman Pelton Bale Eriksson Jung")
                               .split(QLatin1Char(' '));

// The generated database, with one more row whose author is `odd` when
// it is not empty.
QString buildDatabase(const QString& path, const QString& odd) {
  db::DatabaseBuilder builder(path);
  builder.execFile(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/schema.sql"));
  std::mt19937 random(52);
  builder.exec(QStringLiteral("BEGIN"));
  for (int id = 1; id <= kCommentaries; ++id) {
    QStringList authors;
    for (int n = 1 + int(random() % 3); n > 0; --n)
      authors << QStringLiteral("%1. %2")
                     .arg(QChar('A' + int(random() % 26)))
                     .arg(kNames[int(random() % kNames.size())]);
    builder.execBound(QStringLiteral("INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, "
                                     "VIVI_Fig_No, VIVI_Fig_Order, Sorted_Chemical_System, AuthorNames_forSearch, "
                                     "PubYears_forSearch) VALUES (?, '01', ?, 'A', 'CaO-SiO2', ?, '1960')"),
                      {id, QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0')), authors.join(QStringLiteral(", "))});
  }
  if (!odd.isEmpty())
    builder.execBound(QStringLiteral("INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, "
                                     "VIVI_Fig_No, VIVI_Fig_Order, Sorted_Chemical_System, AuthorNames_forSearch, "
                                     "PubYears_forSearch) VALUES (?, '01', '99999', 'A', 'CaO-SiO2', ?, '1960')"),
                      {kCommentaries + 1, odd});
  builder.exec(QStringLiteral("COMMIT"));
  return path;
}

// The databases of the run, each built once: without an odd row (an empty
// name) and with each one.
const QString& databaseWith(const QString& odd) {
  static QTemporaryDir folder;
  static std::map<QString, QString> built;
  auto found = built.find(odd);
  if (found == built.end())
    found = built.emplace(odd, buildDatabase(folder.filePath(QStringLiteral("odd-%1.db").arg(built.size())), odd)).first;
  return found->second;
}

// The search for an author on a database, from its plan to the listed
// rows; the milliseconds it took.
double searchMilliseconds(const QString& database, const QString& author, int& listed) {
  Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
  Module_Main_CD::gDBConnection->Open(QStringLiteral("Data Source=") + database);
  auto& w = benchmain::keptForRun<frmSearch_CD>();
  w.ClearResultLists();
  search::SearchCriteria criteria;
  criteria.author = author;
  const auto start = std::chrono::steady_clock::now();
  listed = w.loadResults(search::planSearch(criteria));
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Module_Main_CD::gDBConnection.reset();
  return ms;
}

enum class Odd { Pasted, Stored, Both, Nearly };

// The odd row stored and the name searched for.
std::pair<QString, QString> oddNames(Odd where, int n) {
  switch (where) {
  case Odd::Pasted: return {QString(), testsupport::letterWithMarks(QLatin1Char('a'), n)};
  case Odd::Stored: return {testsupport::letterWithMarks(QLatin1Char('x'), n), QStringLiteral("Muan")};
  case Odd::Both:
    return {testsupport::letterWithMarks(QLatin1Char('x'), n),
            testsupport::letterWithMarks(QLatin1Char('a'), kPastedInBoth)};
  case Odd::Nearly: return {QString(n, QLatin1Char('-')), QString(n / 4, QLatin1Char('-')) + QLatin1Char('x')};
  }
  return {};
}

void authorSearch(benchmark::State& state, Odd where) {
  const auto [stored, author] = oddNames(where, int(state.range(0)));
  const QString& database = databaseWith(stored);
  double plain = 0, searched = 0;
  int plainListed = 0, listed = 0;
  for (auto _ : state) {
    plain += searchMilliseconds(databaseWith(QString()), QStringLiteral("Muan"), plainListed);
    const double ms = searchMilliseconds(database, author, listed);
    searched += ms;
    state.SetIterationTime(ms / 1000);
  }
  const double n = double(state.iterations());
  state.counters["search_ms"] = searched / n;
  state.counters["plain_ms"] = plain / n;
  state.counters["ratio"] = searched / plain;
  state.counters["listed"] = listed;
  state.counters["plain_listed"] = plainListed;
}

const bool kOutputExplained = [] {
  benchmark::AddCustomContext("search_ms", "the author search with the odd name, plan to listed rows");
  benchmark::AddCustomContext("plain_ms", "the search for \"Muan\" on the database without the odd row (baseline)");
  return true;
}();

BENCHMARK_CAPTURE(authorSearch, pasted, Odd::Pasted)
    ->Arg(10000)->Arg(30000)->Arg(80000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(authorSearch, stored, Odd::Stored)
    ->Arg(10000)->Arg(30000)->Arg(80000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(authorSearch, both, Odd::Both)
    ->Arg(10000)->Arg(30000)->Arg(80000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(authorSearch, nearly, Odd::Nearly)
    ->Arg(10000)->Arg(30000)->Arg(80000)->Arg(160000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
