#pragma once
// Link fields: the runs of a document that carry a hyperlink. The RTF
// reader marks each field's text with its own number, so that two fields
// side by side with the same target stay two fields.

#include <QList>
#include <QString>
#include <QTextFormat>
#include <optional>

class QTextDocument;

namespace richtext {

// Character-format property holding the number of the field a run belongs to.
inline constexpr int kLinkFieldProperty = QTextFormat::UserProperty + 1;

struct LinkField {
  int id = 0;        // 1 for the first field of the document, 2 for the next ...
  int start = 0;     // document position of the first character
  int end = 0;       // position after the last character
  QString target;    // the link's target as the field gives it
};

// The link fields in document order.
QList<LinkField> linkFields(const QTextDocument& document);
// The link field holding the character at a document position.
std::optional<LinkField> linkFieldAt(const QTextDocument& document, int position);

} // namespace richtext
