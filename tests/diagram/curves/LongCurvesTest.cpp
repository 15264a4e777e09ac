// Curves of as many points as a diagram text allows (32,767 a curve): each
// is drawn whole, in its style, on the screen, into the metafile and on
// paper. A straight line is the same line however many points lie along it,
// so each drawing is held against the same lines given by three points
// each, drawn solid: every stroke of the long curves lies on those lines,
// and they are covered from end to end.

#include "CurveFixture.h"
#include "support/DiagramWindow.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using curvetest::Pen;

namespace {

constexpr int kMostPoints = 32767;

// Sloped lines 18 units apart: solid, dashed, dotted, dash-dotted, and
// solid to three quarters of its points and dashed from there (attribute
// code 2, at a sample index past what an Integer holds); or all of them
// solid.
curvetest::DiagramText linesOf(int pointsEach, bool styled) {
  curvetest::DiagramText text;
  text.title = QStringLiteral("B long curves");
  int k = 0;
  for (int16_t style : {0, 1, 16, 128, 0}) {
    curvetest::Curve c;
    c.lineType = styled ? style : 0;
    const double y0 = 10 + 18 * k++;
    for (int p = 0; p < pointsEach; ++p) {
      const double f = double(p) / (pointsEach - 1);
      c.points.append({float(100 * f), float(y0 + 10 * f)});
    }
    if (styled && k == 5) c.points[pointsEach * 3 / 4].code = 2;
    c.points.last().code = 16384;
    text.curves.append(c);
  }
  return text;
}

// The ink of a picture, and how much of it lies in any box (a summed-area table).
class Ink {
public:
  template <class IsInk>
  Ink(const QImage& picture, IsInk isInk)
      : width_(picture.width()), height_(picture.height()), sums_(std::size_t((width_ + 1) * (height_ + 1)), 0) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const bool ink = isInk(image.pixel(x, y));
        if (ink) points_.push_back({x, y});
        at(x + 1, y + 1) = int(ink) + at(x, y + 1) + at(x + 1, y) - at(x, y);
      }
  }
  // Whether any ink lies within d pixels (across and along) of (x, y).
  bool near(int x, int y, int d) const {
    const int left = std::max(0, x - d), top = std::max(0, y - d);
    const int right = std::min(width_, x + d + 1), bottom = std::min(height_, y + d + 1);
    if (left >= right || top >= bottom) return false;
    return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) > 0;
  }
  const std::vector<QPoint>& points() const { return points_; }

private:
  int& at(int x, int y) { return sums_[std::size_t(y * (width_ + 1) + x)]; }
  int at(int x, int y) const { return sums_[std::size_t(y * (width_ + 1) + x)]; }
  int width_, height_;
  std::vector<int> sums_;
  std::vector<QPoint> points_;
};

// Every ink pixel of the drawing lies within `onLine` pixels of the
// reference's ink, and every ink pixel of the reference has the drawing's
// ink within `covered` pixels (the gaps of a styled line are shorter).
void expectSameLines(const Ink& drawing, const Ink& reference, int onLine, int covered) {
  int off = 0, missing = 0;
  QPoint firstOff, firstMissing;
  for (const QPoint& p : drawing.points())
    if (!reference.near(p.x(), p.y(), onLine) && off++ == 0) firstOff = p;
  for (const QPoint& p : reference.points())
    if (!drawing.near(p.x(), p.y(), covered) && missing++ == 0) firstMissing = p;
  EXPECT_EQ(off, 0) << "ink off the lines, first at (" << firstOff.x() << ", " << firstOff.y() << ")";
  EXPECT_EQ(missing, 0) << "lines not drawn, first at (" << firstMissing.x() << ", " << firstMissing.y() << ")";
}

bool screenInk(QRgb c) { return (c & 0xFFFFFF) != 0xF5F5F5; }
// Any mark on white: the dots of a dotted line are small and grey.
bool paperInk(QRgb c) { return qGray(c) < 224; }

// The lines and ellipses wmf2svg reads from a metafile, drawn four times the
// size of its picture (its texts are the same in every drawing here).
QImage metafilePicture(const QString& wmf) {
  const QByteArray svg = wmftest::toSvg(wmf);
  EXPECT_FALSE(svg.isEmpty());
  const QString text = QString::fromUtf8(svg);
  static const QRegularExpression size(QStringLiteral("<svg width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
  static const QRegularExpression line(
      QStringLiteral("<line x1=\"([-\\d.]+)\" y1=\"([-\\d.]+)\" x2=\"([-\\d.]+)\" y2=\"([-\\d.]+)\""));
  static const QRegularExpression ellipse(
      QStringLiteral("<ellipse cx=\"([-\\d.]+)\" cy=\"([-\\d.]+)\" rx=\"([-\\d.]+)\" ry=\"([-\\d.]+)\""));
  constexpr double kScale = 4;
  const auto m = size.match(text);
  QImage picture(int(m.captured(1).toDouble() * kScale) + 1, int(m.captured(2).toDouble() * kScale) + 1,
                 QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setPen(QPen(Qt::black, 0));
  p.scale(kScale, kScale);
  for (auto it = line.globalMatch(text); it.hasNext();) {
    const auto l = it.next();
    p.drawLine(QPointF(l.captured(1).toDouble(), l.captured(2).toDouble()),
               QPointF(l.captured(3).toDouble(), l.captured(4).toDouble()));
  }
  for (auto it = ellipse.globalMatch(text); it.hasNext();) {
    const auto e = it.next();
    p.drawEllipse(QPointF(e.captured(1).toDouble(), e.captured(2).toDouble()), e.captured(3).toDouble(),
                  e.captured(4).toDouble());
  }
  return picture;
}

// The diagram of that many points a line, drawn on each target.
struct Drawings {
  QImage screen, metafile, paper;
};

Drawings drawn(int pointsEach, bool styled, const QString& folder) {
  Pen pen;
  curvetest::read(pen, linesOf(pointsEach, styled));
  curvetest::setWindowFrames(pen);
  Drawings d;
  auto canvas = curvetest::windowCanvas(800, 600);
  testsupport::drawWholeDiagram(pen, canvas.get(), 0, diagram::OutputTarget::Screen);
  d.screen = canvas->Image();

  canvas->Scale(0, 0, 80000, 80000);
  const QString stem = folder + QStringLiteral("/long-curves-%1").arg(pointsEach);
  const gdi::HDC dc = pen.createWMFObject(stem + QStringLiteral(".wmf"), canvas.get());
  EXPECT_NE(dc, 0);
  testsupport::drawWholeDiagram(pen, canvas.get(), dc, diagram::OutputTarget::Metafile);
  pen.deleteWMFObject(dc);
  wmftest::expectHeaderMatchesRecords(wmftest::read(stem + QStringLiteral(".wmf")));
  d.metafile = metafilePicture(stem + QStringLiteral(".wmf"));

  auto printer = testsupport::pdfPrinter(stem + QStringLiteral(".pdf"));
  printer->Scale(0, 0, 10000, 13000);
  testsupport::drawWholeDiagram(pen, printer.get(), 0, diagram::OutputTarget::Printer);
  printer->EndDoc();
  testsupport::runProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("150"), QStringLiteral("-singlefile"),
                                                       stem + QStringLiteral(".pdf"), stem});
  d.paper = QImage(stem + QStringLiteral(".png"));
  return d;
}

} // namespace

TEST(LongCurves, TheMostPointsADiagramTextAllowsAreDrawnOnEveryTarget) {
  testsupport::messages().clear();
  curvetest::clearErrorLog();
  const QString folder = curvetest::pictureFolder();
  const Drawings reference = drawn(3, false, folder);
  const Drawings longest = drawn(kMostPoints, true, folder);
  // The lines lie 18 units apart: a quarter of that on each target covers
  // the gaps of a styled line and cannot reach the next line; a dot of a
  // dotted line is wider than a solid line.
  {
    SCOPED_TRACE("screen");
    expectSameLines(Ink(longest.screen, screenInk), Ink(reference.screen, screenInk), 1, 12);
  }
  {
    SCOPED_TRACE("metafile");
    expectSameLines(Ink(longest.metafile, paperInk), Ink(reference.metafile, paperInk), 4, 40);
  }
  {
    SCOPED_TRACE("paper");
    ASSERT_FALSE(longest.paper.isNull());
    expectSameLines(Ink(longest.paper, paperInk), Ink(reference.paper, paperInk), 3, 15);
  }
  longest.screen.save(folder + QStringLiteral("/long-curves-screen.png"));
  longest.metafile.save(folder + QStringLiteral("/long-curves-metafile.png"));
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}
