/*
 * Builds the diagram texts and database rows that the reader and transform tests feed to
 * DiagramModel. binaryLines gives the lines of one small binary diagram, and text joins any such
 * lines with CR LF. storeDiagrams opens the test database with a DiagramFile table and one row for
 * each diagram given. readText stores one text and reads it back through ReadFile_DB.
 */
#include "ModelFixture.h"

#include "support/DatabaseFixture.h"

namespace modeltest {

QString text(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

QStringList binaryLines() {
  return {
      QStringLiteral("\"B Cu-Ni\""),
      QStringLiteral("0,0,100,1500,0,0"),
      QStringLiteral("2,3"),
      QStringLiteral("3,1,0"),
      QStringLiteral("0,1084.87,0,0"),
      QStringLiteral("50,1300,0,0"),
      QStringLiteral("100,1455,16384,0"),
      QStringLiteral("2,2,0"),
      QStringLiteral("30,600,0,0"),
      QStringLiteral("70,600,0,0"),
      QStringLiteral("2"),
      QStringLiteral("40,1400,0,0,L"),
      QStringLiteral("10,500,60,500,\"(Cu,Ni)\""),
      QStringLiteral("0,0,100,10,2,0,50,Ni (wt%)"),
      QStringLiteral("0,0,1500,100,2,0,750,Temperature"),
      QStringLiteral("1"),
      QStringLiteral("0,0,100,1500"),
  };
}

void storeDiagrams(const QList<StoredDiagram>& diagrams) {
  datatest::openDatabase([&](db::DatabaseBuilder& b) {
    b.exec(QStringLiteral("CREATE TABLE DiagramFile (DiagramID INTEGER PRIMARY KEY, VolumeNo TEXT COLLATE NOCASE, "
                          "FigNo TEXT COLLATE NOCASE, FigOrder TEXT COLLATE NOCASE, DiagramType TEXT, DiagramText TEXT)"));
    // VolumeNo, FigNo and FigOrder compare without case, and DiagramID is left for the database to
    // fill as each row's key.
    for (const StoredDiagram& d : diagrams)
      b.execBound(QStringLiteral("INSERT INTO DiagramFile (VolumeNo, FigNo, FigOrder, DiagramType, DiagramText) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {d.volume, d.figure, d.order, d.type, d.text});
  });
}

bool readText(diagram::DiagramModel& model, const QString& text, bool overlay) {
  // The order "O" marks an overlay row and "A" a diagram row, and the same value is the key of the
  // read, so the row stored is the row read.
  const QString order = overlay ? QStringLiteral("O") : QStringLiteral("A");
  storeDiagrams({{QStringLiteral("01"), QStringLiteral("00001"), order, QStringLiteral("B"), text}});
  // ReadFile_DB fills type as an output, which the fixture does not pass on.
  QString type;
  return model.ReadFile_DB(QStringLiteral("01"), QStringLiteral("00001"), order, overlay, type);
}

} // namespace modeltest
