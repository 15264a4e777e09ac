/*
 * Lists the demo database's diagrams and opens a chosen one into a pen. The fixture opens a copy
 * of the demo database and clears the error log before each test, then closes the connection
 * afterwards. demoFigures reads through that open connection, so it works only between SetUp and
 * TearDown.
 */
#include "DemoFigures.h"

#include "data/Database.h"
#include "platform/db/Connection.h"
#include "support/DatabaseFixture.h"

namespace curvetest {

QList<Figure> demoFigures() {
  QList<Figure> figures;
  // Ordering by DiagramID yields the figures in the table's order, and each row's three text
  // fields become one Figure.
  const auto rs = Module_Main_CD::gDBConnection->OpenRecordset(
      QStringLiteral("SELECT VolumeNo, FigNo, FigOrder FROM DiagramFile ORDER BY DiagramID"));
  for (; !rs->eof(); rs->MoveNext())
    figures.append({db::fieldText(rs->field(QStringLiteral("VolumeNo"))),
                    db::fieldText(rs->field(QStringLiteral("FigNo"))),
                    db::fieldText(rs->field(QStringLiteral("FigOrder")))});
  return figures;
}

void openFigure(Pen& pen, FakeWindow& window, const Figure& f, surface::PictureBox* canvas, const QString& file) {
  QString type;
  // A null optional makes the pen load from the database; a path makes it read that ".PD" file
  // instead.
  pen.openSelectedDiagram(&window, &window, canvas, f.volume, f.figure, f.order, f.order, 2, type,
                          file.isEmpty() ? std::nullopt : std::optional<QString>(file));
  // The window frames are stored after the diagram is opened, so that later drawing code finds
  // them set.
  setWindowFrames(pen);
}

void DemoDatabaseTest::SetUp() {
  // The tests work on a copy, so the built database file itself is not what they open.
  datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb"));
  clearErrorLog();
}

void DemoDatabaseTest::TearDown() { datatest::closeConnection(); }

} // namespace curvetest
