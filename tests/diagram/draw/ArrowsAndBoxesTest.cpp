#include "DrawingFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using drawtest::argsOf;
using drawtest::detailsOf;
using drawtest::Drawing;

namespace {

using enum diagram::OutputTarget;

// Arrowheads on a box of 100 pixels a unit, so the polygon's pixels give the
// vertices to a hundredth.
class Arrowhead : public testing::Test {
protected:
  Arrowhead() {
    box->resize(600, 400);
    box->Scale(0, 0, 6, 4);
    box->setCallLog(&log);
  }
  QList<QList<double>> vertices() const {
    QList<QList<double>> out;
    for (const auto& p : argsOf(log, QStringLiteral("Polygon")))
      for (int k = 0; k < p.size(); k += 2) out.append({p[k] / 100, p[k + 1] / 100});
    return out;
  }

  Drawing d;
  std::unique_ptr<surface::PictureBox> box = std::make_unique<surface::PictureBox>();
  gdi::CallLog log;
};

} // namespace

TEST_F(Arrowhead, SweptBackHeadAlongAndAcrossTheAxes) {
  struct Case {
    const char* name;
    float x1, y1, x2, y2;
    QList<QList<double>> vertices; // tip, corner, notch, corner
  };
  const Case cases[] = {
      {"toward larger x", 1, 0.5f, 4, 0.5f, {{1, 0.5}, {2.3333, 0.8}, {2, 0.5}, {2.3333, 0.2}}},
      {"toward smaller x", 4, 0.5f, 1, 0.5f, {{4, 0.5}, {2.6667, 0.8}, {3, 0.5}, {2.6667, 0.2}}},
      {"sloped", 0, 0, 3, 4, {{0, 0}, {0.56, 1.2467}, {0.6, 0.8}, {1.04, 0.8867}}},
      {"downwards", 2, 1, 2, 3, {{2, 1}, {2.3, 2.3333}, {2, 2}, {1.7, 2.3333}}},
      {"upwards", 2, 3, 2, 1, {{2, 3}, {2.3, 1.6667}, {2, 2}, {1.7, 1.6667}}},
      {"two identical points: toward larger x", 1, 1, 1, 1, {{1, 1}, {2.3333, 1.3}, {2, 1}, {2.3333, 0.7}}},
  };
  for (const Case& c : cases) {
    log.clear();
    d.drawPartialArrow(box.get(), 0, 1, c.x1, c.y1, c.x2, c.y2, 1, 0.3f, Screen, 0, 2, 0);
    drawtest::expectNear(vertices(), c.vertices, 0.006);
    EXPECT_EQ(detailsOf(log, QStringLiteral("SelectObject")).mid(0, 2),
              (QStringList{"pen style=&H0 width=1 color=&H0", "brush color=&H0"}))
        << c.name;
    EXPECT_EQ(log.named(QStringLiteral("DeleteObject")).size(), 2) << c.name;
  }
  EXPECT_EQ(d.arrowPoints[2], (gdi::POINT{200, 100})) << "the last head's pixels stay";
}

TEST_F(Arrowhead, OutlineColoursAndDiagramValues) {
  // The outline: four strokes in the box's own colour, no polygon, the pen and brush still made.
  d.drawWMFArrow(box.get(), 0, 2, 1, 0.5, 4, 0.5, 1, 0.3f, Screen, 1, 1, 2);
  EXPECT_TRUE(log.named(QStringLiteral("Polygon")).isEmpty());
  drawtest::expectNear(argsOf(log, QStringLiteral("Line")),
                       {{1, 0.5, 2.3333, 0.8}, {2.3333, 0.8, 2, 0.5}, {2, 0.5, 2.3333, 0.2}, {2.3333, 0.2, 1, 0.5}},
                       0.001);
  EXPECT_EQ(detailsOf(log, QStringLiteral("SelectObject")).mid(0, 2),
            (QStringList{"pen style=&H0 width=2 color=&HFF00", "brush color=&HFF00"}));

  // Colour 3: blue on the screen, black on the metafile (with the metafile's wide pen).
  log.clear();
  d.drawWMFArrow(box.get(), 0, 2, 1, 0.5, 4, 0.5, 1, 0.3f, Screen, 0, 3, 2);
  EXPECT_EQ(detailsOf(log, QStringLiteral("SelectObject")).first(), "pen style=&H0 width=2 color=&HFF0000");
  gdi::RecordingDC wmf;
  d.drawWMFArrow(box.get(), wmf.handle(), 2, 1, 0.5, 4, 0.5, 1, 0.3f, Metafile, 1, 3, 2);
  EXPECT_EQ(detailsOf(wmf.log(), QStringLiteral("SelectObject")).first(), "pen style=&H0 width=13 color=&H0");
  EXPECT_EQ(wmf.log().named(QStringLiteral("Polygon")).size(), 1) << "the metafile head is always filled";

  // Diagram values: the screen maps with the working copy, the metafile and printer with the diagram as read.
  d.setFrame(1, 5, 3, 1);
  d.setAxes(0, 100, 0, 10);
  d.fileRightX = 50;
  d.startDrawing(Printer); // a drawing maps with the numbers of the model as it starts
  log.clear();
  d.drawWMFArrow(box.get(), 0, 1, 0, 0, 100, 0, 1, 0.3f, Screen, 0, 2, 0);
  EXPECT_EQ(vertices().first(), (QList<double>{1, 3}));
  EXPECT_EQ(vertices()[2], (QList<double>{2, 3}));
  log.clear();
  d.drawWMFArrow(box.get(), 0, 1, 50, 10, 0, 10, 1, 0.3f, Printer, 2, 2, 0);
  EXPECT_EQ(vertices().first(), (QList<double>{5, 1}));
  EXPECT_EQ(detailsOf(log, QStringLiteral("SelectObject")).first(), "pen style=&H0 width=1 color=&H0");

  // A zoomOrAPI without a drawing draws nothing on the screen and the printer.
  log.clear();
  d.drawWMFArrow(box.get(), 0, 1, 0, 0, 100, 0, 1, 0.3f, Screen, 5, 2, 0);
  EXPECT_TRUE(log.calls().isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(LabelBox, BoxesOfTheWorkingRecordsWithTheTextMargin) {
  Drawing d;
  d.setAxes(0, 100, 0, 100);
  d.setFrame(1000, 6000, 7000, 2000);
  d.setBoxes({{10, 20, 30, 40}, {50, 60, 70, 60}});
  auto printerLike = drawtest::screenCanvas();
  gdi::CallLog log;
  printerLike->setCallLog(&log);
  printerLike->setDrawWidth(2);
  const double margin = 0.1 * printerLike->TextHeight(QStringLiteral("Temperature"));
  d.drawBoxBT(printerLike.get(), printerLike.get(), 0, Printer, 2, 0, 100, 0, QStringLiteral("Temperature"));
  drawtest::expectNear(argsOf(log, QStringLiteral("Line")),
                       {{1500, 6000 + margin, 2500, 6000 + margin},
                        {2500, 6000 + margin, 2500, 5000},
                        {2500, 5000, 1500, 5000},
                        {1500, 5000, 1500, 6000 + margin},
                        // equal y values: a box one tenth of the text high
                        {3500, 4000 + margin, 4500, 4000 + margin},
                        {4500, 4000 + margin, 4500, 4000},
                        {4500, 4000, 3500, 4000},
                        {3500, 4000, 3500, 4000 + margin}},
                       0.01);
  for (const QString& detail : detailsOf(log, QStringLiteral("Line"))) EXPECT_TRUE(detail.endsWith("width=3"));
  EXPECT_EQ(printerLike->DrawWidth(), 2);

  // The metafile: converted through the reference box, with the pen the context holds.
  gdi::RecordingDC wmf;
  auto canvas = drawtest::screenCanvas();
  d.drawBoxBT(canvas.get(), printerLike.get(), wmf.handle(), Metafile, 1, 0, 100, 0, QString());
  const double canvasMargin = 0.1 * canvas->TextHeight(QString());
  drawtest::expectNear(argsOf(wmf.log(), QStringLiteral("MoveToEx")), {{112, (6000 + canvasMargin) * 0.05}}, 0.5);
  EXPECT_EQ(argsOf(wmf.log(), QStringLiteral("LineTo")).size(), 4);
  EXPECT_TRUE(wmf.log().named(QStringLiteral("SelectObject")).isEmpty());

  log.clear();
  d.drawBoxBT(printerLike.get(), printerLike.get(), 0, Screen, 0, 0, 100, 0, QString());
  d.drawBoxBT(printerLike.get(), printerLike.get(), 0, Screen, 1, 0, 100, 2, QString());
  EXPECT_TRUE(log.calls().isEmpty());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}
