// The axes of the ternary demo diagrams on the three targets, and drawings
// that repeat themselves.

#include "TernaryFixture.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using diagram::DiagramDrawing;
using drawtest::Drawing;
using drawtest::kTernaryDemos;

namespace {

using enum diagram::OutputTarget;

// The first and the last number of each demo diagram's base, in the order of kTernaryDemos.
const QString kBaseEnds[6][2] = {{" 0", " 100"}, {" 0", " 60"}, {" 50", " 100"},
                                 {" 0", " 100"}, {" 0", " 100"}, {" 10", " 70"}};

// The output path is in the app folder and is built from the first ten characters of the file name
// plus the suffix. For example, "02-00201-A.PD" with "-first" gives "02-00201-A-first.wmf".
QString wmfPath(const char* file, const QString& suffix) {
  return testsupport::appFolder() + QLatin1Char('/') + QString(file).left(10) + suffix + QStringLiteral(".wmf");
}

// Compares the six corner coordinates exactly, so the window saved from the screen can be checked
// for equality after the other targets.
bool operator==(const DiagramDrawing::CornerWindow& a, const DiagramDrawing::CornerWindow& b) {
  return std::make_tuple(a.leftX, a.leftY, a.rightX, a.rightY, a.topX, a.topY) ==
         std::make_tuple(b.leftX, b.leftY, b.rightX, b.rightY, b.topX, b.topY);
}

// Each call draws on a fresh window canvas, so two images differ only by what the drawing itself
// puts on them.
QImage screenImage(Drawing& d) {
  auto canvas = drawtest::windowCanvas();
  drawtest::drawDemoAxes(d, canvas.get(), canvas.get(), 0, Screen);
  return canvas->Image();
}

} // namespace

// Exporting the same diagram twice must give byte-identical files; the size floor of more than 200
// bytes rules out two matching empty or truncated files.
TEST(TernaryDemoAxes, DrawingTwiceIntoMetafilesGivesTheSameFile) {
  for (const auto& demo : kTernaryDemos) {
    SCOPED_TRACE(demo.file);
    Drawing d;
    ASSERT_TRUE(drawtest::readDemo(d, demo.file));
    auto canvas = drawtest::exportCanvas();
    drawtest::exportAxes(d, canvas.get(), wmfPath(demo.file, "-first"));
    drawtest::exportAxes(d, canvas.get(), wmfPath(demo.file, "-second"));
    const QByteArray first = testsupport::readFile(wmfPath(demo.file, "-first"));
    EXPECT_GT(first.size(), 200);
    EXPECT_EQ(first, testsupport::readFile(wmfPath(demo.file, "-second")));
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// The order is: a screen drawing, then a metafile export, then a printout, then a second screen
// drawing. Whatever the export and print change in the drawing must be restored for the screen.
TEST(TernaryDemoAxes, AnExportOrAPrintoutLeavesTheScreenAsItWas) {
  for (const auto& demo : kTernaryDemos) {
    SCOPED_TRACE(demo.file);
    Drawing d;
    ASSERT_TRUE(drawtest::readDemo(d, demo.file));
    const QImage before = screenImage(d);
    // The Working window after the screen drawing is the mapping the screen's read-outs use.
    const DiagramDrawing::CornerWindow screenWindow = d.drawnWindow(DiagramDrawing::AxisCopy::Working);

    auto canvas = drawtest::exportCanvas();
    drawtest::exportAxes(d, canvas.get(), wmfPath(demo.file, ""));
    auto printer = testsupport::pdfPrinter(testsupport::appFolder() + QStringLiteral("/page.pdf"));
    printer->Scale(0, 0, 10000, 13000);
    drawtest::drawDemoAxes(d, printer.get(), printer.get(), 0, Printer);
    printer->EndDoc();

    // The screen's read-outs map as before, and the next screen drawing is the same picture.
    EXPECT_TRUE(d.drawnWindow(DiagramDrawing::AxisCopy::Working) == screenWindow);
    // After the export and the print, the Tmp corners must again equal the corners kept as read.
    EXPECT_EQ(std::make_tuple(d.fileLeftXTmp, d.fileRightXTmp, d.fileTopYTmp),
              std::make_tuple(d.fileLeftX_Orig, d.fileRightX_Orig, d.fileTopY_Orig));
    EXPECT_EQ(screenImage(d), before);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(TernaryDemoAxes, OnTheScreen) {
  for (const auto& demo : kTernaryDemos) {
    SCOPED_TRACE(demo.file);
    Drawing d;
    ASSERT_TRUE(drawtest::readDemo(d, demo.file));
    auto canvas = drawtest::windowCanvas();
    drawtest::drawDemoAxes(d, canvas.get(), canvas.get(), 0, Screen);

    // The triangle keeps its angles on pixels that are not square (the base a
    // little short of an equilateral one on the screen).
    const double basePixels = (d.myEndLTX - d.myStartLTX) * 620 / 8000;
    const double heightPixels = (d.myStartLTY - d.myEndLTY) * 540 / 8000;
    const double share = demo.type == 1 || demo.type == 5 ? 0.98 : 0.973;
    EXPECT_NEAR(heightPixels / basePixels, 0.866 / share, 0.002);

    const double middle = (double(d.myStartLTX) + d.myEndLTX) / 2;
    // A point 100 units right of the base's middle, on the base line, must be black.
    EXPECT_EQ(canvas->Point(middle + 100, d.myStartLTY), 0) << "the base";
    int numberPixels = 0;
    // Scans a band 40 to 300 units below the base, reaching 200 units past each end, one pixel per
    // step in each direction, and counts the black pixels the printed numbers leave.
    for (double x = d.myStartLTX - 200; x <= d.myEndLTX + 200; x += 8000.0 / 620)
      for (double y = d.myStartLTY + 40; y <= d.myStartLTY + 300; y += 8000.0 / 540)
        if (canvas->Point(x, y) == 0) ++numberPixels;
    EXPECT_GT(numberPixels, 50) << "the numbers below the base";
    int below = 0;
    // A row 30 units below the base, between the corners, must stay empty, because the base ticks
    // rise into the triangle.
    for (double x = d.myStartLTX; x <= d.myEndLTX; x += 8000.0 / 620)
      if (canvas->Point(x, d.myStartLTY + 30) == 0) ++below;
    EXPECT_EQ(below, 0) << "the base ticks point into the triangle";
  }
}

// Each export's header is checked against its records, then the file is converted to SVG. The SVG
// must have at least ten lines, the base's end numbers as text elements, and polygons (arrowheads)
// only for shapes other than type 1.
TEST(TernaryDemoAxes, InAMetafileReadByWmf2svg) {
  for (int k = 0; k < 6; ++k) {
    const auto& demo = kTernaryDemos[k];
    SCOPED_TRACE(demo.file);
    Drawing d;
    ASSERT_TRUE(drawtest::readDemo(d, demo.file));
    auto canvas = drawtest::exportCanvas();
    const QString path = wmfPath(demo.file, "");
    drawtest::exportAxes(d, canvas.get(), path);
    wmftest::expectHeaderMatchesRecords(wmftest::read(path));
    const QByteArray svg = wmftest::toSvg(path);
    ASSERT_FALSE(svg.isEmpty()) << "wmf2svg could not read the metafile";
    EXPECT_GE(svg.count("<line"), 10);
    // kBaseEnds is indexed like kTernaryDemos, and each number keeps the leading space it is
    // printed with.
    for (const QString& number : kBaseEnds[k])
      EXPECT_TRUE(svg.contains(">" + number.toUtf8() + "</text>")) << number.toStdString();
    // Every shape but the full triangle from the bottom ends in arrowheads.
    EXPECT_EQ(svg.contains("<polygon"), demo.type != 1);
  }
}

// The printout goes to a PDF; pdfinfo must report one page, and pdftotext must yield each base end
// number, compared without its leading space.
TEST(TernaryDemoAxes, OnAPrintedPage) {
  for (int k = 0; k < 6; ++k) {
    const auto& demo = kTernaryDemos[k];
    SCOPED_TRACE(demo.file);
    Drawing d;
    ASSERT_TRUE(drawtest::readDemo(d, demo.file));
    const QString pdf = testsupport::appFolder() + QStringLiteral("/") + QString(demo.file).left(10) + ".pdf";
    auto printer = testsupport::pdfPrinter(pdf);
    // The page's world is set to 10000 across and 13000 down before drawing.
    printer->Scale(0, 0, 10000, 13000);
    drawtest::drawDemoAxes(d, printer.get(), printer.get(), 0, Printer);
    printer->EndDoc();
    const QString info = testsupport::runProgram(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const QString& number : kBaseEnds[k]) EXPECT_TRUE(text.contains(number.trimmed())) << text.toStdString();
  }
}
