#pragma once
// The PDF road of a commentary: its stored document is written to the
// user's PDF folder and opened with the desktop's viewer for PDF documents.
//
// The PDF folder is "QOR_PDF" in the user's runtime folder
// ($XDG_RUNTIME_DIR), or, where there is none, "QOR_PDF-" and the user's
// number in the temporary folder that all users share. It is the user's
// own: made with owner-only permissions, refused when it is a link or
// belongs to someone else. Only files directly in it are ever deleted, and
// the figure number is made a plain file name there.

#include <QByteArray>
#include <QString>
#include <optional>

namespace search {

// The user's PDF folder, made when missing; "" after a reported failure.
QString GetUserTempFolder();

// Deletes every file in the folder, read-only ones included; a file that
// cannot be deleted (still open in the viewer) is skipped. Sub-folders and
// what links point to are left alone.
void PurgePDFTempFolder(const QString& folder);

// The file name of a figure's PDF: the figure number with every path
// separator and every ".." made "_", and ".pdf".
QString pdfFileName(const QString& figure);

// The commentary's stored PDF document; none without a row or with Null.
std::optional<QByteArray> storedPdfDocument(double commentaryId);

// Empties the PDF folder, writes the commentary's stored document there
// (over a file of the figure's name that could not be deleted) and opens
// it: only a document written now is opened. No stored document: nothing
// happens. A file the desktop cannot open is reported by name. Errors (a
// document that cannot be written whole among them) are left to the
// caller's trap.
void OpenCommentaryPDF(double commentaryId, const QString& figure);

} // namespace search
