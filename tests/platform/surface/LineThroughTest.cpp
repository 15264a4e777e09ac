// LineThrough stands for the Line calls from each point to the next: the same
// picture and the same log, on a plain box, in XOR mode over a drawing, and on
// a printed page as a reader shows it (antialiased); and a run that leaves
// the box (drawn in the pieces inside it) shows what Qt's one polyline of its
// pixels shows.

#include "platform/surface/PictureBox.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPolygon>
#include <QPointF>
#include <gtest/gtest.h>

using namespace surface;

namespace {

// A run with what a sampled curve has: points on the same pixel, a turn
// back, a segment of no length, a jump.
const QList<QPointF> kRun{{1000, 1000}, {1000, 1000}, {1010, 1004}, {1500, 1400}, {2600, 1300},
                          {2605, 1301}, {2000, 2600}, {2000, 2600}, {6000, 2000}, {6100, 6900}};

// A run as a zoomed view has it: out beyond each edge, along outside, back
// in, along just inside an edge, across the box from outside to outside,
// and ending outside.
const QList<QPointF> kLeaving{{4000, 4000}, {-3000, 4200}, {-3500, 5000}, {-200, 5100}, {-60, 5200},
                              {4000, 5300}, {4100, -900},   {4200, -5000}, {4300, 9000}, {4400, 12000},
                              {9000, 3000}, {8100, 2000},   {7900, 5000},  {7950, 6000}, {8300, 7000},
                              {-900, 7900}, {-2000, 9500}};

void drawAsLines(Surface& target, const QList<QPointF>& run, int32_t colour) {
  for (qsizetype k = 1; k < run.size(); ++k)
    target.Line(run[k - 1].x(), run[k - 1].y(), run[k].x(), run[k].y(), colour);
}

struct Drawn {
  QImage image;
  QStringList log;
  double x = 0, y = 0;
};

// A box with a crossing line already on it, then the run drawn either way.
Drawn onBox(int width, int mode, bool through, const QList<QPointF>& run = kRun) {
  PictureBox box;
  box.resize(600, 400);
  box.Scale(0, 0, 8000, 8000);
  box.Line(0, 0, 8000, 8000, 0x336699);
  gdi::CallLog log;
  box.setCallLog(&log);
  box.setDrawWidth(width);
  box.setDrawMode(mode);
  if (through) box.LineThrough(run, 0x00AA00);
  else drawAsLines(box, run, 0x00AA00);
  return {box.Image(), log.lines(), box.CurrentX(), box.CurrentY()};
}

// The printed page at 100 dpi, as poppler shows it.
QImage printed(int width, bool through) {
  const QString pdf = testsupport::appFolder() + (through ? QStringLiteral("/through.pdf") : QStringLiteral("/lines.pdf"));
  {
    auto printer = testsupport::pdfPrinter(pdf);
    printer->Scale(0, 0, 10000, 13000);
    printer->setDrawWidth(width);
    if (through) printer->LineThrough(kRun);
    else drawAsLines(*printer, kRun, 0);
    printer->EndDoc();
  }
  const QString stem = pdf.chopped(4);
  testsupport::runProgram(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"), pdf, stem});
  return QImage(stem + QStringLiteral(".ppm"));
}

} // namespace

TEST(LineThrough, DrawsAndLogsWhatTheLineCallsDrawOnABox) {
  for (const auto& [width, mode] : {std::pair{1, int(vbCopyPen)}, {3, vbCopyPen}, {1, vbXorPen}, {3, vbXorPen}}) {
    SCOPED_TRACE(testing::Message() << "width " << width << " mode " << mode);
    const Drawn lines = onBox(width, mode, false);
    const Drawn through = onBox(width, mode, true);
    EXPECT_EQ(through.image, lines.image);
    EXPECT_EQ(through.log, lines.log);
    EXPECT_EQ(through.log.size(), kRun.size() - 1);
    EXPECT_DOUBLE_EQ(through.x, lines.x);
    EXPECT_DOUBLE_EQ(through.y, lines.y);
  }
}

TEST(LineThrough, DrawsARunThatLeavesTheBoxAsOnePolyline) {
  for (int width : {1, 2, 3, 8}) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    QImage polyline = onBox(width, vbCopyPen, false, {}).image;
    {
      QPolygon pixels;
      for (const QPointF& point : kLeaving) pixels << QPointF(point.x() * 600 / 8000, point.y() * 400 / 8000).toPoint();
      QPainter p(&polyline);
      p.setPen(QPen(QColor(0, 0xAA, 0), width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
      p.drawPolyline(pixels);
    }
    EXPECT_EQ(onBox(width, vbCopyPen, true, kLeaving).image, polyline);
  }
}

TEST(LineThrough, PrintsThePageTheLineCallsPrint) {
  for (int width : {1, 8}) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    const QImage lines = printed(width, false);
    ASSERT_FALSE(lines.isNull());
    EXPECT_EQ(printed(width, true), lines);
  }
}
