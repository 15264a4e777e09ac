// Where the marker glyphs of a diagram land: on the screen and on paper each
// covers its point, the middle of its ink on the point.

#include "CurveFixture.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPageLayout>
#include <gtest/gtest.h>

using curvetest::DiagramText;
using curvetest::Pen;
using diagram::DiagramDrawing;

namespace {

using enum diagram::OutputTarget;

// Nine marked points on a curve whose line is hidden: the marker codes of
// the binary table, or nine of the ternary table.
DiagramText markedPoints(const QString& title) {
  DiagramText t;
  t.title = title;
  const bool ternary = title == "T";
  if (ternary) t.topX = 50, t.topY = 100, t.rightY = 0;
  const float ternaryCodes[] = {2048, 4096, 8192, -32766, -32764, -32736, -32752, 32768, 65536};
  QList<curvetest::CurvePoint> points;
  for (int k = 0; k < 9; ++k) {
    const float y = float(20 + 20 * (k / 3));
    const float x = ternary ? float(50 + (k % 3 - 1) * 10) : float(20 + 30 * (k % 3));
    points.append({x, ternary ? y : float(20 + 30 * (k / 3)), 0, ternary ? ternaryCodes[k] : float(k + 1)});
  }
  t.curves = {{1024 + 8, points}};
  return t;
}

// The middle of the ink that passes the test within `radius` of p.
template <class Ink>
std::optional<QPointF> inkMiddle(const QImage& image, QPointF p, int radius, Ink ink) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  const int cx = int(std::lround(p.x())), cy = int(std::lround(p.y()));
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x)
      if (image.rect().contains(x, y) && ink(image.pixel(x, y)))
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  if (left > right) return std::nullopt;
  return QPointF((left + right + 1) / 2.0, (top + bottom + 1) / 2.0);
}

class MarkerPlacement : public testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    curvetest::setWindowFrames(pen);
    curvetest::clearErrorLog();
    curvetest::read(pen, markedPoints(title()));
  }
  QString title() const { return QString::fromLatin1(GetParam()); }
  void draw(surface::Surface* target, diagram::OutputTarget mode) {
    if (title() == "S") pen.drawSSDiagram(target, target, 0, 0, mode);
    else if (title() == "T") pen.drawTTDiagram(target, target, 0, 0, mode, 0);
    else pen.drawBBDiagram(target, target, 0, 0, mode, 0);
  }
  // The plot positions of the marked points in the frame and window of the
  // drawing just made on a target of `mode`.
  QList<QPointF> plotted(diagram::OutputTarget mode) {
    const auto& w = pen.drawnWindow(DiagramDrawing::copyDrawnBy(mode));
    const double top = title() == "T" ? w.topY : w.rightY;
    const auto curves = pen.workingCurves();
    QList<QPointF> out;
    for (int k = 1; k <= curves.numPoints(1); ++k)
      out << QPointF(pen.myStartLTX + (curves.curveX(1, k) - w.leftX) / (w.rightX - w.leftX) *
                                          (pen.myEndLTX - pen.myStartLTX),
                     pen.myStartLTY + (curves.curveY(1, k) - w.leftY) / (top - w.leftY) *
                                          (pen.myEndLTY - pen.myStartLTY));
    return out;
  }
  Pen pen;
};

TEST_P(MarkerPlacement, EachGlyphCoversItsPointOnTheScreenAndOnPaper) {
  // The screen: 900 by 700 pixels over the 8000-unit world; blue ink.
  auto canvas = curvetest::windowCanvas(900, 700);
  draw(canvas.get(), Screen);
  const QImage screen = canvas->Image();
  const QList<QPointF> onScreen = plotted(Screen);

  // Paper: A4 at 10000 by 13000 units, read back from the PDF at 200 dpi.
  const QString name = QStringLiteral("markers-") + title();
  const QString pdf = curvetest::pictureFolder() + '/' + name + QStringLiteral(".pdf");
  auto printer = testsupport::pdfPrinter(pdf);
  printer->Scale(0, 0, 10000, 13000);
  const QRectF page = printer->printer().pageLayout().paintRect(QPageLayout::Point);
  draw(printer.get(), Printer);
  printer->EndDoc();
  const QList<QPointF> onPaper = plotted(Printer);
  constexpr double dpi = 200;
  testsupport::runProgram(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                           QStringLiteral("-singlefile"), pdf, curvetest::pictureFolder() + '/' + name});
  const QImage paper(curvetest::pictureFolder() + '/' + name + QStringLiteral(".png"));
  ASSERT_FALSE(paper.isNull());

  const auto curves = pen.workingCurves();
  for (int k = 0; k < onScreen.size(); ++k) {
    SCOPED_TRACE(k + 1);
    // The half disc (character 189 of "Wingdings 2") inks half its cell.
    QString face;
    if (pen.getChrValueFor256(curves.curveA(1, k + 1), face, title() == "T" ? 1 : 0) == QChar(189)) continue;
    // Within a third of the glyph (7 pixels) on the screen.
    const QPointF s(onScreen[k].x() * 900 / 8000, onScreen[k].y() * 700 / 8000);
    // Ink: blue, or the blended edge of a blue glyph on the canvas.
    const auto screenInk =
        inkMiddle(screen, s, 8, [](QRgb c) { return qBlue(c) > qRed(c) + 16 && qBlue(c) > qGreen(c) + 16; });
    ASSERT_TRUE(screenInk);
    EXPECT_LE(std::abs(screenInk->x() - s.x()), 2.5);
    EXPECT_LE(std::abs(screenInk->y() - s.y()), 2.5);

    // Within a quarter of a millimetre on paper.
    const QPointF p((page.left() + onPaper[k].x() * page.width() / 10000) * dpi / 72,
                    (page.top() + onPaper[k].y() * page.height() / 13000) * dpi / 72);
    const auto paperInk = inkMiddle(paper, p, int(dpi / 72 * 8), [](QRgb c) { return qGray(c) < 240; });
    ASSERT_TRUE(paperInk);
    const double quarterMillimetre = dpi / 25.4 / 4;
    EXPECT_LE(std::abs(paperInk->x() - p.x()), quarterMillimetre) << paperInk->x() - p.x();
    EXPECT_LE(std::abs(paperInk->y() - p.y()), quarterMillimetre) << paperInk->y() - p.y();
  }
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryDriver, MarkerPlacement, testing::Values("B", "S", "T"));

} // namespace
