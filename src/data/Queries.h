#pragma once
// Every query the windows run. Keys and conditions travel as bound values;
// each function traps its own errors (message box and log entry) and then
// returns its default: no recordset, or the text it held.

#include "platform/db/Connection.h"
#include "platform/db/SqlFragment.h"

#include <QString>
#include <memory>

namespace Module_Main_CD {

using RecordsetPtr = std::unique_ptr<db::Recordset>;

// The RTF header used when the database holds none.
inline const QString kDefaultRTFHeader = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033");

// Lookup kinds of DB_GetLookup.
enum LookupKind { LookupLanguages = 0, LookupVolumes = 1, LookupComponents = 2 };

// The command texts of the two searches below.
db::SqlFragment SearchCommentariesCommand(const db::SqlFragment& conditions);
db::SqlFragment SearchInfosCommand(const db::SqlFragment& conditions);
// Commentaries matching the conditions (fragments each beginning with " AND "),
// ordered by Commentary_ID.
RecordsetPtr DB_SearchCommentaries(const db::SqlFragment& conditions);
// Information references with the chemical system of each commentary that
// cites them, ordered by Related_Citation_No.
RecordsetPtr DB_SearchInfos(const db::SqlFragment& conditions);
RecordsetPtr DB_GetLookup(long kind);
QString DB_GetRTFHeader();
QString DB_GetRTFInfoRefBody(const QString& citationNo);
QString DB_GetRTFCommentaryBody(double commentaryId);
RecordsetPtr DB_GetCommentaryPDFByCommentaryID(double commentaryId);
// Whether the database holds the commentary, or the information reference:
// a row the search listed is gone when the database changed since.
bool DB_CommentaryExists(double commentaryId);
bool DB_InfoRefExists(const QString& citationNo);
// Whether the commentary's first PDF row holds a document (not Null),
// asked without reading the document.
bool DB_CommentaryPDFExists(double commentaryId);
// The distinct figure orders of a commentary, each right-aligned in three
// characters and sorted on that form. The figure number is not used.
RecordsetPtr DB_GetWorkingNoandFigOrderFromFigNo(double commentaryId, const QString& figNo);
QString DB_GetWorkingNoFromCommentaryIDandVIVI_Fig_Order(double commentaryId, const QString& figOrder);
// The diagram text of one figure order; `diagramType` receives its type and
// is left as it was when no row exists.
QString DB_GetDiagramFile(const QString& volumeNo, const QString& figNo, const QString& figOrder,
                          QString& diagramType);
RecordsetPtr DB_GetFileList(const QString& volumeNo);

} // namespace Module_Main_CD
