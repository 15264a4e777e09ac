// Curve attributes: the normalisation of the codes, whether a curve carries
// any, where a number label starts, and the pieces, gaps, arrowheads and
// labels drawn along the samples.

#include "CurveFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using curvetest::CurveArrays;
using curvetest::Pen;

namespace {

using enum diagram::OutputTarget;

// marks: the point-marks bit, which also sets the walker's marks flag.
QList<float> corrected(const QList<float>& codes, int16_t table, bool marks) {
  CurveArrays arrays(QList<curvetest::Curve>{curvetest::Curve{}});
  arrays.A.ReDim(1, 1, 1, int(codes.size()));
  for (int k = 1; k <= codes.size(); ++k) arrays.A(1, k) = codes[k - 1];
  Pen p;
  p.correctAttriDAV(Screen, table, 1, int(codes.size()), arrays.A, marks, marks);
  QList<float> out;
  for (int k = 1; k <= codes.size(); ++k) out << arrays.A(1, k);
  return out;
}

TEST(AttributeCodes, Normalisation) {
  struct Case {
    QList<float> codes;
    int16_t table;
    bool marks;
    QList<float> after;
  };
  const Case cases[] = {
      {{8, 0}, 0, false, {8, 32}},       {{0, 8}, 0, false, {0, 0}},          {{0, 32}, 0, false, {0, 0}},
      {{16384, 0}, 0, false, {16384, 0}}, {{16384, 0}, 1, false, {16384, 0}}, {{8, 4, 0}, 0, false, {8, 32, 0}},
      {{8, 0}, 0, true, {8, 0}},         {{16, 5, 3}, 0, false, {16, 32, 0}}, {{3, 5, 9}, 0, true, {3, 5, 9}},
      {{1, 3, 6}, 0, false, {0, 0, 0}},  {{64, 512}, 0, false, {64, 0}},     {{64, 512}, 1, false, {64, 512}},
      // A code of no kind stays only where a marker pass draws it.
      {{0, 32768, 0}, 1, false, {0, 0, 0}}, {{0, 32768, 0}, 1, true, {0, 32768, 0}},
      {{2048, 0}, 0, false, {0, 0}},        {{4096, 0}, 1, false, {4096, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(corrected(c.codes, c.table, c.marks), c.after)
        << "table " << c.table << (c.marks ? " with marks" : "") << " from " << c.codes.first();
}

TEST(AttributeCodes, ACurveCarriesAttributes) {
  struct Case {
    QList<float> codes;
    bool found;
  };
  const Case cases[] = {{{0, 0, 0}, false}, {{0, 32, 0}, false}, {{0, 8, 0}, true}, {{8, 32, 0}, true},
                        {{0, 0, 64}, true}};
  Pen p;
  for (const Case& c : cases) {
    CurveArrays arrays({{0, {{0, 0, 0, c.codes[0]}, {0, 0, 0, c.codes[1]}, {0, 0, 0, c.codes[2]}}}});
    EXPECT_EQ(p.findAttributeP(Screen, 1, 3, arrays.A, 0), c.found) << c.codes[1];
  }
}

TEST(AttributeCodes, WhereANumberLabelStarts) {
  auto box = curvetest::pixelBox();
  Pen p;
  const double W = box->TextWidth(QStringLiteral("1600"));
  float x = 0, y = 0;
  p.getTLabelPosition(box.get(), 10, 20, float(10 + W), 20, x, y, QStringLiteral("1600"));
  EXPECT_FLOAT_EQ(x, 10) << "a gap of exactly the text's width starts it on the first point";
  EXPECT_FLOAT_EQ(y, 20);
  p.getTLabelPosition(box.get(), 10, 20, 10, 20, x, y, QStringLiteral("1600"));
  EXPECT_FLOAT_EQ(x, float(10 + W / 2));
  p.getTLabelPosition(box.get(), 0, 0, 60, 80, x, y, QStringLiteral("1600"));
  EXPECT_NEAR(x, 0.6 * (100 - W) / 2, 1e-4) << "centred along a sloped gap";
  EXPECT_NEAR(y, 0.8 * (100 - W) / 2, 1e-4);
  p.getTLabelPosition(box.get(), 5, 90, 5, 10, x, y, QStringLiteral("1600"));
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FLOAT_EQ(y, float(90 - (80 - W) / 2)) << "upwards";
}

// Pieces drawn along six samples (10 k, 50), k = 1..6, on the screen.
class AttributePieces : public testing::Test {
protected:
  void SetUp() override {
    curvetest::setDiagram(pen, QStringLiteral("B"), 0, 100, 0, 100, {{1, {{0, 0}, {1, 1}}}});
    pen.myStartLTX = 0, pen.myEndLTX = 100, pen.myStartLTY = 100, pen.myEndLTY = 0;
    pen.splineX.ReDim(0, 6), pen.splineY.ReDim(0, 6);
    for (int k = 1; k <= 6; ++k) pen.splineX(k) = float(10 * k), pen.splineY(k) = 50;
    pen.setBArrayLen(6);
    box->setCallLog(&log);
    curvetest::clearErrorLog();
  }
  void TearDown() override { box->setCallLog(nullptr); }

  struct Attribute {
    float kind;
    int index;
    float value = 0;
  };
  // Draws the attributes on the screen in the given line style, with the
  // line-type words of the curve set drawn; what was drawn.
  QStringList draw(const QList<Attribute>& attributes, int16_t style = 0, int16_t setWord = 0, int curve = 1) {
    const int n = int(attributes.size());
    pen.attrPointData.ReDim(0, 7 * std::max(n, 1));
    pen.attrKinds.ReDim(0, n);
    pen.attrValues.ReDim(0, n);
    for (int k = 1; k <= n; ++k) {
      const Attribute& a = attributes[k - 1];
      const int s = a.index;
      const float values[7] = {float(s), 10.f * s, 50, 10.f * (s - 1), 50, 10.f * (s + 1), 50};
      for (int v = 0; v < 7; ++v) pen.attrPointData(7 * k - 6 + v) = values[v];
      pen.attrKinds(k) = a.kind;
      pen.attrValues(k) = a.value;
    }
    vb::VbArray<int16_t> words(1, curve);
    words(curve) = setWord;
    log.clear();
    pen.startDrawing(Screen);
    pen.drawAttributeLL(box.get(), box.get(), curve, style, 0, Screen, 0, 2, 1, 0, words);
    return curvetest::summary(log);
  }
  // The x of the points of the run of LineTo calls number `run` (from 0), with its start.
  QList<double> run(int which) {
    QList<double> xs;
    int current = -1;
    for (const gdi::RecordedCall& c : log.calls()) {
      if (c.name == QLatin1String("MoveToEx")) ++current;
      if (current == which && (c.name == QLatin1String("MoveToEx") || c.name == QLatin1String("LineTo")))
        xs << c.args[0];
    }
    return xs;
  }

  Pen pen;
  std::unique_ptr<surface::PictureBox> box = curvetest::pixelBox(200, 200);
  gdi::CallLog log;
};

TEST_F(AttributePieces, NoAttributeDrawsTheWholeCurveFromItsStart) {
  EXPECT_EQ(draw({}), QStringList{"line &HFF0000 x6"});
  EXPECT_EQ(run(0), (QList<double>{10, 10, 20, 30, 40, 50, 60})) << "no stroke from the frame's corner";
}

TEST_F(AttributePieces, SolidUpToAPointAndDashedAfter) {
  EXPECT_EQ(draw({{0, 3}}), (QStringList{"line &HFF0000 x4", "line &HFF0000 dashed x4"}));
  EXPECT_EQ(run(0), (QList<double>{10, 10, 20, 30, 30}));
  EXPECT_EQ(run(1), (QList<double>{30, 30, 40, 50, 60}));
  // Two in a row: solid, solid, the rest dashed.
  EXPECT_EQ(draw({{0, 2}, {0, 4}}), (QStringList{"line &HFF0000 x3", "line &HFF0000 x4", "line &HFF0000 dashed x3"}));
  EXPECT_EQ(run(1), (QList<double>{20, 20, 30, 40, 40}));
}

TEST_F(AttributePieces, GapsAndWhatEndsThem) {
  // A gap from sample 2 to sample 4: the piece up to the gap stays open, the rest starts at its end.
  EXPECT_EQ(draw({{5, 2}, {6, 4}}), (QStringList{"line &HFF0000 x2", "line &HFF0000 x3"}));
  EXPECT_EQ(run(0), (QList<double>{10, 10, 20}));
  EXPECT_EQ(run(1), (QList<double>{40, 40, 50, 60}));
  // A kind-0 point inside the gap draws the piece up to it.
  EXPECT_EQ(draw({{5, 2}, {0, 4}}).size(), 3);
  // A gap never closed: the rest of the curve is drawn all the same.
  EXPECT_EQ(draw({{5, 2}}), (QStringList{"line &HFF0000 x2", "line &HFF0000 x5"}));
}

TEST_F(AttributePieces, ArrowheadsTowardTheNeighbours) {
  const QStringList drawn = draw({{3, 3}, {4, 5}});
  EXPECT_EQ(drawn.filter(QStringLiteral("arrow")), (QStringList{"arrow &HFF0000", "arrow &HFF0000"}));
  const auto heads = curvetest::argsOf(log, QStringLiteral("Polygon"));
  ASSERT_EQ(heads.size(), 2);
  EXPECT_EQ(heads[0].mid(0, 2), (QList<double>{30, 50})) << "the tip on the point";
  EXPECT_LT(heads[0][4], 30) << "the notch toward the sample before";
  EXPECT_GT(heads[1][4], 50) << "the notch toward the sample after";
}

TEST_F(AttributePieces, ANumberLabelInItsGap) {
  const QStringList drawn = draw({{2, 2, 1600}, {6, 5}});
  EXPECT_TRUE(drawn.contains(QStringLiteral("text 1600"))) << drawn.join(" | ").toStdString();
  EXPECT_EQ(drawn.filter(QStringLiteral("line")), (QStringList{"line &HFF0000 x3", "line &HFF0000 x2"}))
      << "the piece up to the label, then the curve from the label's end";
  EXPECT_EQ(run(1), (QList<double>{50, 50, 60}));
}

TEST_F(AttributePieces, ALabelStartWithoutItsEndIsLeftOut) {
  const QStringList drawn = draw({{0, 2}, {2, 4, 1600}});
  EXPECT_FALSE(drawn.contains(QStringLiteral("text 1600")));
  EXPECT_EQ(drawn, (QStringList{"line &HFF0000 x3", "line &HFF0000 dashed x5"})) << "the rest is drawn";
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(AttributePieces, AFirstAttributeThatDrawsNothing) {
  // A kind-9 point first: the next piece runs from the curve's start.
  EXPECT_EQ(draw({{9, 2}, {0, 4}}), (QStringList{"line &HFF0000 x5", "line &HFF0000 dashed x3"}));
  EXPECT_EQ(run(0), (QList<double>{10, 10, 20, 30, 40, 40}));
}

TEST_F(AttributePieces, TheArrowAndGapStyleIsTheSetsOwn) {
  // The set drawn says dotted (16), whatever the diagram as read says; an
  // overlay curve beyond the diagram's curves is drawn the same way.
  EXPECT_EQ(draw({{5, 3}}, 0, 16), (QStringList{"line &HFF0000 dashed x3", "line &HFF0000 dashed x4"}));
  EXPECT_EQ(draw({{3, 3}}, 0, 0, 5), (QStringList{"arrow &HFF0000", "line &HFF0000 x4", "line &HFF0000 x4"}));
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST(AttributeWalk, ACurveWithAnIsothermLabelOnEveryTarget) {
  // An isotherm that starts at a pen-up point and whose third point opens a
  // label gap for the curve's label value, closed on the next point. The
  // pen-up code does not hide the label on any target.
  Pen pen;
  curvetest::setDiagram(pen, QStringLiteral("B Isotherm"), 0, 100, 0, 100,
                        {{0, {{10, 10, 0, 16384}, {30, 30}, {50, 50, 0, 8}, {70, 70}, {90, 90}}, 1250}});
  curvetest::setWindowFrames(pen);
  auto canvas = curvetest::windowCanvas();
  gdi::CallLog screen;
  canvas->setCallLog(&screen);
  pen.drawBBDiagram(canvas.get(), canvas.get(), 0, 0, Screen, 0);
  canvas->setCallLog(nullptr);
  EXPECT_TRUE(curvetest::textsOf(screen).contains("1250"));
  EXPECT_EQ(pen.pointAttrBTmp(1, 4), 32) << "the label's end, set by the correction in the working copy";

  gdi::RecordingDC metafile;
  canvas->Scale(0, 0, 80000, 80000);
  pen.drawBBDiagram(canvas.get(), canvas.get(), 0, metafile.handle(), Metafile, 0);
  EXPECT_TRUE(curvetest::textsOf(metafile.log()).contains("1250"));
  const QString pdf = testsupport::appFolder() + QStringLiteral("/isotherm.pdf");
  auto printer = testsupport::pdfPrinter(pdf);
  printer->Scale(0, 0, 10000, 13000);
  gdi::CallLog paper;
  printer->setCallLog(&paper);
  pen.drawBBDiagram(printer.get(), printer.get(), 0, 0, Printer, 0);
  printer->EndDoc();
  printer->setCallLog(nullptr);
  EXPECT_TRUE(curvetest::textsOf(paper).contains("1250"));
  EXPECT_TRUE(curvetest::summary(metafile.log()).filter(QStringLiteral("line &HFF0000")).isEmpty())
      << "drawn in black pieces around the label, not as one blue line";
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

} // namespace
