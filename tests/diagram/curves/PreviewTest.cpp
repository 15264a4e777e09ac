// The search window's preview: its frames, the bare frame of each type, and
// which curves it draws.

#include "CurveFixture.h"
#include "diagram/curves/PreviewFrames.h"
#include "support/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

using curvetest::DiagramText;
using curvetest::Pen;
using diagram::PreviewFrames;

namespace {

TEST(PreviewFrames, FromTheBoxSize) {
  const auto f = diagram::previewFramesOf(1200, 1400);
  EXPECT_EQ(f.previewFrameStd.startX, 100);
  EXPECT_EQ(f.previewFrameStd.endX, 1067);
  EXPECT_EQ(f.previewFrameStd.startY, 1200);
  EXPECT_EQ(f.previewFrameStd.endY, 100);
  const auto g = diagram::previewFramesOf(3600, 4200);
  EXPECT_EQ(g.previewFrameStd.startX, 300);
  EXPECT_EQ(g.previewFrameStd.endX, 3200);
  EXPECT_EQ(g.previewFrameStd.startY, 3600);
  EXPECT_EQ(g.previewFrameStd.endY, 300);
  EXPECT_EQ(g.previewFrameTri.startX, 180);
  EXPECT_EQ(g.previewFrameTri.startY, 3500);
  EXPECT_EQ(g.previewFrameTri.endY, 700);
  EXPECT_EQ(g.previewFrameAlt.startX, 200);
  EXPECT_EQ(g.previewFrameS.endX, 3273) << "20 W / 22, rounded";
  EXPECT_EQ(g.previewFrameSpecial.startY, 3000);
}

// The triangle's frame in a box of any shape: as the box's size gives it
// where the triangle fits (the search window's design box, 2715 by 3195
// twips, and wider ones), else as large as the box's width lets it be,
// its right corner a fortieth of the width inside the box, halfway down the
// box. Its widest form, h / 0.866, stays inside the box.
TEST(PreviewFrames, TheTriangleFitsABoxOfAnyShape) {
  const struct {
    double W, H;
    float startX, startY, endY;
  } cases[] = {
      {2715, 3195, 136, 2662, 532},  // W/20, 5H/6, H/6
      {6000, 2000, 300, 1667, 333},
      {2715, 6390, 136, 4282, 2108}, // twice the design height
      {1000, 10000, 50, 5401, 4599},
  };
  for (const auto& c : cases) {
    const auto f = diagram::previewFramesOf(c.W, c.H).previewFrameTri;
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
    EXPECT_EQ(f.startX, c.startX);
    EXPECT_EQ(f.startY, c.startY);
    EXPECT_EQ(f.endY, c.endY);
    EXPECT_LE(f.startX + (f.startY - f.endY) / 0.866, c.W);
  }
}

class Preview : public testing::Test {
protected:
  void SetUp() override {
    PreviewFrames = diagram::previewFramesOf(box->ScaleWidth(), box->ScaleHeight());
    box->setCallLog(&log);
    curvetest::clearErrorLog();
  }
  void TearDown() override { box->setCallLog(nullptr); }

  // Opens the text as a diagram file for the preview; what was drawn.
  QStringList preview(const DiagramText& text) {
    const QString path = testsupport::appFolder() + QStringLiteral("/preview.PD");
    testsupport::writeFile(path, text.text().toLatin1());
    log.clear();
    pen.openfilePre(box.get(), QString(), QString(), QString(), path);
    return curvetest::summary(log);
  }
  // The frame lines drawn (Line calls), each as x1, y1, x2, y2.
  QList<QList<double>> frameLines() { return curvetest::argsOf(log, QStringLiteral("Line")); }

  Pen pen;
  std::unique_ptr<surface::PictureBox> box = curvetest::pixelBox(360, 420);
  gdi::CallLog log;
};

TEST_F(Preview, TheFrameOfEachType) {
  DiagramText t;
  t.curves = {{0, {{10, 10}, {90, 90}}}};
  for (const char* letter : {"B", "P", "Q", "S", "X"}) {
    t.title = QString::fromLatin1(letter);
    const QStringList drawn = preview(t);
    SCOPED_TRACE(letter);
    if (t.title == "X") {
      EXPECT_EQ(drawn, QStringList()) << "no diagram";
      continue;
    }
    const auto& f = t.title == "Q"   ? PreviewFrames.previewFrameAlt
                    : t.title == "S" ? PreviewFrames.previewFrameS
                                     : PreviewFrames.previewFrameStd;
    EXPECT_EQ(pen.myStartLTX, f.startX);
    EXPECT_EQ(pen.myEndLTY, f.endY);
    EXPECT_EQ(drawn.count(QStringLiteral("stroke")), t.title == "S" ? 0 : 4);
    EXPECT_TRUE(drawn.contains(QStringLiteral("line &HFF0000 x1")));
  }
  EXPECT_EQ(curvetest::callsNamed(log, QStringLiteral("Cls")).size(), 1);
}

TEST_F(Preview, TernaryFrames) {
  DiagramText t;
  t.title = QStringLiteral("T");
  t.topX = 50, t.topY = 100, t.rightY = 0;
  t.curves = {{0, {{20, 10}, {30, 20}, {40, 10}}}};
  preview(t);
  auto lines = frameLines();
  ASSERT_EQ(lines.size(), 3) << "a triangle";
  const double h = PreviewFrames.previewFrameTri.startY - PreviewFrames.previewFrameTri.endY;
  EXPECT_NEAR(lines[0][2] - lines[0][0], h / std::sin(3.14159265358979 / 3), 1e-3) << "equilateral";

  t.leftX = 4, t.rightX = 76, t.topX = 40, t.topY = 72; // a base-line window
  preview(t);
  lines = frameLines();
  ASSERT_EQ(lines.size(), 1) << "only the base";
  EXPECT_EQ(lines[0][1], lines[0][3]);

  t.leftX = 0, t.rightX = 100, t.topX = 25, t.topY = 50, t.leftY = 0; // a band along the base
  t.curves = {{0, {{20, 0}, {50, 50}}}};
  preview(t);
  EXPECT_EQ(pen.fileTopYPre, 100) << "a band from 0 to 100 is drawn as the whole height";
  const auto segment = curvetest::argsOf(log, QStringLiteral("LineTo"));
  ASSERT_EQ(segment.size(), 1);
  EXPECT_NEAR(segment[0][1], (PreviewFrames.previewFrameTri.startY + PreviewFrames.previewFrameTri.endY) / 2, 1)
      << "50 maps half way up with the changed top";
}

TEST_F(Preview, WhichCurvesItDraws) {
  struct Case {
    const char* what;
    curvetest::Curve curve;
    int16_t segments; // -1: not drawn
  };
  const Case cases[] = {
      {"a solid polyline", {0, {{10, 10}, {20, 30}, {30, 10}}}, 2},
      {"a hidden line", {8, {{10, 10}, {20, 30}, {30, 10}}}, -1},
      {"a dashed segment with an arrow", {1 + 4, {{10, 10}, {90, 10}}}, -1},
      {"an arrow on a segment that is not solid", {4, {{10, 10}, {90, 10}}}, -1},
      {"a solid segment", {0, {{10, 10}, {90, 10}}}, 1},
      {"a point", {0, {{10, 10, 0, 3}}}, -1},
      {"marked points", {1024, {{10, 10, 0, 3}, {20, 30, 0, 3}, {30, 10, 0, 3}}}, -1},
      {"points without a marker code", {1024, {{10, 10}, {20, 30}, {30, 10}}}, 2},
  };
  for (const Case& c : cases) {
    DiagramText t;
    t.curves = {c.curve};
    const QStringList drawn = preview(t).filter(QStringLiteral("line"));
    if (c.segments < 0) EXPECT_EQ(drawn, QStringList()) << c.what;
    else EXPECT_EQ(drawn, QStringList{QStringLiteral("line &HFF0000 x%1").arg(c.segments)}) << c.what;
  }
  // A curve of no points beside a segment.
  DiagramText empty;
  empty.curves = {{0, {}}, {0, {{10, 10}, {90, 10}}}};
  EXPECT_EQ(preview(empty).filter(QStringLiteral("line")), QStringList{"line &HFF0000 x1"});
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
  // Ternary tie-line curves: three points whose first code is 0 are drawn; a marker code leaves them out.
  DiagramText t;
  t.title = QStringLiteral("T");
  t.topX = 50, t.topY = 100, t.rightY = 0;
  t.curves = {{256, {{10, 10}, {20, 30}, {30, 10}}}, {256, {{10, 10, 0, 4096}, {20, 30}, {30, 10}}},
              {256 + 4096, {{10, 10}, {20, 20}}}};
  EXPECT_EQ(preview(t).filter(QStringLiteral("line")), QStringList{"line &HFF0000 x2"});
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(Preview, APictureOfTheDemoLiquidus) {
  const QString path = testsupport::sourcePath(QStringLiteral("data/demo/diagrams/01-00101-A.PD"));
  box->resize(240, 200);
  PreviewFrames = diagram::previewFramesOf(240, 200);
  pen.openfilePre(box.get(), QString(), QString(), QString(), path);
  const QImage image = box->Image();
  image.save(curvetest::pictureFolder() + QStringLiteral("/preview-01-00101-A.png"));
  int blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) blue += image.pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_GT(blue, 300);
  EXPECT_EQ(image.pixel(20, 150), qRgb(0, 0, 0)) << "the left side of the frame";
}

} // namespace
