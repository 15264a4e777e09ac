#pragma once
// The text a rich-text control shows, as it stands: the control's
// document() would first read the rest of a text it is reading, which the
// view shows a step at a time. Whether the view shows the whole text, and
// where it shows the caret or a position. Shared by the tests and
// benchmarks of long texts.

#include "platform/richtext/TXTextControl.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRect>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace testsupport {

inline const QGraphicsTextItem& shownTextItem(const richtext::TXTextControl& control) {
  return *qgraphicsitem_cast<const QGraphicsTextItem*>(control.scene()->items().constFirst());
}

inline const QTextDocument& shownDocument(const richtext::TXTextControl& control) {
  return *shownTextItem(control).document();
}

// Every paragraph shown, and the last laid out.
inline bool wholeTextLaidOut(const QTextDocument& shown) {
  if (shown.pageSize().isNull() || shown.lastBlock().layout()->lineCount() == 0) return false;
  for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
    if (!block.isVisible()) return false;
  return true;
}

// Where a caret at a position of the text shown shows in the control's
// viewport: its line, a pixel wide; empty while its paragraph is not laid
// out.
inline QRect positionInView(const richtext::TXTextControl& control, int position) {
  const QGraphicsTextItem& item = shownTextItem(control);
  const QTextBlock block = item.document()->findBlock(position);
  const QTextLayout* layout = block.layout();
  if (!block.isVisible() || !layout || layout->lineCount() == 0) return {};
  const int inBlock = position - block.position();
  const QTextLine line = layout->lineForTextPosition(inBlock);
  const QRectF shown(layout->position() + QPointF(line.cursorToX(inBlock), line.y()), QSizeF(1, line.height()));
  return control.mapFromScene(item.mapRectToScene(shown)).boundingRect();
}

// Where the caret shows.
inline QRect caretInView(const richtext::TXTextControl& control) {
  return positionInView(control, shownTextItem(control).textCursor().position());
}

} // namespace testsupport
