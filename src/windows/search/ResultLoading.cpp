#include "windows/search/ResultLoading.h"

namespace search {
namespace {

QString text(const db::Recordset& rows, const QString& field) { return db::fieldText(rows.field(field)); }

// The cells of the current row behind its key.
ResultRow cellsOf(const db::Recordset& rows, const QString& key) {
  return {key,
          text(rows, QStringLiteral("VIVI_Volume_No")),
          text(rows, QStringLiteral("VIVI_Fig_No")),
          text(rows, QStringLiteral("Sorted_Chemical_System")),
          text(rows, QStringLiteral("AuthorNames_forSearch")),
          text(rows, QStringLiteral("PubYears_forSearch"))};
}

// Walks the rows; `identify` gives a row's identifier and its key. A row
// equal to the last accepted one adds nothing.
template <class Id, class Identify>
int load(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add, Id lastAccepted, Identify identify) {
  int count = 0;
  for (; !rows.eof() && !rows.bof(); rows.MoveNext()) {
    if (!filter.accepts(text(rows, QStringLiteral("Sorted_Chemical_System")))) continue;
    const auto [id, key] = identify();
    if (id != lastAccepted) {
      add(cellsOf(rows, key));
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
  });
}

int loadInfoRows(db::Recordset& rows, const RowFilter& filter, const AddResultRow& add) {
  return load(rows, filter, add, QString(), [&] {
    const QVariant value = rows.field(QStringLiteral("Related_Citation_No"));
    const QString id = value.isNull() ? QStringLiteral("0") : db::fieldText(value);
    return std::pair{id, infoKey(id)};
  });
}

} // namespace search
