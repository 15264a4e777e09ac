#include "data/DatabaseShape.h"

#include <QStringList>
#include <initializer_list>

namespace Module_Main_CD {
namespace {

// What a column's queries compare its values with: a number, a text, or
// nothing (a column only read and shown).
enum class Kind { Any, Number, Text };

struct Column {
  const char* name;
  Kind kind;
};

struct Table {
  const char* name;
  std::initializer_list<Column> columns;
};

constexpr Kind N = Kind::Number, T = Kind::Text, A = Kind::Any;

const std::initializer_list<Column> kComponentLookup = {
    {"Component_ID", N}, {"Component", T}, {"sortComponent", A}, {"SortKey1", N},
    {"SortKey3_1", N},   {"SortKey3_2", N}, {"SortKey3_3", N}};

// The tables and columns the queries name (the work tables of the
// chemical-system sort are the connection's own).
const Table kTables[] = {
    {"Publish_Diagram_Commentary",
     {{"Commentary_ID", N}, {"VIVI_Volume_No", T}, {"VIVI_Fig_No", T}, {"VIVI_Fig_Order", T},
      {"Sorted_Chemical_System", T}, {"AuthorNames_forSearch", T}, {"FootNoteAuthorNames_forSearch", T},
      {"PubYears_forSearch", T}, {"Language_Id", N}, {"Related_Citation_No", T}, {"Commentary", A}}},
    {"InfoRef", {{"Related_Citation_No", T}, {"AuthorNames_forSearch", T}, {"PubYears_forSearch", T}, {"Reference", A}}},
    {"CommentaryPDF", {{"Commentary_ID", N}, {"Commentary_PDFContent", A}}},
    {"Commentary_Working_Nos", {{"Commentary_ID", N}, {"VIVI_Working_Nos", A}, {"SortOrder", N}}},
    {"RTFHeader", {{"HeaderID", N}, {"HeaderText", A}}},
    {"DiagramFile",
     {{"DiagramID", A}, {"VolumeNo", T}, {"FigNo", T}, {"FigOrder", T}, {"DiagramType", A}, {"DiagramText", A}}},
    {"Language_Lookup", {{"Language_ID", N}, {"Language", A}}},
    {"VolNo_Lookup", {{"VIVI_Volume_No", T}}},
    {"ChemComponent_Lookup", kComponentLookup},
    {"Specific_ChemComponent_Lookup", kComponentLookup},
};

QString quoted(const char* name) { return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"'); }

// What a value of the kind typeof() names is, told to the user.
QString kindText(const QString& type) {
  if (type == QLatin1String("blob")) return QStringLiteral("bytes");
  if (type == QLatin1String("text")) return QStringLiteral("text");
  return QStringLiteral("a number");
}

bool fits(const QString& type, Kind kind) {
  switch (kind) {
  case Kind::Number: return type != QLatin1String("text") && type != QLatin1String("blob");
  case Kind::Text: return type == QLatin1String("text") || type == QLatin1String("null");
  case Kind::Any: break;
  }
  return true;
}

// Why a table lacks a column, or a column of its first row holds a value
// of another kind than its queries compare; empty when neither.
QString misshapen(db::Connection& connection, const Table& table) {
  QStringList names;
  for (auto rs = connection.OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?)"),
                                          {QLatin1String(table.name)});
       !rs->eof(); rs->MoveNext())
    names << rs->text(0);
  if (names.isEmpty()) return QStringLiteral("it has no table ") + quoted(table.name);
  QStringList types;
  for (const Column& column : table.columns) {
    if (!names.contains(QLatin1String(column.name), Qt::CaseInsensitive))
      return QStringLiteral("its table %1 has no column %2").arg(quoted(table.name), quoted(column.name));
    types << QStringLiteral("typeof([%1])").arg(QLatin1String(column.name));
  }
  const auto first = connection.OpenRecordset(QStringLiteral("SELECT ") + types.join(QStringLiteral(", ")) +
                                              QStringLiteral(" FROM [%1] LIMIT 1").arg(QLatin1String(table.name)));
  if (first->eof()) return QString();
  int i = 0;
  for (const Column& column : table.columns) {
    const QString type = first->text(i++);
    if (!fits(type, column.kind))
      return QStringLiteral("its column \"%1.%2\" holds %3 where %4 is read")
          .arg(QLatin1String(table.name), QLatin1String(column.name), kindText(type),
               column.kind == Kind::Text ? QStringLiteral("text") : QStringLiteral("a number"));
  }
  return QString();
}

} // namespace

QString notAVeduzDatabase(db::Connection& connection) {
  for (const Table& table : kTables) {
    const QString why = misshapen(connection, table);
    if (!why.isEmpty()) return why;
  }
  return QString();
}

} // namespace Module_Main_CD
