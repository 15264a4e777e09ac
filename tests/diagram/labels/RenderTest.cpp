// Labels drawn for real: on the screen image (pixels), into a metafile read
// back by wmf2svg, and on a printed PDF read back by pdftotext.

#include "LabelFixture.h"
#include "platform/gdi/Gdi.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"

#include <QImage>
#include <QRegularExpression>

using labeltest::Piece;

namespace {

using enum diagram::OutputTarget;

struct Label {
  QString text;
  float x1, y1, x2, y2;
};

// A chemical formula, Greek phase names, a rotated, a centred and a
// right-aligned label, line breaks, and a marker glyph of symbol mode.
const QList<Label> kLabels = {
    {"CaAl{-2Si{-2O{-8", 40, 40, 200, 40},
    {"{g01-Fe + {g03", 40, 90, 200, 90},
    {"L + {g02{+'", 40, 140, 200, 140},
    {"{cLiquid", 300, 40, 400, 40},
    {"{rSolid", 560, 90, 400, 90},
    {"Liquid}}+ Fe{-3C", 300, 140, 400, 140},
    {"Mol % Fe", 590, 280, 590, 120},
    {"{g04 + {g05", 260, 260, 420, 200},
    {"{fSY{g16 eutectic", 40, 220, 200, 220},
};

class Render : public testing::Test {
protected:
  void SetUp() override {
    pen.myStartLTX = 0, pen.myEndLTX = 600, pen.myStartLTY = 0, pen.myEndLTY = 300;
    pen.fileLeftY = pen.fileLeftYTmp = 0, pen.fileRightY = pen.fileRightYTmp = 300;
    pen.fileLeftYTmp = 0, pen.fileTopYTmp = 300;
    labeltest::clearErrorLog();
  }
  void writeAll(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, diagram::OutputTarget mode,
                int16_t isPrint = 0) {
    const int n = int(kLabels.size());
    vb::VbArray<QString> text(1, n);
    vb::VbArray<float> x1(1, n), y1(1, n), x2(1, n), y2(1, n);
    for (int i = 1; i <= n; ++i) {
      const Label& l = kLabels[i - 1];
      text(i) = l.text, x1(i) = l.x1, y1(i) = l.y1, x2(i) = l.x2, y2(i) = l.y2;
    }
    pen.startDrawing(mode);
    pen.writeLabelsAPI(ob1, ob2, mmDC, int16_t(n), text, x1, y1, x2, y2, mode, isPrint, 2, 0, 600, 0);
  }
  labeltest::Labels pen;
};

// The highest and lowest row with ink in a box of the image.
std::pair<int, int> inkRows(const QImage& image, int fromX, int toX, int fromY, int toY) {
  int top = image.height(), bottom = -1;
  for (int y = std::max(0, fromY); y < std::min(image.height(), toY); ++y)
    for (int x = std::max(0, fromX); x < std::min(image.width(), toX); ++x)
      if (qGray(image.pixel(x, y)) < 128) top = std::min(top, y), bottom = std::max(bottom, y);
  return {top, bottom};
}

TEST_F(Render, ScreenImageHasTheLabelsInTheirPlaces) {
  surface::PictureBox box;
  box.resize(600, 300);
  box.setScaleMode(surface::vbPixels);
  gdi::CallLog log;
  box.setCallLog(&log);
  writeAll(&box, &box, 0, Screen);
  const QImage image = box.Image();
  image.save(testsupport::appFolder() + QStringLiteral("/labels.png"));

  const QList<Piece> pieces = labeltest::piecesOf(log);
  auto piece = [&](const QString& text) {
    for (const Piece& p : pieces)
      if (p.text == text) return p;
    return Piece{};
  };
  // The subscripts of the formula sit lower than its letters.
  const Piece ca = piece("C"), two = piece("2");
  ASSERT_EQ(ca.text, "C");
  ASSERT_EQ(two.text, "2");
  const auto letters = inkRows(image, int(ca.x), int(ca.x) + 4, 20, 60);
  const auto subscript = inkRows(image, int(two.x), int(two.x) + 3, 20, 60);
  EXPECT_GT(subscript.second, letters.second + 1);

  // The blue marker of symbol mode, the text after it black again.
  int blue = 0;
  for (int y = 200; y < 240; ++y)
    for (int x = 30; x < 120; ++x) blue += image.pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_GT(blue, 10);
  EXPECT_EQ(piece("e").colour, 0u);

  // The vertical caption is taller than wide.
  const auto column = inkRows(image, 570, 590, 100, 300);
  EXPECT_GT(column.second - column.first, 30);
  EXPECT_TRUE(labeltest::errorLogText().isEmpty()) << labeltest::errorLogText().toStdString();
}

TEST_F(Render, MetafileReadsBackThroughWmf2svg) {
  // Metafile units ten to a pixel of the picture box the text is measured on.
  surface::PictureBox box;
  box.resize(600, 300);
  box.setScaleMode(surface::vbPixels);
  pen.myEndLTX = 6000, pen.myStartLTY = 0, pen.myEndLTY = 3000;
  const QString path = testsupport::appFolder() + QStringLiteral("/labels.wmf");
  const gdi::HDC dc = gdi::CreateMetaFileA(path);
  ASSERT_NE(dc, 0);
  gdi::SetWindowExtEx(dc, 6000, 3000, nullptr);
  writeAll(&box, &box, dc, Metafile);
  gdi::DeleteMetaFile(gdi::CloseMetaFile(dc));
  const QByteArray svg = wmftest::toSvg(path);
  ASSERT_FALSE(svg.isEmpty()) << "wmf2svg could not read the metafile";
  for (const char* text : {">C<", ">a<", ">A<", ">2<", ">8<", ">Liquid<", ">Solid<", ">Mol % Fe<"})
    EXPECT_TRUE(svg.contains(text)) << text;
  // The Greek letters keep their face and their bytes: "a" in Symbol is alpha.
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("font-family:Symbol[^>]*>\\s*a<")).match(QString::fromLatin1(svg)).hasMatch());
  EXPECT_TRUE(svg.contains("fill:blue")) << "the marker of symbol mode";
  EXPECT_TRUE(testsupport::readFile(path).contains("Wingdings 2")) << "the metafile names the face it was given";
  EXPECT_TRUE(svg.contains("font-size:10.9")) << "the subscripts' smaller font";
  EXPECT_TRUE(svg.contains("matrix(0.000000 -1.000000 1.000000 0.000000")) << "the caption reads up";
}

TEST_F(Render, PrintedLabelsReadBackThroughPdftotext) {
  const QString pdf = testsupport::appFolder() + QStringLiteral("/labels.pdf");
  auto printer = testsupport::pdfPrinter(pdf);
  gdi::CallLog log;
  printer->setCallLog(&log);
  printer->Scale(0, 0, 6000, 8000);
  pen.myEndLTX = 5000, pen.myStartLTY = 4000, pen.myEndLTY = 1000;
  pen.curVolumeNo = "12";
  pen.figNumABC = "345-b";
  writeAll(printer.get(), printer.get(), 0, Printer, 2);
  printer->EndDoc();
  // The figure line, one line in "Times New Roman" 11 under the frame.
  const QList<Piece> pieces = labeltest::piecesOf(log);
  ASSERT_FALSE(pieces.isEmpty());
  EXPECT_EQ(pieces.last().text, "Volume: 12    Figure: 345-b");
  EXPECT_EQ(pieces.last().face, "Times New Roman");
  const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_FALSE(text.isEmpty());
  // The glyph faces print in their stand-ins, and the Greek letters read
  // back as Greek letters.
  const QString fonts = testsupport::runProgram(QStringLiteral("pdffonts"), {pdf});
  EXPECT_TRUE(fonts.contains("Symbola")) << fonts.toStdString();
  for (char16_t greek : {u'\u03b1', u'\u03b2', u'\u03b3'}) EXPECT_TRUE(text.contains(QChar(greek))) << text.toStdString();
  EXPECT_TRUE(text.contains(QChar(0x2981))) << "the marker of symbol mode, a spot";
  for (const char *word : {"Liquid", "Solid", "eutectic", "Mol % Fe", "Fe"}) EXPECT_TRUE(text.contains(word)) << word;
  EXPECT_TRUE(QRegularExpression(QStringLiteral("Volume: 12\\s+Figure: 345-b")).match(text).hasMatch())
      << text.toStdString();
  EXPECT_TRUE(labeltest::errorLogText().isEmpty()) << labeltest::errorLogText().toStdString();
}

// Demo diagrams drawn as the binary driver draws their text: the axes with
// their captions from the working records, then the working labels.
class DemoDiagram : public testing::Test {
protected:
  void draw(const QString& file, surface::Surface* target, diagram::OutputTarget mode) {
    ASSERT_TRUE(pen.ReadFileFromDrive(testsupport::sourcePath(QStringLiteral("data/demo/diagrams/") + file)));
    pen.setOrgAraToTemAra();
    // Square units, so that vertical text steps as far as horizontal text.
    target->setScaleMode(surface::vbPixels);
    target->Scale(0, 0, 8000, 8000 * target->ScaleHeight() / target->ScaleWidth());
    pen.myStartLTX = 1250, pen.myEndLTX = 6750, pen.myStartLTY = 7080, pen.myEndLTY = 700;
    labeltest::Labels& p = pen;
    p.startDrawing(mode);
    p.WMFXYAxisBinary(target, target, 0, mode, p.gSwitchV, p.gSignV, p.HAxStartXTmp, p.HAxEndXTmp, p.VAxStartYTmp,
                      p.VAxEndYTmp, p.HAxTicsPerLbTmp, p.HAxTicSpTmp, p.VAxTicsPerLbTmp, p.VAxTicSpTmp, p.HorAxLbXTmp,
                      p.HAxisYTmp, p.strHorLbTmp, p.VAxisXTmp, p.VorAxLbYTmp, p.strVorLbTmp, p.fileLeftXTmp,
                      p.fileRightXTmp, p.fileLeftYTmp, p.fileRightYTmp);
    p.writeLabelsAPI(target, target, 0, p.numMessTmp, p.strMessTmp, p.messX1Tmp, p.messY1Tmp, p.messX2Tmp, p.messY2Tmp,
                     mode, mode == Printer ? 2 : 0, 2, p.fileLeftXTmp, p.fileRightXTmp, 0);
  }
  labeltest::Labels pen;
};

TEST_F(DemoDiagram, LabelsAndCaptionsOnScreenAndPaper) {
  labeltest::clearErrorLog();
  surface::PictureBox box;
  box.resize(800, 800);
  box.Cls();
  draw(QStringLiteral("01-00101-A.PD"), &box, Screen);
  const QImage image = box.Image();
  image.save(testsupport::appFolder() + QStringLiteral("/demo.png"));
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(ink, 2000);
  EXPECT_EQ(pen.strHorLbTmp, "Wt % Al{-2O{-3") << "the stored caption is left as it was";

  const QString pdf = testsupport::appFolder() + QStringLiteral("/demo.pdf");
  auto printer = testsupport::pdfPrinter(pdf);
  pen.curVolumeNo = "1";
  pen.figNumABC = "101";
  draw(QStringLiteral("01-00101-A.PD"), printer.get(), Printer);
  printer->NewPage();
  draw(QStringLiteral("01-00102-A.PD"), printer.get(), Printer);
  printer->EndDoc();
  const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  for (const char* word : {"Liquid", "Corundum", "Mullite", "Cristobalite", "Tridymite", "Temperature,", "Wt % Al",
                           "SiO", "Volume: 1", "Figure: 101"})
    EXPECT_TRUE(text.contains(word)) << word << "\n" << text.toStdString();
  EXPECT_TRUE(labeltest::errorLogText().isEmpty()) << labeltest::errorLogText().toStdString();
}

} // namespace
