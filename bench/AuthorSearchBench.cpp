// Author searches on two generated databases of 100,000 commentaries, each
// timed beside the same statement stepped over the same rows with SQLite's
// own LIKE (a connection of SQLite's own, without the program's like()), in
// the same iteration:
//   plain       every author an ASCII name, one in every third row written
//               as German names are in ASCII ("Mueller");
//   decomposed  the same rows with that name written with a "u" and a
//               combining diaeresis (U+0308), as pasted text often holds it.
// Two kinds of run:
//   search/<db>/<k>  the search window's author search, from its plan to the
//                    listed rows ("search_ms"), beside its commentary query
//                    stepped with SQLite's LIKE ("sqlite_ms");
//   like/<db>/<k>    one LIKE over the author column counted with the
//                    program's like() ("like_ms") and with SQLite's.
// "ratio" is the program's time over SQLite's; "rows" what the program's
// found (the same rows whatever the matcher's code). Times are processor
// time of the thread that runs both.

#include "QtBenchMain.h"
#include "data/Database.h"
#include "data/Queries.h"
#include "platform/db/Binding.h"
#include "platform/db/DatabaseBuilder.h"
#include "windows/search/SearchPlan.h"
#include "windows/search/SearchWindow.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <random>
#include <sqlite3.h>

namespace {

constexpr int kCommentaries = 100000;

const QStringList kNames = QStringLiteral(
    "Muan Osborn Bowen Schairer Roy Levin Robbins McMurdie Okamoto Massalski Murray Nash Chang Kaufman Hillert "
    "Sundman Pelton Bale Eriksson Jung Decterov Kang Hack Lukas Fries Spencer Saunders Miodownik Ansara Dinsdale")
                               .split(QLatin1Char(' '));
// Names with a "u" and a diaeresis: `%1` stands for the letter.
const QStringList kUmlautNames =
    QStringLiteral("M%1ller J%1rgens Br%1ckner H%1bner Kr%1ger Sch%1tz").split(QLatin1Char(' '));

enum class Form { Plain, Decomposed };

QString initials(std::mt19937& random) {
  return QStringLiteral("%1.%2. ").arg(QChar('A' + int(random() % 26))).arg(QChar('A' + int(random() % 26)));
}

// One to four authors; in every third row one of them has a "u" with a
// diaeresis, spelled "ue" or decomposed.
QString authors(std::mt19937& random, int row, Form form) {
  QStringList list;
  for (int n = 1 + int(random() % 4); n > 0; --n) list << initials(random) + kNames[int(random() % kNames.size())];
  if (row % 3 == 0) {
    const QString u = form == Form::Plain ? QStringLiteral("ue") : QStringLiteral("u\u0308");
    list.insert(int(random() % (list.size() + 1)),
                initials(random) + kUmlautNames[int(random() % kUmlautNames.size())].arg(u));
  }
  return list.join(QStringLiteral(", "));
}

QString buildDatabase(const QString& path, Form form) {
  db::DatabaseBuilder builder(path);
  builder.execFile(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/schema.sql"));
  std::mt19937 random(58);
  builder.exec(QStringLiteral("BEGIN"));
  for (int id = 1; id <= kCommentaries; ++id) {
    const QString authorNames = authors(random, id, form);
    const QVariant footNotes = id % 4 == 0 ? QVariant(authors(random, id / 4, form)) : QVariant();
    builder.execBound(QStringLiteral("INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, "
                                     "VIVI_Fig_No, VIVI_Fig_Order, Sorted_Chemical_System, AuthorNames_forSearch, "
                                     "FootNoteAuthorNames_forSearch, PubYears_forSearch) "
                                     "VALUES (?, '01', ?, 'A', 'CaO-SiO2', ?, ?, '1960')"),
                      {id, QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0')), authorNames, footNotes});
  }
  builder.exec(QStringLiteral("COMMIT"));
  builder.exec(QStringLiteral("ANALYZE"));
  return path;
}

const QString& databasePath(Form form) {
  static QTemporaryDir folder;
  static const QString plain = buildDatabase(folder.filePath(QStringLiteral("plain.db")), Form::Plain);
  static const QString decomposed = buildDatabase(folder.filePath(QStringLiteral("decomposed.db")), Form::Decomposed);
  return form == Form::Plain ? plain : decomposed;
}

// The program's connection on a database, and one of SQLite's own on it.
struct Connections {
  sqlite3* own = nullptr;
  explicit Connections(Form form) {
    Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
    Module_Main_CD::gDBConnection->Open(QStringLiteral("Data Source=") + databasePath(form));
    sqlite3_open_v2(databasePath(form).toUtf8().constData(), &own, SQLITE_OPEN_READONLY, nullptr);
  }
  ~Connections() {
    sqlite3_close(own);
    Module_Main_CD::gDBConnection.reset();
  }
  sqlite3* program() const { return Module_Main_CD::connection().handle(); }
};

// The rows a statement gives.
int stepThrough(sqlite3* handle, const db::SqlFragment& query) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(handle, query.text.toUtf8().constData(), -1, &statement, nullptr);
  db::bindValues(statement, query.params);
  int rows = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) ++rows;
  sqlite3_finalize(statement);
  return rows;
}

// The processor time the work takes on this thread: the search and SQLite
// run on it alone, and the machines are shared, so that the time on the
// clock depends on what else runs.
double millisecondsOf(const std::function<void()>& work) {
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

void report(benchmark::State& state, const QString& what, const char* ownName, double own, double sqlite, int rows) {
  const double n = double(state.iterations());
  state.SetLabel(what.toStdString());
  state.counters[ownName] = own / n;
  state.counters["sqlite_ms"] = sqlite / n;
  state.counters["ratio"] = own / sqlite;
  state.counters["rows"] = rows;
}

// Names typed into Author's Last Name.
const QString kTyped[] = {
    QStringLiteral("M\u00fcller"), QStringLiteral("Mu\u0308ller"), QStringLiteral("Muan"),
    QStringLiteral("McMurdie"),    QStringLiteral("Mu_n"),          QStringLiteral("Mu%n"),
};

void authorSearch(benchmark::State& state, Form form) {
  const QString& typed = kTyped[state.range(0)];
  const Connections connections(form);
  search::SearchCriteria criteria;
  criteria.author = typed;
  const db::SqlFragment query = Module_Main_CD::SearchCommentariesCommand(*search::planSearch(criteria).commentaries);
  auto& w = benchmain::keptForRun<frmSearch_CD>();
  double searched = 0, sqlite = 0;
  int listed = 0;
  for (auto _ : state) {
    sqlite += millisecondsOf([&] { stepThrough(connections.own, query); });
    w.ClearResultLists();
    const double ms = millisecondsOf([&] { listed = w.loadResults(search::planSearch(criteria)); });
    searched += ms;
    state.SetIterationTime(ms / 1000);
  }
  report(state, typed, "search_ms", searched, sqlite, listed);
}

// Patterns over the author column: the author search's own and ones with
// runs and single letters.
const QString kPatterns[] = {
    QStringLiteral("%[!A-z]M\u00fcller[!A-z]%"), QStringLiteral("%M\u00fcller%"),
    QStringLiteral("%[!A-z]Muan[!A-z]%"),        QStringLiteral("%Muan%"),
    QStringLiteral("%Mu_n%"),                    QStringLiteral("%M%n, %"),
    QStringLiteral(" _._. M%"),                   QStringLiteral("%[!A-z]Mu[_]n[!A-z]%"),
};

void likeFunction(benchmark::State& state, Form form) {
  const QString& pattern = kPatterns[state.range(0)];
  const Connections connections(form);
  const db::SqlFragment query(
      QStringLiteral("SELECT Commentary_ID FROM Publish_Diagram_Commentary WHERE (' ' || AuthorNames_forSearch || ' ') "
                     "LIKE ?"),
      {pattern});
  double own = 0, sqlite = 0;
  int rows = 0;
  for (auto _ : state) {
    sqlite += millisecondsOf([&] { stepThrough(connections.own, query); });
    const double ms = millisecondsOf([&] { rows = stepThrough(connections.program(), query); });
    own += ms;
    state.SetIterationTime(ms / 1000);
  }
  report(state, pattern, "like_ms", own, sqlite, rows);
}

const bool kOutputExplained = [] {
  benchmark::AddCustomContext("search_ms", "the author search, plan to listed rows");
  benchmark::AddCustomContext("like_ms", "the rows of one LIKE over the author column, the program's like()");
  benchmark::AddCustomContext("sqlite_ms", "the same statement on the same rows with SQLite's own LIKE (baseline)");
  return true;
}();

constexpr int kLastTyped = int(std::size(kTyped)) - 1;
constexpr int kLastPattern = int(std::size(kPatterns)) - 1;

BENCHMARK_CAPTURE(authorSearch, plain, Form::Plain)
    ->DenseRange(0, kLastTyped)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(authorSearch, decomposed, Form::Decomposed)
    ->DenseRange(0, kLastTyped)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(likeFunction, plain, Form::Plain)
    ->DenseRange(0, kLastPattern)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(likeFunction, decomposed, Form::Decomposed)
    ->DenseRange(0, kLastPattern)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
