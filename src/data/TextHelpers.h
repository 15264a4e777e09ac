#pragma once
// Small text and file tests shared by the diagram reader and the search window.

#include <QString>

namespace Module_Main_CD {

// Blanks trimmed, then one enclosing pair of double quotes removed (with the
// blanks inside it).
QString TrimQuotations(const QString& text);
// Blanks trimmed and every leading and trailing hyphen removed, with the
// blanks between them.
QString TrimHyphens(const QString& text);
// Whether one item of a hyphen-separated list equals the item exactly.
bool StringExisted(const QString& list, const QString& item);
// True only for an existing file (not a folder).
bool FileExists(const QString& path);

} // namespace Module_Main_CD
