#pragma once
// Opening a commentary or an information reference in its commentary window:
// the window of the same tag is brought forward when it is open, else a new
// one is made, given its public variables and tag, and shown.

#include <QString>

class frmCommentary_CD;

namespace search {

// The open commentary window of a tag, or nullptr.
frmCommentary_CD* commentaryWindowOf(const QString& tag);

// Tag "Commentary_" and the figure number: two commentaries of one figure
// number share a window.
void callUpCommentary(double commentaryId, const QString& figure);
// Tag "Info_" and the citation number.
void callUpInfoRef(const QString& citation);

} // namespace search
