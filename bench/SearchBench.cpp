// The search window's searches on a generated database of 100,000
// commentaries (one row per figure order, about 130,000 rows) and 5,000
// information references: systems of oxides and of metals in canonical
// order, authors with initials, publication years from 1900, and the
// demo's RTF bodies cycled over the rows, as the schema stores them beside
// the searched columns. Each search is timed from its plan to the listed
// rows: the plan ("plan_ms": the typed system put into canonical order,
// conditions built), then the queries run and their rows filtered and
// listed ("rows_ms"), beside the same queries stepped through by SQLite
// alone in the same iteration ("sqlite_ms"; "ratio" is rows_ms over it).
//
// Three starts: "warm", a repeated search on the open connection; "first",
// the first search on a newly opened connection, the database file still
// in the operating system's page cache (as when the program starts soon
// after the file was read); "first_uncached", the same after the file was
// dropped from the page cache ("cached_pct" tells how much of it stayed).
// Budget: under 100 ms for every search and start.

#include "data/Database.h"
#include "data/Queries.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/db/Binding.h"
#include "platform/db/DatabaseBuilder.h"
#include "windows/search/SearchPlan.h"
#include "windows/search/SearchWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCommentaries = 100000;
constexpr int kReferences = 5000;

const QStringList kOxides = QStringLiteral(
    "SiO2 Al2O3 CaO MgO FeO Fe2O3 Na2O K2O TiO2 ZrO2 Cr2O3 MnO NiO CoO ZnO BaO SrO Li2O B2O3 P2O5 Y2O3 La2O3 CeO2 "
    "CuO PbO").split(QLatin1Char(' '));
const QStringList kMetals = QStringLiteral(
    "Fe Ni Cr Al Cu Zn Ti Co Mn Mo W Nb Ta V Zr Si C N O Sn Pb Ag Au Pt Pd Mg Ca Bi Sb Cd").split(QLatin1Char(' '));
const QStringList kNames = QStringLiteral(
    "Muan Osborn Bowen Schairer Roy Levin Robbins McMurdie Okamoto Massalski Murray Nash Chang Kaufman Hillert "
    "Sundman Pelton Bale Eriksson Jung Decterov Kang Hack Lukas Fries Spencer Saunders Miodownik Ansara Dinsdale "
    "Kattner Raghavan Rivlin Villars Prince Effenberg Ilyenko Petzow Predel Hansen Anderko Elliott Shunk Moffatt "
    "Subramanian Laughlin Chakrabarti Karakaya Thompson Abriata Garces Versaci Scott Stubican Grain Kracek Nurse "
    "Welch Majumdar Alper Rankin Wright Morey Greig Phillips Aramaki Andersen Prophet Wartenberg Boyd England "
    "Takeda Sato Wang Chen Rossi Bianchi Garcia Lopez Nowak Kowalski Novak Dvorak Tanaka Suzuki Li Zhang Liu")
                                .split(QLatin1Char(' '));

struct SortKeys {
  int k1, k2, k3, k4;
  bool operator<(const SortKeys& o) const { return std::tie(k1, k2, k3, k4) < std::tie(o.k1, o.k2, o.k3, o.k4); }
};

QString authors(std::mt19937& random) {
  const int count = 1 + int(random() % 4);
  QStringList list;
  for (int i = 0; i < count; ++i)
    list << QStringLiteral("%1.%2. %3")
                .arg(QChar('A' + int(random() % 26)))
                .arg(QChar('A' + int(random() % 26)))
                .arg(kNames[int(random() % kNames.size())]);
  return list.join(QStringLiteral(", "));
}

QString years(std::mt19937& random) {
  const int year = 1900 + int(random() % 111);
  if (random() % 8) return QString::number(year);
  return QStringLiteral("%1, %2").arg(year).arg(std::min(2010, year + 1 + int(random() % 30)));
}

// Two to four components of one kind, in the order of the lookup's sort keys;
// common components come up more often.
QString system(std::mt19937& random, const QMap<QString, SortKeys>& keys) {
  const QStringList& pool = random() % 5 < 3 ? kOxides : kMetals;
  const int count = 2 + int(random() % 3);
  QStringList picked;
  while (picked.size() < count) {
    const double u = std::uniform_real_distribution<double>(0, 1)(random);
    const QString component = pool[int(u * u * pool.size())];
    if (!picked.contains(component)) picked << component;
  }
  std::sort(picked.begin(), picked.end(), [&](const QString& a, const QString& b) { return keys[a] < keys[b]; });
  return picked.join(QLatin1Char('-'));
}

void insertRows(db::DatabaseBuilder& builder, const QString& sql, int count,
                const std::function<QVariantList(int)>& row) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(builder.handle(), sql.toUtf8().constData(), -1, &statement, nullptr);
  builder.exec(QStringLiteral("BEGIN"));
  for (int i = 1; i <= count; ++i) {
    db::bindValues(statement, row(i));
    sqlite3_step(statement);
    sqlite3_reset(statement);
  }
  builder.exec(QStringLiteral("COMMIT"));
  sqlite3_finalize(statement);
}

// The demo's RTF bodies in one of its folders, as the demo database stores them.
QStringList demoBodies(const QString& folder) {
  QStringList bodies;
  const QDir dir(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/") + folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::ReadOnly);
    QString body = QString::fromUtf8(file.readAll());
    while (body.endsWith(QLatin1Char('\n')) || body.endsWith(QLatin1Char('\r'))) body.chop(1);
    bodies << body;
  }
  return bodies;
}

void buildDatabase(const QString& path) {
  db::DatabaseBuilder builder(path);
  builder.setFileRoot(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo"));
  builder.execFile(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/schema.sql"));
  builder.execFile(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/content/10_lookups.sql"));
  builder.execFile(QStringLiteral(VEDUZ_SOURCE_DIR "/data/demo/content/20_components.sql"));
  QMap<QString, SortKeys> keys;
  sqlite3_stmt* lookup = nullptr;
  sqlite3_prepare_v2(builder.handle(),
                     "SELECT Component, SortKey1, SortKey3_1, SortKey3_2, SortKey3_3 FROM ChemComponent_Lookup", -1,
                     &lookup, nullptr);
  while (sqlite3_step(lookup) == SQLITE_ROW)
    keys[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lookup, 0)))] = {
        sqlite3_column_int(lookup, 1), sqlite3_column_int(lookup, 2), sqlite3_column_int(lookup, 3),
        sqlite3_column_int(lookup, 4)};
  sqlite3_finalize(lookup);

  const QStringList commentaries = demoBodies(QStringLiteral("commentaries"));
  const QStringList references = demoBodies(QStringLiteral("references"));
  std::mt19937 random(14);
  QList<QVariantList> figures;
  for (int id = 1; id <= kCommentaries; ++id) {
    const QString volume = QStringLiteral("%1").arg(1 + id % 30, 2, 10, QLatin1Char('0'));
    const QString figure = QStringLiteral("%1").arg(id / 30 + 1, 5, 10, QLatin1Char('0'));
    const QVariantList common{id, volume, figure, system(random, keys), authors(random), years(random),
                              1 + int(random() % 10),
                              QStringLiteral("INFO-%1").arg(1 + random() % kReferences, 4, 10, QLatin1Char('0')),
                              commentaries[id % commentaries.size()]};
    const int orders = random() % 10 < 7 ? 1 : 2 + int(random() % 2);
    for (int o = 0; o < orders; ++o) {
      QVariantList row = common;
      row.insert(3, QString(QChar('A' + o)));
      figures << row;
    }
  }
  insertRows(builder,
             QStringLiteral("INSERT INTO Publish_Diagram_Commentary (Commentary_ID, VIVI_Volume_No, VIVI_Fig_No, "
                            "VIVI_Fig_Order, Sorted_Chemical_System, AuthorNames_forSearch, PubYears_forSearch, "
                            "Language_Id, Related_Citation_No, Commentary) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             int(figures.size()), [&](int i) { return figures[i - 1]; });
  insertRows(builder,
             QStringLiteral("INSERT INTO InfoRef (Related_Citation_No, AuthorNames_forSearch, PubYears_forSearch, "
                            "Reference) VALUES (?, ?, ?, ?)"),
             kReferences, [&](int i) {
               return QVariantList{QStringLiteral("INFO-%1").arg(i, 4, 10, QLatin1Char('0')), authors(random),
                                   years(random), references[i % references.size()]};
             });
  builder.exec(QStringLiteral("ANALYZE"));
  // Compacted as the demo database is built: each table and index in pages of its own, in order.
  builder.exec(QStringLiteral("VACUUM"));
}

// The generated database, built once for the run in a folder of its own.
const QString& databasePath() {
  static QTemporaryDir folder;

  static const QString path = [] {
    const QString file = folder.path() + QStringLiteral("/search.db");
    buildDatabase(file);
    return file;
  }();
  return path;
}

void openConnection() {
  Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
  Module_Main_CD::gDBConnection->Open(QStringLiteral("Data Source=") + databasePath());
}

// Asks the kernel to forget the file's pages (written ones are flushed
// first, only clean pages can be dropped); returns the percentage of the
// file's pages still cached afterwards.
double dropFromPageCache(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return 100;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  double cached = 100;
  struct stat file {};
  if (::fstat(fd, &file) == 0 && file.st_size > 0) {
    void* map = ::mmap(nullptr, size_t(file.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (map != MAP_FAILED) {
      const long page = ::sysconf(_SC_PAGESIZE);
      std::vector<unsigned char> resident(size_t((file.st_size + page - 1) / page));
      if (::mincore(map, size_t(file.st_size), resident.data()) == 0)
        cached = 100.0 * double(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; })) /
                 double(resident.size());
      ::munmap(map, size_t(file.st_size));
    }
  }
  ::close(fd);
  return cached;
}

struct Search {
  const char* name;
  std::function<void(frmSearch_CD&)> fill;
};

const Search kSearches[] = {
    {"equals CaO-Al2O3-SiO2", [](frmSearch_CD& w) { w.optEqual->setChecked(true), w.txtChemSystem->setText("SiO2-CaO-Al2O3"); }},
    {"all and only Al2O3-SiO2",
     [](frmSearch_CD& w) { w.optContainAllandOnly->setChecked(true), w.txtChemSystem->setText("SiO2-Al2O3"); }},
    {"any but nothing else CaO-Al2O3-SiO2",
     [](frmSearch_CD& w) { w.optContainAnyandNoelse->setChecked(true), w.txtChemSystem->setText("SiO2-CaO-Al2O3"); }},
    {"containing Al2O3-SiO2", [](frmSearch_CD& w) { w.txtChemSystem->setText("SiO2-Al2O3"); }},
    {"equals CaO-Al2O3-SiO2, references too",
     [](frmSearch_CD& w) {
       w.optEqual->setChecked(true), w.txtChemSystem->setText("SiO2-CaO-Al2O3"), w.chkIncludeInfo->setChecked(true);
     }},
    {"author Muan, references too",
     [](frmSearch_CD& w) { w.txtAuthorLastName->setText("Muan"), w.chkIncludeInfo->setChecked(true); }},
    {"years 1950 to 1955", [](frmSearch_CD& w) { w.txtPubYearFrom->setText("1950"), w.txtPubYearTo->setText("1955"); }},
    {"year 1960", [](frmSearch_CD& w) { w.txtPubYearTo->setText("1960"); }},
    {"language German", [](frmSearch_CD& w) { w.cmbLanguage->setCurrentText("German"); }},
    {"volume 02", [](frmSearch_CD& w) { w.cmbVolumeNo->setCurrentText("02"); }},
    {"figure 01234", [](frmSearch_CD& w) { w.txtFigNo->setText("1234"); }},
};

// The search window on the generated database with the fields of a search filled in.
frmSearch_CD& windowFilledFor(const Search& search) {
  static frmSearch_CD* w = [] {
    openConnection();
    return new frmSearch_CD;
  }();
  w->cmdClearAll_Click();
  w->chkIncludeInfo->setChecked(false);
  search.fill(*w);
  return *w;
}

// The queries of a search stepped through by SQLite with nothing done per row.
int stepThrough(const search::SearchPlan& plan) {
  QList<db::SqlFragment> queries;
  if (plan.runsCommentaries()) queries << Module_Main_CD::SearchCommentariesCommand(*plan.commentaries);
  if (plan.runsInfos()) queries << Module_Main_CD::SearchInfosCommand(*plan.infos);
  sqlite3* handle = Module_Main_CD::connection().handle();
  int rows = 0;
  for (const db::SqlFragment& query : queries) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, query.text.toUtf8().constData(), -1, &statement, nullptr);
    db::bindValues(statement, query.params);
    while (sqlite3_step(statement) == SQLITE_ROW) ++rows;
    sqlite3_finalize(statement);
  }
  return rows;
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

enum class Start { Warm, NewConnection, NewConnectionUncached };

// Opens the connection afresh for a first search; returns the percentage
// of the file in the page cache when the start drops it, else -1.
double begin(Start start) {
  if (start == Start::Warm) return -1;
  Module_Main_CD::gDBConnection.reset();
  const double cached = start == Start::NewConnectionUncached ? dropFromPageCache(databasePath()) : -1;
  openConnection();
  return cached;
}

// Each iteration times SQLite alone on the search's queries, then the
// search: its plan (the typed system put into canonical order, conditions
// built) and the listing of its rows, each from the same start.
void searchBesideSqlite(benchmark::State& state, Start start) {
  const Search& search = kSearches[state.range(0)];
  frmSearch_CD& w = windowFilledFor(search);
  double sqlite = 0, planning = 0, listing = 0, cached = -1;
  int queried = 0, listed = 0;
  for (auto _ : state) {
    search::SearchPlan plan = search::planSearch(w.criteria());
    w.ClearResultLists();
    cached = std::max(cached, begin(start));
    sqlite += millisecondsOf([&] { queried = stepThrough(plan); });
    cached = std::max(cached, begin(start));
    const double planned = millisecondsOf([&] { plan = search::planSearch(w.criteria()); });
    const double rows = millisecondsOf([&] { listed = w.loadResults(plan); });
    planning += planned;
    listing += rows;
    state.SetIterationTime((planned + rows) / 1000);
  }
  state.SetLabel(search.name);
  const double n = double(state.iterations());
  state.counters["plan_ms"] = planning / n;
  state.counters["rows_ms"] = listing / n;
  state.counters["sqlite_ms"] = sqlite / n;
  state.counters["ratio"] = listing / sqlite;
  state.counters["queried"] = queried;
  state.counters["listed"] = listed;
  if (cached >= 0) state.counters["cached_pct"] = cached;
}

// What the starts and counters mean, in the run's printed context.
const bool kOutputExplained = [] {
  benchmark::AddCustomContext("warm", "a repeated search on the open connection");
  benchmark::AddCustomContext("first", "the first search on a newly opened connection, the file in the page cache");
  benchmark::AddCustomContext("first_uncached",
                              "the first search after the file was dropped from the page cache (cached_pct stayed)");
  benchmark::AddCustomContext("time", "plan_ms (system sorted, conditions built) + rows_ms (queries run, rows listed)");
  benchmark::AddCustomContext("ratio", "rows_ms over sqlite_ms, SQLite alone stepping the same queries");
  return true;
}();

constexpr int kLastSearch = int(std::size(kSearches)) - 1;

BENCHMARK_CAPTURE(searchBesideSqlite, warm, Start::Warm)
    ->DenseRange(0, kLastSearch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchBesideSqlite, first, Start::NewConnection)
    ->DenseRange(0, kLastSearch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchBesideSqlite, first_uncached, Start::NewConnectionUncached)
    ->DenseRange(0, kLastSearch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
