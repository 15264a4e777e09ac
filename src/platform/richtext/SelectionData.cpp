/*
 * A mime-data object that keeps the selected fragment and turns it into plain text and HTML only
 * on the first retrieveData(). formats() announces both types beforehand, and make() clears the
 * fragment afterwards, so the conversion runs once.
 */
#include "platform/richtext/SelectionData.h"

#include "platform/richtext/ClampedSpacing.h"
#include "platform/richtext/ParagraphParts.h"

#include <QTextDocument>

namespace richtext {

SelectionData::SelectionData(const QTextDocumentFragment& selection, const QFont& font)
    : selection_(selection), font_(font) {}

QStringList SelectionData::formats() const {
  // With an empty fragment, the formats are only those already stored in QMimeData.
  if (selection_.isEmpty()) return QMimeData::formats();
  return {QStringLiteral("text/plain"), QStringLiteral("text/html")};
}

QVariant SelectionData::retrieveData(const QString& mimeType, QMetaType type) const {
  make();
  return QMimeData::retrieveData(mimeType, type);
}

void SelectionData::make() const {
  if (selection_.isEmpty()) return;
  const std::unique_ptr<QTextDocument> copy = joinedCopy(selection_, font_);
  restoreOwnSpacing(*copy);
  const QTextDocumentFragment joined(copy.get());
  // Clearing the fragment makes every later make() return at once.
  selection_ = QTextDocumentFragment();
  // retrieveData is const, and storing the made data needs the non-const setters.
  auto* self = const_cast<SelectionData*>(this);
  self->setText(joined.toPlainText());
  self->setHtml(joined.toHtml());
}

} // namespace richtext
