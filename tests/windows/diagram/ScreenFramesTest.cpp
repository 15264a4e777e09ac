// The drawing of a diagram on the window's canvas and the picture its
// tools search: the same drawing of the lines alone.

#include "windows/diagram/ScreenFrames.h"

#include "platform/surface/PictureBox.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kLabelBlack = 0xFF000000, kFrameGrey = 0xFF323232, kCurveBlue = 0xFF0000FF;

class ToolsPicture : public testing::Test {
protected:
  void SetUp() override { datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb")); }
  void TearDown() override { datatest::closeConnection(); }
};

// Every demo diagram (named by its source file, volume-figure-order) drawn
// on a canvas of the window's default size: the canvas shows it whole, and
// the tools' picture of it differs from it only where the canvas has a
// label's ink (black), a tick mark (the frame's grey) or a glyph (the
// curves' blue, at a data point or in a label). Every diagram has labels;
// the binary ones have ticks on the screen, and the six figures whose data
// points are marked have their glyphs to leave out.
TEST_F(ToolsPicture, IsTheDiagramWithoutItsLabelsTicksAndGlyphs) {
  const QDir folder(testsupport::sourcePath(QStringLiteral("data/demo/diagrams")));
  const QStringList files = folder.entryList({QStringLiteral("*.PD")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    const QString name = file.chopped(3);
    SCOPED_TRACE(name.toStdString());
    const QStringList parts = name.split(QLatin1Char('-'));
    diagram::userPen_CD pen;
    QString type;
    bool overlay = false;
    ASSERT_TRUE(pen.ReadFile_DB(parts[0], parts[1], parts[2], overlay, type));
    pen.setOrgAraToTemAra();
    surface::PictureBox canvas, toolsCanvas;
    for (surface::PictureBox* box : {&canvas, &toolsCanvas}) {
      box->resize(556, 539);
      box->Scale(0, 0, 8000, 8000);
    }
    diagramwindow::drawOnCanvas(pen, canvas, 0, false);
    const QImage shown = canvas.Image();
    const QImage lines = diagramwindow::drawLinesAlone(pen, toolsCanvas, 0);
    ASSERT_EQ(lines.size(), shown.size());
    int labels = 0, ticks = 0, glyphs = 0, other = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb drawn = shown.pixel(x, y);
        if (lines.pixel(x, y) == drawn) continue;
        ++(drawn == kLabelBlack ? labels : drawn == kFrameGrey ? ticks : drawn == kCurveBlue ? glyphs : other);
      }
    EXPECT_EQ(other, 0) << "pixels of no label, tick or glyph left out";
    EXPECT_GT(labels, 0) << "the labels left out";
    EXPECT_EQ(ticks > 0, QStringLiteral("BPQ").contains(type)) << ticks << " tick pixels left out";
    const QStringList marked{"01-00101-A", "01-00102-B", "01-00107-A", "03-00301-A", "03-00302-A", "03-00308-A"};
    if (marked.contains(name)) {
      EXPECT_GT(glyphs, 0) << "the data points' glyphs left out";
    }
  }
}

} // namespace
