#pragma once
// Diagram texts for the reader and transform tests, and a database that
// holds them in its DiagramFile table.

#include "diagram/model/DiagramModel.h"

#include <QString>
#include <QStringList>

namespace modeltest {

// Joins lines with CR LF, as the database stores diagram texts.
QString text(const QStringList& lines);

// A small binary diagram: two curves (3 and 2 points), two labels, both
// axis lines and one box.
QStringList binaryLines();

struct StoredDiagram {
  QString volume, figure, order, type, text;
};
// Opens the program's connection on a database holding these diagrams.
void storeDiagrams(const QList<StoredDiagram>& diagrams);

// Reads a text into a fresh object's read copy through the database reader.
bool readText(diagram::DiagramModel& model, const QString& text, bool overlay = false);

} // namespace modeltest
