// Every demo diagram drawn whole, as the viewer draws it: opened from the
// built demo database, drawn on the diagram window's canvas, exported into a
// metafile that wmf2svg reads, and printed on a PDF page that pdftotext
// reads. Pictures of each are left in the build folder (tests/diagrams).

#include "CurveFixture.h"
#include "data/Database.h"
#include "platform/db/Connection.h"
#include "support/DatabaseFixture.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using curvetest::Pen;

namespace {

struct Figure {
  QString volume, figure, order;
  QString name() const { return volume + '-' + figure + '-' + order; }
};

QList<Figure> demoFigures() {
  QList<Figure> figures;
  const auto rs = Module_Main_CD::gDBConnection->OpenRecordset(
      QStringLiteral("SELECT VolumeNo, FigNo, FigOrder FROM DiagramFile ORDER BY DiagramID"));
  for (; !rs->eof(); rs->MoveNext())
    figures.append({db::fieldText(rs->field(QStringLiteral("VolumeNo"))),
                    db::fieldText(rs->field(QStringLiteral("FigNo"))),
                    db::fieldText(rs->field(QStringLiteral("FigOrder")))});
  return figures;
}

// Draws the diagram the pen holds with the driver of its type letter.
void drawWhole(Pen& pen, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t mode) {
  const QString letter = pen.fileTypeCheck(pen.fileTitleTmp);
  if (letter == "B" || letter == "P") pen.drawBBDiagram(ob1, ob2, 0, 0, mmDC, mode, 0);
  else if (letter == "Q") pen.drawBBDiagram(ob1, ob2, 0, 0, mmDC, mode, 1);
  else if (letter == "T") pen.drawTTDiagram(ob1, ob2, 0, 0, mmDC, mode, 0);
  else if (letter == "S") pen.drawSSDiagram(ob1, ob2, 0, 0, mmDC, mode);
}

class DemoDrawings : public testing::Test {
protected:
  void SetUp() override {
    datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb"));
    curvetest::clearErrorLog();
  }
  void TearDown() override { datatest::closeConnection(); }

  // Opens a figure's diagram as the diagram window's load does.
  void open(Pen& pen, const Figure& f, surface::PictureBox* canvas) {
    QString type;
    pen.openSelectedDiagram(&window, &window, canvas, f.volume, f.figure, f.order, f.order, 2, type);
    curvetest::setWindowFrames(pen);
  }
  curvetest::FakeWindow window;
};

TEST_F(DemoDrawings, OnTheScreen) {
  for (const Figure& f : demoFigures()) {
    SCOPED_TRACE(f.name().toStdString());
    Pen pen;
    auto canvas = curvetest::windowCanvas(900, 700);
    open(pen, f, canvas.get());
    canvas->Cls();
    drawWhole(pen, canvas.get(), canvas.get(), 0, diagram::kScreen);
    const QImage image = canvas->Image();
    image.save(curvetest::pictureFolder() + '/' + f.name() + QStringLiteral(".png"));
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(DemoDrawings, IntoAMetafile) {
  for (const Figure& f : demoFigures()) {
    SCOPED_TRACE(f.name().toStdString());
    Pen pen;
    auto canvas = curvetest::windowCanvas(900, 700);
    open(pen, f, canvas.get());
    canvas->Scale(0, 0, 80000, 80000);
    const QString path = curvetest::pictureFolder() + '/' + f.name() + QStringLiteral(".wmf");
    const gdi::HDC dc = pen.createWMFObject(path, canvas.get());
    ASSERT_NE(dc, 0);
    drawWhole(pen, canvas.get(), canvas.get(), dc, diagram::kMetafile);
    pen.deleteWMFObject(dc);
    wmftest::expectHeaderMatchesRecords(wmftest::read(path));
    const QByteArray svg = wmftest::toSvg(path);
    ASSERT_FALSE(svg.isEmpty());
    testsupport::writeFile(curvetest::pictureFolder() + '/' + f.name() + QStringLiteral(".svg"), svg);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(DemoDrawings, OnAPrintedPage) {
  for (const Figure& f : demoFigures()) {
    SCOPED_TRACE(f.name().toStdString());
    Pen pen;
    auto canvas = curvetest::windowCanvas(900, 700);
    open(pen, f, canvas.get());
    const QString pdf = curvetest::pictureFolder() + '/' + f.name() + QStringLiteral(".pdf");
    auto printer = testsupport::pdfPrinter(pdf);
    printer->Scale(0, 0, 10000, 13000);
    drawWhole(pen, printer.get(), printer.get(), 0, diagram::kPrinter);
    printer->EndDoc();
    const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Figure: ") + f.figure)) << text.toStdString();
    testsupport::runProgram(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                             QStringLiteral("-singlefile"), pdf,
                             curvetest::pictureFolder() + '/' + f.name() + QStringLiteral("-printed")});
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

} // namespace
