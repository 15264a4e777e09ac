#pragma once
// The data a selection of the text control hands on, to the clipboard, to
// the primary selection of an X display and to a drag: its plain text and
// its HTML, the parts of its paragraphs joined (ParagraphParts.h). Made
// when a program asks for them, since a selection may be the whole text
// and a primary selection is set at every selection the mouse makes.

#include <QFont>
#include <QMimeData>
#include <QTextDocumentFragment>

namespace richtext {

class SelectionData : public QMimeData {
public:
  SelectionData(const QTextDocumentFragment& selection, const QFont& font);
  QStringList formats() const override;

protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
  void make() const;

  mutable QTextDocumentFragment selection_; // until the data are made
  QFont font_;
};

} // namespace richtext
