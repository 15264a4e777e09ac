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

// Walks the rows; `identify` reads a row's identifier from its column, and
// `keyOf` makes the row's key of it. A row whose identifier is `same` as the
// last accepted one adds nothing, whatever the filters say of it, so its
// other fields are not read.
template <class Id, class Identify, class KeyOf, class Same>
int load(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add, Id lastAccepted, const char* idName,
         Identify identify, KeyOf keyOf, Same same) {
  const Columns at(rows);
  const int idColumn = Columns::place(rows, idName);
  int count = 0;
  for (; !rows.eof() && !rows.bof(); rows.MoveNext()) {
    const Id id = identify(rows.field(idColumn));
    if (same(id, lastAccepted)) continue;
    const QString system = rows.text(at.system);
    if (!filter.accepts(system)) continue;
    add({keyOf(id), rows.text(at.volume), rows.text(at.figure), system, rows.text(at.authors), rows.text(at.years)});
    ++count;
    lastAccepted = id;
  }
  return count;
}

} // namespace

int loadCommentaryRows(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add) {
  return load(
      rows, filter, add, 0.0, "Commentary_ID",
      [](const QVariant& value) { return value.isNull() ? 0.0 : value.toDouble(); }, commentaryKey,
      std::equal_to<double>());
}

int loadInfoRows(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add) {
  return load(
      rows, filter, add, QString(), "Related_Citation_No",
      [](const QVariant& value) { return value.isNull() ? QStringLiteral("0") : db::fieldText(value); }, infoKey,
      db::sameTextKey); // as the query orders them: "R-1" and "r-1" side by side, one reference
}

} // namespace search
