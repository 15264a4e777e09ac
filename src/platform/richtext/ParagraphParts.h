#pragma once
// A paragraph too long for the view to lay out at once is shown as parts,
// paragraphs of some pages each (see ParagraphCutter.h). The paragraph
// break between two parts stands for the blank it took the place of, or,
// where the parts meet between two characters (a line that ends without a
// blank), for nothing: positions of the text, those the control's callers
// see, are the document's less the breaks of that second kind before
// them. The break's character format says what it stands for. Whatever
// hands the text on (saving, copying, finding) joins the parts back into
// the one paragraph.

#include <QTextFormat>
#include <climits>
#include <memory>

class QFont;
class QString;
class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTextDocumentFragment;

namespace richtext {

// Character-format property of a paragraph break between two parts: what
// it stands for (PartBreak).
inline constexpr int kPartBreakProperty = QTextFormat::UserProperty + 2;
enum class PartBreak { None = 0, Blank = 1, Between = 2 };

// What the paragraph break before a paragraph stands for; None unless it
// goes on from the one before it, as a part of it.
PartBreak partBreakBefore(const QTextBlock& block);
bool continuesParagraph(const QTextBlock& block);
void setPartBreak(QTextCharFormat& format, PartBreak kind);

// Whether a paragraph break between two parts lies between two document
// positions.
bool hasParts(const QTextDocument& document, int from = 0, int to = INT_MAX);

// Joins the parts of each paragraph back into one, with the formats of the
// whole paragraph; or only the part after `first` into it.
void joinParts(QTextDocument& document);
void joinNextPart(QTextCursor& cursor, const QTextBlock& first);
std::unique_ptr<QTextDocument> joinedCopy(const QTextDocument& document);
// A document of a piece of one (a selection, a stretch of its text), in
// the document's default font.
std::unique_ptr<QTextDocument> joinedCopy(const QTextDocumentFragment& piece, const QFont& font);

// A text of the document (its plain or its selected text) that begins at
// position `from`, with the parts of its paragraphs joined.
QString joinedText(const QString& text, const QTextDocument& document, int from);

// A position of the document as a position of the text, and back: the
// position of the text's character there (of a break that stands for
// nothing, the character after it).
int textPosition(const QTextDocument& document, int position);
int documentPosition(const QTextDocument& document, int textPosition);

} // namespace richtext
