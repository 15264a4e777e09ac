/*
 * Runs every query the program sends through the one connection. Each function opens a
 * parameterised statement inside a trap named after itself, so a failing query is handled under
 * that name and the caller gets the default result: empty text, false, or an empty RecordsetPtr.
 * Text results come from firstText, which reads only the first row's first field. Recordset
 * results hand the open cursor to the caller. The two search commands are built as SQL fragments,
 * so callers can append their own conditions after the fixed WHERE clause.
 */
#include "data/Queries.h"

#include "data/Database.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Trap.h"

namespace Module_Main_CD {
namespace {

// Names the trap after the calling function, so log entries show which query failed.
vb::TrapSite site(const char* procedure) { return vb::TrapSite::module(QString::fromLatin1(procedure)); }

// Runs a query whose result is the text of its first row's first field.
QString firstText(const char* procedure, const QString& sql, const QVariantList& params, QString result = QString()) {
  // The result starts as the caller's default, e.g. the built-in RTF header. It is replaced only
  // when a row comes back, so a failing query also keeps the default.
  vb::trap(site(procedure), [&] {
    RecordsetPtr rs = connection().OpenRecordset(sql, params);
    if (!rs->bof() && !rs->eof()) result = db::fieldText(rs->field(0));
  });
  return result;
}

RecordsetPtr recordset(const char* procedure, const db::SqlFragment& sql) {
  RecordsetPtr rs;
  // On failure rs stays empty. Callers must test it before use, as LoadLookup_CD does.
  vb::trap(site(procedure), [&] { rs = connection().OpenRecordset(sql); });
  return rs;
}

} // namespace

db::SqlFragment SearchCommentariesCommand(const db::SqlFragment& conditions) {
  // WHERE 1=1 lets the caller's conditions start with " AND ...". They are appended as they come,
  // before the ORDER BY.
  return QStringLiteral(" SELECT c.Commentary_ID, c.VIVI_Volume_No, c.VIVI_Fig_No, "
                        " c.Sorted_Chemical_System, c.AuthorNames_forSearch, c.PubYears_forSearch"
                        " FROM Publish_Diagram_Commentary AS [c] WHERE 1=1 "
                        " ") +
         conditions + QStringLiteral(" ORDER BY [c].Commentary_ID;");
}

// Each commentary that cites a reference yields one row, labelled with volume "INFO" and an empty
// figure number. Author names and years come from the reference, and the chemical system from the
// commentary.
db::SqlFragment SearchInfosCommand(const db::SqlFragment& conditions) {
  // References first: their conditions are tested once per reference, not
  // once per citing commentary.
  return QStringLiteral(" SELECT c.Related_Citation_No, 'INFO' AS VIVI_Volume_No, '' AS VIVI_Fig_No,"
                        " c.Sorted_Chemical_System, i.AuthorNames_forSearch , i.PubYears_forSearch "
                        " FROM InfoRef [i] CROSS JOIN Publish_Diagram_Commentary  [c]  "
                        " WHERE c.Related_Citation_No = i.Related_Citation_No "
                        " ") +
         conditions + QStringLiteral(" ORDER BY c.Related_Citation_No;");
}

RecordsetPtr DB_SearchCommentaries(const db::SqlFragment& conditions) {
  return recordset("DB_SearchCommentaries", SearchCommentariesCommand(conditions));
}

RecordsetPtr DB_SearchInfos(const db::SqlFragment& conditions) {
  return recordset("DB_SearchInfos", SearchInfosCommand(conditions));
}

RecordsetPtr DB_GetLookup(long kind) {
  QString sql;
  switch (kind) {
  case LookupLanguages: sql = QStringLiteral(" SELECT [Language_ID], [Language] FROM [Language_Lookup]; "); break;
  case LookupVolumes: sql = QStringLiteral("SELECT [VIVI_Volume_No] FROM [VolNo_Lookup];"); break;
  case LookupComponents:
    // Components are ordered by sortComponent, not alphabetically by name.
    sql = QStringLiteral("SELECT [Component_ID], [Component] FROM [ChemComponent_Lookup] Order by [sortComponent];");
    break;
  default: break; // no command text: opening fails in the trap
  }
  return recordset("DB_GetLookup", db::SqlFragment(sql));
}

QString DB_GetRTFHeader() {
  // Only header row 1 is read. Without that row, or on failure, kDefaultRTFHeader is returned.
  return firstText("DB_GetRTFHeader", QStringLiteral(" SELECT HeaderText From RTFHeader WHERE HeaderID = 1; "), {},
                   kDefaultRTFHeader);
}

QString DB_GetRTFInfoRefBody(const QString& citationNo) {
  // Column names are matched without regard to case, so related_Citation_no finds
  // Related_Citation_No. A missing reference gives an empty body.
  return firstText("DB_GetRTFInfoRefBody", QStringLiteral(" SELECT Reference FROM InfoRef WHERE related_Citation_no = ?"),
                   {citationNo});
}

// The ID is bound as a number, matching the numeric Commentary_ID that the database shape check
// expects.
QString DB_GetRTFCommentaryBody(double commentaryId) {
  return firstText("DB_GetRTFCommentaryBody",
                   QStringLiteral(" SELECT Commentary FROM Publish_Diagram_Commentary WHERE  Commentary_ID = ?"),
                   {commentaryId});
}

RecordsetPtr DB_GetCommentaryPDFByCommentaryID(double commentaryId) {
  // The cursor is returned open so the caller reads the PDF bytes itself. An ID with no row gives
  // a cursor that is already at its end.
  return recordset("DB_GetCommentaryPDFByCommentaryID",
                   {QStringLiteral(" SELECT Commentary_PDFContent FROM CommentaryPDF WHERE  Commentary_ID = ?"),
                    {commentaryId}});
}

bool DB_CommentaryExists(double commentaryId) {
  // EXISTS yields 1 or 0, compared here as text. A failing query gives "" and so reads as false.
  return firstText("DB_CommentaryExists",
                   QStringLiteral(" SELECT EXISTS (SELECT 1 FROM Publish_Diagram_Commentary WHERE Commentary_ID = ?)"),
                   {commentaryId}) == QLatin1String("1");
}

bool DB_InfoRefExists(const QString& citationNo) {
  return firstText("DB_InfoRefExists",
                   QStringLiteral(" SELECT EXISTS (SELECT 1 FROM InfoRef WHERE Related_Citation_No = ?)"),
                   {citationNo}) == QLatin1String("1");
}

// The query yields 1 for content, 0 for a null, and no row for an absent ID. Both of the last two
// give false.
bool DB_CommentaryPDFExists(double commentaryId) {
  // typeof() reads a value's type from the row's header, never its bytes.
  return firstText("DB_CommentaryPDFExists",
                   QStringLiteral(" SELECT typeof(Commentary_PDFContent) <> 'null' FROM CommentaryPDF "
                                  "WHERE  Commentary_ID = ?"),
                   {commentaryId}) == QLatin1String("1");
}

// The caller reads the padded value back: "A" becomes "  A" and "12" becomes " 12". Because a
// space sorts before "1", single letters come before two-character orders.
RecordsetPtr DB_GetWorkingNoandFigOrderFromFigNo(double commentaryId, const QString& /*figNo*/) {
  // Each order right-aligned in three characters, so that they sort as
  // right-aligned text; compared without regard to case, as keys are.
  return recordset("DB_GetWorkingNoandFigOrderFromFigNo",
                   {QStringLiteral("SELECT DISTINCT substr('   ' || VIVI_Fig_Order, -3) COLLATE NOCASE as VIVI_Fig_Order "
                                   " FROM  Publish_Diagram_Commentary  "
                                   " Where Commentary_ID = ?"
                                   " ORDER BY substr('   ' || VIVI_Fig_Order, -3) COLLATE NOCASE; "),
                    {commentaryId}});
}

QString DB_GetWorkingNoFromCommentaryIDandVIVI_Fig_Order(double commentaryId, const QString& figOrder) {
  QString result;
  vb::trap(site("DB_GetWorkingNoFromCommentaryIDandVIVI_Fig_Order"), [&] {
    // "A" is sort order 1, "B" 2 ...; no order is 1.
    const int sortOrder = figOrder.isEmpty() ? 1 : vb::Asc(figOrder) - 64;
    RecordsetPtr rs = connection().OpenRecordset(
        QStringLiteral("SELECT DISTINCT VIVI_Working_Nos AS VIVI_Working_No "
                       " FROM Commentary_Working_Nos "
                       " Where Commentary_ID = ? AND SortOrder = ? ; "),
        {commentaryId, sortOrder});
    // Only the first working number is returned, even if DISTINCT leaves several.
    if (!rs->eof()) result = db::fieldText(rs->field(0));
  });
  return result;
}

// diagramType is an out parameter, set only when a row is found. Otherwise it keeps the caller's
// value and the text comes back empty.
QString DB_GetDiagramFile(const QString& volumeNo, const QString& figNo, const QString& figOrder, QString& diagramType) {
  QString result;
  vb::trap(site("DB_GetDiagramFile"), [&] {
    RecordsetPtr rs = connection().OpenRecordset(QStringLiteral(" SELECT DiagramType, DiagramText "
                                                                " From DiagramFile "
                                                                " WHERE VolumeNo = ? "
                                                                " AND FigNo = ? "
                                                                " AND FigOrder = ? "),
                                                 {volumeNo, figNo, figOrder});
    if (!rs->bof() && !rs->eof()) {
      diagramType = db::fieldText(rs->field(QStringLiteral("DiagramType")));
      result = db::fieldText(rs->field(QStringLiteral("DiagramText")));
    }
  });
  return result;
}

RecordsetPtr DB_GetFileList(const QString& volumeNo) {
  // FigNo and FigOrder are ordered as text where they are stored as text, so "10" sorts before
  // "9".
  return recordset("DB_GetFileList", {QStringLiteral(" SELECT DiagramID, FigNo, FigOrder, DiagramType "
                                                     " From DiagramFile "
                                                     " WHERE VolumeNo = ? "
                                                     " ORDER BY FigNo, FigOrder"),
                                      {volumeNo}});
}

} // namespace Module_Main_CD
