/*
 * Walks every fragment of every paragraph in order, merging adjacent anchor runs that share a
 * target and field mark into one field, and answers position lookups by scanning that list.
 */
#include "platform/richtext/LinkFields.h"

#include <QTextBlock>
#include <QTextDocument>

namespace richtext {

QList<LinkField> linkFields(const QTextDocument& document) {
  QList<LinkField> fields;
  // Mark of the field appended last, so two touching runs with one target but different marks stay
  // two fields.
  int lastMark = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // A skipped run leaves a gap, so the runs around it cannot merge.
      if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
      const int mark = format.intProperty(kLinkFieldProperty);
      // A run continues the previous field when it follows it directly and
      // belongs to the same field.
      if (!fields.isEmpty() && fields.last().end == fragment.position() && lastMark == mark &&
          fields.last().target == format.anchorHref()) {
        fields.last().end = fragment.position() + fragment.length();
        continue;
      }
      fields.append({int(fields.size()) + 1, fragment.position(), fragment.position() + fragment.length(),
                     format.anchorHref()});
      lastMark = mark;
    }
  }
  return fields;
}

std::optional<LinkField> linkFieldAt(const QTextDocument& document, int position) {
  // Rebuilds the whole list on each call; `end` is exclusive.
  for (const LinkField& field : linkFields(document))
    if (position >= field.start && position < field.end) return field;
  return std::nullopt;
}

} // namespace richtext
