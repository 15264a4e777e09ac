#include "windows/search/ResultLoading.h"

#include <functional>

namespace search {
namespace {

// The places of the fields in the query's rows, found once per walk.
struct Columns {
  explicit Columns(const db::Recordset& rows)
      : volume(place(rows, "VIVI_Volume_No")), figure(place(rows, "VIVI_Fig_No")),
        system(place(rows, "Sorted_Chemical_System")), authors(place(rows, "AuthorNames_forSearch")),
        years(place(rows, "PubYears_forSearch")) {}
  static int place(const db::Recordset& rows, const char* name) {
    for (int i = 0; i < rows.fieldCount(); ++i)
      if (rows.fieldName(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
    return -1; // reading it raises "item not found"
  }
  int volume, figure, system, authors, years;
};

QString text(const db::Recordset& rows, int column) { return db::fieldText(rows.field(column)); }

// Walks the rows; `identify` gives a row's identifier and its key. A row
// whose identifier is `same` as the last accepted one adds nothing.
template <class Id, class Identify, class Same>
int load(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add, Id lastAccepted, Identify identify,
         Same same) {
  const Columns at(rows);
  int count = 0;
  for (; !rows.eof() && !rows.bof(); rows.MoveNext()) {
    const QString system = text(rows, at.system);
    if (!filter.accepts(system)) continue;
    const auto [id, key] = identify();
    if (!same(id, lastAccepted)) {
      add({key, text(rows, at.volume), text(rows, at.figure), system, text(rows, at.authors), text(rows, at.years)});
      ++count;
    }
    lastAccepted = id;
  }
  return count;
}

} // namespace

int loadCommentaryRows(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add) {
  return load(rows, filter, add, 0.0, [&] {
    const QVariant value = rows.field(QStringLiteral("Commentary_ID"));
    const double id = value.isNull() ? 0.0 : value.toDouble();
    return std::pair{id, commentaryKey(id)};
  }, std::equal_to<double>());
}

int loadInfoRows(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add) {
  return load(rows, filter, add, QString(), [&] {
    const QVariant value = rows.field(QStringLiteral("Related_Citation_No"));
    const QString id = value.isNull() ? QStringLiteral("0") : db::fieldText(value);
    return std::pair{id, infoKey(id)};
  }, db::sameTextKey); // as the query orders them: "R-1" and "r-1" side by side, one reference
}

} // namespace search
