#pragma once
// A paragraph too long for the view to lay out at once is shown as parts,
// paragraphs of some pages each (see ParagraphCutter.h). The paragraph
// break between two parts stands for the blank it took the place of (so
// that every position in the text stays where it was): its character
// format carries a mark. Whatever hands the text on (saving, copying,
// finding) joins the parts back into the one paragraph.

#include <QTextFormat>
#include <climits>
#include <memory>

class QString;
class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace richtext {

// Character-format property of a paragraph break that stands for a blank.
inline constexpr int kJoinsPartsProperty = QTextFormat::UserProperty + 2;

// Whether the paragraph goes on from the one before it, as a part of it.
bool continuesParagraph(const QTextBlock& block);

// Whether a paragraph break that stands for a blank lies between two
// document positions.
bool hasParts(const QTextDocument& document, int from = 0, int to = INT_MAX);

// Joins the parts of each paragraph back into one, with the formats of the
// whole paragraph; or only the part after `first` into it.
void joinParts(QTextDocument& document);
void joinNextPart(QTextCursor& cursor, const QTextBlock& first);
std::unique_ptr<QTextDocument> joinedCopy(const QTextDocument& document);

// Puts the blanks back into a text of the document (its plain or its
// selected text) that begins at position `from`.
void joinParts(QString& text, const QTextDocument& document, int from);

} // namespace richtext
