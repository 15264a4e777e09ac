// Every demo diagram drawn whole, as the viewer draws it: opened from the
// built demo database (and from its ".PD" source), drawn on the diagram
// window's canvas, exported into a metafile that wmf2svg reads, and printed
// on a PDF page that pdftotext reads. The curves and labels must be where
// the diagram text puts them. Pictures of each drawing are left in the build
// folder (tests/diagrams): the screen image, the metafile's SVG and a
// picture of the printed page.

#include "DemoFigures.h"
#include "support/DiagramWindow.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QRegularExpression>
#include <gtest/gtest.h>

using curvetest::Figure;
using curvetest::Pen;
using diagram::DiagramDrawing;

namespace {

constexpr int kWidth = 900, kHeight = 700;
const QRgb kCurveBlue = qRgb(0, 0, 255);

// Where a diagram value lands on a target drawn with the pen's frame and
// the drawn window of a copy: in plot units.
QPointF plotOf(const Pen& pen, DiagramDrawing::AxisCopy copy, bool ternary, double x, double y) {
  const auto& w = pen.drawnWindow(copy);
  const double top = ternary ? w.topY : w.rightY;
  return {pen.myStartLTX + (x - w.leftX) / (w.rightX - w.leftX) * (pen.myEndLTX - pen.myStartLTX),
          pen.myStartLTY + (y - w.leftY) / (top - w.leftY) * (pen.myEndLTY - pen.myStartLTY)};
}

// A pixel of the image within `radius` of p that passes the test.
template <class Test>
bool near(const QImage& image, QPointF p, int radius, Test test) {
  const int cx = int(std::lround(p.x())), cy = int(std::lround(p.y()));
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x)
      if (image.rect().contains(x, y) && test(image.pixel(x, y), x, y)) return true;
  return false;
}

// The label's text without its markup codes, and whether it reads across.
QString plainText(const QString& label) {
  QString t = label;
  t.remove(QRegularExpression(QStringLiteral("\\{(S\\d\\d|g\\d\\d|f..|R\\d+|[-+rcB])")));
  t.remove(QLatin1Char('}'));
  return t;
}

class DemoDrawings : public curvetest::DemoDatabaseTest {
protected:
  void open(Pen& pen, const Figure& f, surface::PictureBox* canvas, const QString& file = QString()) {
    curvetest::openFigure(pen, window, f, canvas, file);
  }
  QImage screenImage(Pen& pen) {
    auto canvas = curvetest::windowCanvas(kWidth, kHeight);
    testsupport::drawWholeDiagram(pen, canvas.get(), 0, diagram::OutputTarget::Screen);
    return canvas->Image();
  }
  curvetest::FakeWindow window;
};

TEST_F(DemoDrawings, OnTheScreenCurvesAndLabelsWhereTheTextPutsThem) {
  const double toPixelX = kWidth / 8000.0, toPixelY = kHeight / 8000.0;
  for (const Figure& f : curvetest::demoFigures()) {
    SCOPED_TRACE(f.name().toStdString());
    Pen pen;
    auto canvas = curvetest::windowCanvas(kWidth, kHeight);
    open(pen, f, canvas.get());
    const QImage image = screenImage(pen);
    image.save(curvetest::pictureFolder() + '/' + f.name() + QStringLiteral(".png"));
    EXPECT_TRUE(screenImage(pen) == image) << "the next drawing looks as the first";
    const bool ternary = diagram::typeLetterOf(pen.fileTitleTmp) == diagram::TypeLetter::T;
    const int16_t table = ternary ? 1 : 0;
    auto pixel = [&](double x, double y) {
      const QPointF p = plotOf(pen, DiagramDrawing::AxisCopy::Working, ternary, x, y);
      return QPointF(p.x() * toPixelX, p.y() * toPixelY);
    };

    // Each drawn curve starts on its first point (solid ones end on their last).
    const auto curves = pen.workingCurves();
    int checked = 0;
    for (int c = 1; c <= curves.numCurves; ++c) {
      const int n = curves.numPoints(c);
      pen.checkLineType(curves.CurveType(c), table);
      if (n < 2 || pen.isHiddenLine || pen.hasPointMarks || pen.hasRRTieLines || pen.hasTieLines) continue;
      const bool arrow = pen.hasArrow, solid = pen.isSolidLine;
      auto inkOfCurve = [&](QRgb rgb, int, int) { return rgb == kCurveBlue || (arrow && rgb == qRgb(0, 0, 0)); };
      EXPECT_TRUE(near(image, pixel(curves.curveX(c, 1), curves.curveY(c, 1)), 2, inkOfCurve)) << "curve " << c;
      if (solid) {
        EXPECT_TRUE(near(image, pixel(curves.curveX(c, n), curves.curveY(c, n)), 2, inkOfCurve)) << "curve " << c;
      }
      ++checked;
    }
    EXPECT_GT(checked, 0);

    // No curve leaves the frame (a marker glyph may reach a few pixels past it).
    const QRectF frame = QRectF(QPointF(pen.myStartLTX * toPixelX, pen.myEndLTY * toPixelY),
                                QPointF(pen.myEndLTX * toPixelX, pen.myStartLTY * toPixelY))
                             .adjusted(-8, -8, 8, 8);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == kCurveBlue && !frame.contains(x, y)) ++outside;
    EXPECT_EQ(outside, 0) << "blue pixels off the frame";

    // The labels' ink: what the drawing has and the same drawing without labels has not.
    const int16_t labels = pen.numMessTmp;
    pen.numMessTmp = 0;
    const QImage bare = screenImage(pen);
    pen.numMessTmp = labels;
    // Each label's ink lies about its place: its anchor, or the middle of a
    // slanted label's two anchors. The places allow for centring, for the
    // fixed shift of a two-line centred label and for the text's own extent.
    QList<QPointF> places;
    QList<double> reach;
    for (int i = 1; i <= labels; ++i) {
      const QPointF a = pixel(pen.messX1Tmp(i), pen.messY1Tmp(i));
      const float x2 = pen.messX2Tmp(i), y2 = pen.messY2Tmp(i);
      const bool slanted = !(x2 == 0 && y2 == 0) && x2 != pen.messX1Tmp(i) && y2 != pen.messY1Tmp(i);
      const QPointF b = slanted ? pixel(x2, y2) : a;
      places << (a + b) / 2;
      reach << 60 + std::hypot(b.x() - a.x(), b.y() - a.y()) / 2;
    }
    for (int i = 1; i <= labels; ++i) {
      if (plainText(pen.strMessTmp(i)).trimmed().isEmpty()) continue;
      EXPECT_TRUE(near(image, places[i - 1], int(reach[i - 1]),
                       [&](QRgb rgb, int x, int y) { return rgb != bare.pixel(x, y); }))
          << "no ink at label " << i << " " << pen.strMessTmp(i).toStdString();
    }
    int stray = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == bare.pixel(x, y)) continue;
        bool placed = false;
        for (int k = 0; k < places.size() && !placed; ++k)
          placed = std::hypot(places[k].x() - x, places[k].y() - y) < reach[k] + 150;
        stray += !placed;
      }
    EXPECT_EQ(stray, 0) << "label ink far from every anchor";
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(DemoDrawings, TheDiagramFilesDrawAsTheirDatabaseRows) {
  for (const Figure& f : curvetest::demoFigures()) {
    SCOPED_TRACE(f.name().toStdString());
    const QString file = testsupport::sourcePath(QStringLiteral("data/demo/diagrams/") + f.name() + ".PD");
    ASSERT_TRUE(QFileInfo::exists(file));
    Pen fromDatabase, fromFile;
    auto canvas = curvetest::windowCanvas(kWidth, kHeight);
    open(fromDatabase, f, canvas.get());
    open(fromFile, f, canvas.get(), file);
    EXPECT_TRUE(screenImage(fromFile) == screenImage(fromDatabase));
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DemoDrawings, IntoAMetafileThatWmf2svgReads) {
  for (const Figure& f : curvetest::demoFigures()) {
    SCOPED_TRACE(f.name().toStdString());
    Pen pen;
    auto canvas = curvetest::windowCanvas(kWidth, kHeight);
    open(pen, f, canvas.get());
    canvas->Scale(0, 0, 80000, 80000);
    const QString path = curvetest::pictureFolder() + '/' + f.name() + QStringLiteral(".wmf");
    const gdi::HDC dc = pen.createWMFObject(path, canvas.get());
    ASSERT_NE(dc, 0);
    testsupport::drawWholeDiagram(pen, canvas.get(), dc, diagram::OutputTarget::Metafile);
    pen.deleteWMFObject(dc);
    const wmftest::File wmf = wmftest::read(path);
    wmftest::expectHeaderMatchesRecords(wmf);
    const QByteArray svg = wmftest::toSvg(path);
    ASSERT_FALSE(svg.isEmpty());
    testsupport::writeFile(curvetest::pictureFolder() + '/' + f.name() + QStringLiteral(".svg"), svg);
    // Every text record is read back as a text, and the curves are blue.
    constexpr uint16_t kTextOut = 0x0521;
    EXPECT_EQ(svg.count("<text"), wmf.withFunction(kTextOut).size());
    EXPECT_GT(svg.count("stroke:blue"), 0);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

// A word of pdftotext's bounding-box listing, in points from the page's top left.
struct Word {
  QString text;
  double x, y;
};

QList<Word> wordsOf(const QString& pdf) {
  const QString html = testsupport::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf,
                                                                              QStringLiteral("-")});
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
  QList<Word> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return words;
}

// Whether every dark pixel of a page rendered at `dpi` lies inside `area` (in points).
bool inkWithin(const QImage& page, double dpi, const QRectF& area) {
  const QRectF pixels(area.left() * dpi / 72, area.top() * dpi / 72, area.width() * dpi / 72,
                      area.height() * dpi / 72);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 160 && !pixels.adjusted(-1, -1, 1, 1).contains(x + 0.5, y + 0.5)) return false;
  return true;
}

TEST_F(DemoDrawings, OnAPrintedPageWithItsLabelsInPlace) {
  for (const Figure& f : curvetest::demoFigures()) {
    SCOPED_TRACE(f.name().toStdString());
    Pen pen;
    auto canvas = curvetest::windowCanvas(kWidth, kHeight);
    open(pen, f, canvas.get());
    const QString pdf = curvetest::pictureFolder() + '/' + f.name() + QStringLiteral(".pdf");
    auto printer = testsupport::pdfPrinter(pdf);
    printer->Scale(0, 0, 10000, 13000);
    const QRectF page = printer->printer().pageLayout().paintRect(QPageLayout::Point);
    testsupport::drawWholeDiagram(pen, printer.get(), 0, diagram::OutputTarget::Printer);
    printer->EndDoc();
    testsupport::runProgram(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                             QStringLiteral("-singlefile"), pdf,
                             curvetest::pictureFolder() + '/' + f.name() + QStringLiteral("-printed")});

    // Nothing of the diagram lies off the printable area.
    const QImage printed(curvetest::pictureFolder() + '/' + f.name() + QStringLiteral("-printed.png"));
    ASSERT_FALSE(printed.isNull());
    EXPECT_TRUE(inkWithin(printed, 60, page)) << "ink off the printable area";

    const QList<Word> words = wordsOf(pdf);
    bool figureLine = false;
    for (const Word& w : words) figureLine |= w.text == f.figure + '-' + f.order;
    EXPECT_TRUE(figureLine) << "the volume and figure line";
    // Labels that read across and begin with a word: that word is printed at the label's anchor.
    int labelsChecked = 0;
    const bool ternary = diagram::typeLetterOf(pen.fileTitleTmp) == diagram::TypeLetter::T;
    // Paper is mapped with the window drawn there (a binary printout's is its working copy's).
    const auto copy = DiagramDrawing::AxisCopy::Read;
    for (int i = 1; i <= pen.numMessTmp; ++i) {
      const QString label = ternary ? pen.strMess(i) : pen.strMessTmp(i);
      const float x1 = ternary ? pen.messX1(i) : pen.messX1Tmp(i), y1 = ternary ? pen.messY1(i) : pen.messY1Tmp(i);
      const float x2 = ternary ? pen.messX2(i) : pen.messX2Tmp(i), y2 = ternary ? pen.messY2(i) : pen.messY2Tmp(i);
      const bool across = (x2 == 0 && y2 == 0) || (y1 == y2 && y1 != 0);
      static const QRegularExpression leadingCodes(QStringLiteral("^(\\{(S\\d\\d|f..|[rcB]))+"));
      const QString first =
          QRegularExpression(QStringLiteral("^[A-Za-z]{3,}")).match(QString(label).remove(leadingCodes)).captured();
      if (!across || first.isEmpty() || label.contains(QLatin1String("{R"))) continue;
      const QPointF at = plotOf(pen, copy, ternary, x1, y1);
      const QPointF point(page.left() + at.x() * page.width() / 10000, page.top() + at.y() * page.height() / 13000);
      ++labelsChecked;
      bool found = false;
      for (const Word& w : words)
        found |= w.text.startsWith(first) && std::abs(w.y - point.y()) < 20 && w.x > point.x() - 160 &&
                 w.x < point.x() + 20;
      EXPECT_TRUE(found) << "label " << i << " \"" << label.toStdString() << "\" at (" << point.x() << ", "
                         << point.y() << ")";
    }
    EXPECT_GT(labelsChecked, 0);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}

TEST_F(DemoDrawings, ThePrintedYCaptionStaysOnThePageWhateverFontThePrinterHolds) {
  // The caption of the vertical axis stands a few letter widths of the
  // printer's font left of the frame; the alternative frame of a "Q" diagram
  // leaves the least room for them.
  const Figure q{QStringLiteral("01"), QStringLiteral("00104"), QStringLiteral("A")};
  for (double points : {8.25, 14.0}) {
    SCOPED_TRACE(points);
    Pen pen;
    auto canvas = curvetest::windowCanvas(kWidth, kHeight);
    open(pen, q, canvas.get());
    ASSERT_EQ(pen.fileTypeCheck(pen.fileTitleTmp), "Q");
    const QString pdf = curvetest::pictureFolder() + QStringLiteral("/q-caption.pdf");
    auto printer = testsupport::pdfPrinter(pdf);
    printer->Scale(0, 0, 10000, 13000);
    printer->setFontSize(points);
    const QRectF page = printer->printer().pageLayout().paintRect(QPageLayout::Point);
    testsupport::drawWholeDiagram(pen, printer.get(), 0, diagram::OutputTarget::Printer);
    printer->EndDoc();
    bool caption = false;
    for (const Word& w : wordsOf(pdf)) {
      caption |= w.text.contains(QLatin1String("perature"));
      EXPECT_GE(w.x, page.left()) << w.text.toStdString();
    }
    EXPECT_TRUE(caption);
    testsupport::runProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                         QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                                                         curvetest::pictureFolder() + QStringLiteral("/q-caption")});
    EXPECT_TRUE(inkWithin(QImage(curvetest::pictureFolder() + QStringLiteral("/q-caption.png")), 60, page));
  }
}

} // namespace
