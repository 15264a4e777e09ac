#pragma once
// Opening a commentary or an information reference in its commentary window:
// the window of the same tag and volume is brought forward when it is open,
// else a new one is made, given its public variables and tag, and shown. A
// row gone from the database since the search is told, and not opened.

#include <QString>

class frmCommentary_CD;

namespace search {

// The open commentary window of a tag and a volume (none for a reference), or nullptr.
frmCommentary_CD* commentaryWindowOf(const QString& tag, const QString& volume = QString());

// Tag "Commentary_" and the figure number, in the figure's volume: two
// volumes may number a figure alike, and each figure has its own window.
void callUpCommentary(double commentaryId, const QString& volume, const QString& figure);
// Tag "Info_" and the citation number.
void callUpInfoRef(const QString& citation);

} // namespace search
