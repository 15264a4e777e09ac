#pragma once
// The rows of the search window's two lists as texts: the keys that tell a
// figure (commentary) from an information reference, and the rows of a
// figure's diagram list.

#include <QString>
#include <QVariant>

namespace search {

// A row of the result list: key, volume (item text), then the sub-items.
struct ResultRow {
  QString key;
  QString volume;
  QString figNo;
  QString system;
  QString authors;
  QString years;
};

// "KEY_" and the commentary number (a whole number without a point).
QString commentaryKey(double commentaryId);
// "KEY_Info_" and the citation number.
QString infoKey(const QString& citationNo);
bool isInfoKey(const QString& key);
// The number of a commentary row: the key from its fifth character on.
double commentaryNumberOfKey(const QString& key);
// The citation of an information row: the key without "KEY_Info_".
QString citationOfKey(const QString& key);

// A row of a figure's diagram list.
struct DiagramRow {
  QString key;          // "KEY_" and the running number from 1
  QString text;         // figure number, "-" and the order (the figure alone without an order)
  QString commentaryId; // the hidden sub-items
  QString figNo;
  QString figOrder;
  QString volume;
};

// A stored order as the list shows it: Null as empty, trimmed, pairs of
// blanks removed, trimmed again.
QString cleanFigOrder(const QVariant& stored);
DiagramRow diagramRow(int number, double commentaryId, const QString& figNo, const QString& figOrder,
                      const QString& volume);

} // namespace search
