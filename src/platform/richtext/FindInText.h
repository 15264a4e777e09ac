#pragma once
// Finding a text in a document as the control hands its text on: the parts
// of each paragraph joined (see ParagraphParts.h), a paragraph break and a
// line break as a line break, a no-break space as a blank. The document is
// read a paragraph, or a part of one, at a time and never copied whole, so
// that a find in a text of megabytes needs no more memory than the longest
// paragraph it reads.

#include <QString>
#include <optional>

class QTextDocument;

namespace richtext {

// The position in the text of the first occurrence of `text` that begins
// at or after the position `from` of the text, if any.
std::optional<int> findInText(const QTextDocument& document, const QString& text, int from,
                              Qt::CaseSensitivity sensitivity);

} // namespace richtext
