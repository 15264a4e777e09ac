/*
 * Tests how Drawing::WMFXYAxisBinary draws the frame, ticks, numbers and captions of a binary
 * diagram on the screen, on a metafile and on a printer page. The Axes struct holds every argument
 * of that call and forwards them in draw, so a test changes one field and can read back the fields
 * the call writes. The fixture puts the screen frame on the Drawing and records the canvas's calls
 * in a CallLog. The ticks helpers pick tick marks out of the recorded Line calls by where they
 * start and how long they are. The last tests write real files and read them back with wmf2svg and
 * pdftotext.
 */
#include "DrawingFixture.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/WmfFormat.h"
#include "support/OutputTargetNames.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"

#include <gtest/gtest.h>

using drawtest::argsOf;
using drawtest::detailsOf;
using drawtest::Drawing;

namespace {

using enum diagram::OutputTarget;
// The colour every frame and tick Line carries on the screen, so a pixel of that colour marks a
// drawn side or tick.
constexpr int32_t kGrey = 0x323232;

// The axis lines of a binary diagram as the driver hands them over: x from
// 0 to 1 (numbers every 0.5, minor ticks every 0.1), y from 0 to 1500
// (numbers every 500, minor ticks every 100).
struct Axes {
  float switchV = 0;
  int16_t signV = 1;
  float HStartX = 0, HStopX = 1, VStartY = 0, VStopY = 1500;
  // The expectations read the big steps as a count of minor spacings: 5 × 0.1 puts numbers every
  // 0.5 on x, and 5 × 100 puts them every 500 on y.
  float xBigStep = 5, xSmallStep = 0.1f, yBigStep = 5, ySmallStep = 100;
  float HorAxLbX = 0.5f, HAxisY = -120;
  // Held here and not as a temporary because the call writes the caption back; the tests check it
  // comes back with "{c" added.
  QString strHorLb = QStringLiteral("Mole fraction B");
  float VAxisX = -0.12f, VorAxLbY = 750;
  QString strVorLb = QStringLiteral("T/K");
  // The diagram as read; the metafile numbers its axes from these, while the screen follows the
  // working range above.
  float fileLeftX = 0, fileRightX = 1, fileLeftY = 0, fileRightY = 1500;

  // Every field is passed in order on each call, so resetting with Axes() restores all defaults
  // between cases.
  void draw(Drawing& d, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, diagram::OutputTarget mode) {
    d.WMFXYAxisBinary(ob1, ob2, mmDC, mode, switchV, signV, HStartX, HStopX, VStartY, VStopY, xBigStep, xSmallStep,
                      yBigStep, ySmallStep, HorAxLbX, HAxisY, strHorLb, VAxisX, VorAxLbY, strVorLb, fileLeftX,
                      fileRightX, fileLeftY, fileRightY);
  }
};

// The binary frame of the screen: 1250..6750 across, 7080 (bottom) to 700 (top).
void useScreenFrame(Drawing& d) { d.setFrame(1250, 6750, 7080, 700); }

// Ticks drawn on the screen, from the Line calls after the frame's four:
// the x of the marks of one length up from the bottom side (x ticks), or the
// y of those to the right of the left side (y ticks).
QList<double> ticks(const gdi::CallLog& log, double length, bool xTicks) {
  QList<double> at;
  const auto lines = argsOf(log, QStringLiteral("Line"));
  for (qsizetype k = 4; k < lines.size(); ++k) {
    const auto& l = lines[k];
    if (xTicks && l[0] == l[2] && l[1] == 7080 && qFuzzyCompare(l[1] - l[3], length)) at << l[0];
    if (!xTicks && l[1] == l[3] && l[0] == 1250 && qFuzzyCompare(l[2] - l[0], length)) at << l[1];
  }
  return at;
}
QList<double> tickXs(const gdi::CallLog& log, double length) { return ticks(log, length, true); }
QList<double> tickYs(const gdi::CallLog& log, double length) { return ticks(log, length, false); }

void expectValues(const QList<double>& actual, const QList<double>& expected) {
  // A count mismatch stops the test before the element loop could index past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (qsizetype k = 0; k < expected.size(); ++k) EXPECT_NEAR(actual[k], expected[k], 0.01) << "tick " << k;
}

QList<double> evenly(double from, double step, int count) {
  QList<double> out;
  // For example evenly(1250, 550, 11) gives 1250, 1800, …, 6750: the eleven minor x ticks across
  // the 5500-wide frame.
  for (int k = 0; k < count; ++k) out << from + k * step;
  return out;
}

class BinaryAxes : public testing::Test {
protected:
  BinaryAxes() {
    useScreenFrame(d);
    box->setCallLog(&log);
  }
  // The texts of the Print calls, in the order the numbers were drawn.
  QStringList printed() const { return detailsOf(log, QStringLiteral("Print")); }

  Drawing d;
  Axes axes;
  std::unique_ptr<surface::PictureBox> box = drawtest::screenCanvas();
  gdi::CallLog log;
};

} // namespace

TEST_F(BinaryAxes, FrameTicksNumbersAndCaptionsOnTheScreen) {
  axes.draw(d, box.get(), box.get(), 0, Screen);

  const auto lines = argsOf(log, QStringLiteral("Line"));
  ASSERT_GE(lines.size(), 4);
  // The frame is drawn first, in four strokes going round from the bottom-left corner.
  EXPECT_EQ(lines.mid(0, 4), (QList<QList<double>>{
                                 {1250, 7080, 6750, 7080}, {6750, 7080, 6750, 700}, {6750, 700, 1250, 700},
                                 {1250, 700, 1250, 7080}}));
  for (const QString& detail : detailsOf(log, QStringLiteral("Line")))
    EXPECT_TRUE(detail.startsWith(QStringLiteral("color=&H323232"))) << detail.toStdString();

  // Majors are 160 long and minors 80. The x axis spans 5500 units for one diagram unit, so 0, .5
  // and 1 fall on 1250, 4000 and 6750.
  expectValues(tickXs(log, 160), {1250, 4000, 6750});
  expectValues(tickXs(log, 80), evenly(1250, 550, 11));
  // 1500 diagram units cover 7080 − 700 = 6380, so each step of 500 moves 6380/3 upwards from the
  // bottom.
  expectValues(tickYs(log, 160), evenly(7080, -6380.0 / 3, 4));
  // The minor y run starts one spacing above its first value.
  expectValues(tickYs(log, 80), evenly(7080 - 6380.0 / 15, -6380.0 / 15, 15));
  // Each mark is drawn inwards from both sides.
  drawtest::expectNear({lines[5]}, {{1250, 700, 1250, 860}}, 0.01);

  // The x numbers come first, then the y numbers; each has a leading space, and a fraction has no
  // 0 before the point.
  EXPECT_EQ(printed(), (QStringList{"\" 0\"", "\" .5\"", "\" 1\"", "\" 0\"", "\" 500\"", "\" 1000\"", "\" 1500\""}));
  // Below the bottom side, centred on the tick; left of the left side.
  const auto at = argsOf(log, QStringLiteral("Print"));
  // Detached before measuring, so the later reads of SelectObject and SetTextColor do not see
  // calls made by the measuring.
  box->setCallLog(nullptr);
  const double TW = box->TextWidth(QStringLiteral(" .5")), TH = box->TextHeight(QStringLiteral(" .5"));
  // The .5 sits at x = 4000 − TW/1.5 and y = 7080 + TH/6, within 15 units.
  drawtest::expectNear({at[1]}, {{4000 - TW / 1.5, 7080 + TH / 6}}, 15);
  const double TW2 = box->TextWidth(QStringLiteral(" 500"));
  // The 500 is placed 1.3 text widths left of the left side, and its middle sits level with its
  // tick at 7080 − 6380/3.
  drawtest::expectNear({at[4]}, {{1250 - 1.3 * TW2, 7080 - 6380.0 / 3 - TH / 2}}, 15);
  // The numbers' font is selected for them and put back.
  const QStringList selected = detailsOf(log, QStringLiteral("SelectObject"));
  ASSERT_FALSE(selected.isEmpty());
  EXPECT_TRUE(selected[0].startsWith("font \"Times New Roman\" height=-13 escapement=0 weight=0 italic=0 "
                                     "underline=0 charset=1"));
  EXPECT_EQ(argsOf(log, QStringLiteral("SetTextColor")).first(), (QList<double>{0}));

  // The Drawing records caption requests instead of drawing them, so each argument can be checked.
  ASSERT_EQ(d.captions.size(), 2);
  const drawtest::CaptionCall& h = d.captions[0];
  EXPECT_TRUE(h.horizontal);
  EXPECT_EQ(h.position, 2);
  EXPECT_EQ(h.caption, "Mole fraction B");
  // The caption gets the position from Axes together with the whole x and y ranges.
  EXPECT_EQ((QList<float>{h.x, h.y, h.xStart, h.xEnd, h.yStart, h.yEnd}), (QList<float>{0.5f, -120, 0, 1, 0, 1500}));
  EXPECT_EQ(h.mode, Screen);
  EXPECT_EQ(h.axisSet, 0);
  const drawtest::CaptionCall& v = d.captions[1];
  EXPECT_FALSE(v.horizontal);
  EXPECT_EQ(v.position, 2);
  EXPECT_EQ(v.caption, "T/K");
  EXPECT_EQ((QList<float>{v.x, v.y, v.xStart, v.xEnd}), (QList<float>{-0.12f, 750, 0, 1}));
  EXPECT_EQ(axes.strHorLb, "Mole fraction B{c") << "the caption comes back through the reference";
  EXPECT_EQ(axes.strVorLb, "T/K{c");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

// A mirrored view (numbering from the axis end, backwards) reads 1 at the
// left end on the screen; the metafile shows the diagram as read.
TEST_F(BinaryAxes, AMirroredViewIsNumberedFromTheOtherEndOnTheScreen) {
  axes.switchV = 1;
  axes.signV = -1;
  axes.draw(d, box.get(), box.get(), 0, Screen);
  // The numbers run 1, .5, 0 from left to right, but the tick positions do not change.
  EXPECT_EQ(printed().mid(0, 3), (QStringList{"\" 1\"", "\" .5\"", "\" 0\""}));
  expectValues(tickXs(log, 160), {1250, 4000, 6750});

  auto canvas = drawtest::metafileCanvas();
  gdi::RecordingDC wmf;
  const auto frame = diagram::DiagramDrawing::kMetafileFrameB;
  d.setFrame(frame.startX, frame.endX, frame.startY, frame.endY);
  axes.draw(d, canvas.get(), box.get(), wmf.handle(), Metafile);
  // On the metafile the same call numbers 0, .5, 1: it uses the file ranges, not the mirrored
  // view.
  EXPECT_EQ(detailsOf(wmf.log(), QStringLiteral("TextOut")).mid(0, 3), (QStringList{"\" 0\"", "\" .5\"", "\" 1\""}));
}

TEST_F(BinaryAxes, TheMetafileGetsPixelsPensAndFontsOfItsOwn) {
  auto canvas = drawtest::metafileCanvas();
  gdi::RecordingDC wmf;
  const auto frame = diagram::DiagramDrawing::kMetafileFrameB;
  d.setFrame(frame.startX, frame.endX, frame.startY, frame.endY);
  axes.draw(d, canvas.get(), box.get(), wmf.handle(), Metafile);

  const gdi::CallLog& log = wmf.log();
  ASSERT_GE(log.calls().size(), 7);
  EXPECT_EQ(log.calls()[0].toString(), "SelectObject() pen style=&H0 width=6 color=&H0");
  // Frame units map to metafile pixels as x × 600/80000 and y × 400/80000: 100000 gives 750, and
  // 725720 gives 3628.6, rounded to 3629.
  EXPECT_EQ(argsOf(log, QStringLiteral("MoveToEx")).first(), (QList<double>{750, 3629})); // (100000, 725720)
  EXPECT_EQ(argsOf(log, QStringLiteral("LineTo")).mid(0, 4),
            (QList<QList<double>>{{3750, 3629}, {3750, 193}, {750, 193}, {750, 3629}}));
  // The major x tick at .5: 16000 units up from the bottom and down from the top.
  EXPECT_EQ(argsOf(log, QStringLiteral("MoveToEx"))[3], (QList<double>{2250, 3629}));
  // The tick is 16000 units long, which is 16000 × 400/80000 = 80 pixels, so it runs from 3629 up
  // to 3549.
  EXPECT_EQ(argsOf(log, QStringLiteral("LineTo"))[6], (QList<double>{2250, 3549}));

  QStringList texts;
  for (const QString& t : detailsOf(log, QStringLiteral("TextOut"))) texts << t;
  EXPECT_EQ(texts, (QStringList{"\" 0\"", "\" .5\"", "\" 1\"", "\" 0\"", "\" 500\"", "\" 1000\"", "\" 1500\""}));
  const double TW = canvas->TextWidth(QStringLiteral(" .5")), TH = canvas->TextHeight(QStringLiteral(" .5"));
  drawtest::expectNear({argsOf(log, QStringLiteral("TextOut"))[1]},
                       {{(300000 - 5 * TW) * 600 / 80000, (725720 + 2 * TH) * 400 / 80000}}, 0.5);
  const QStringList fonts = detailsOf(log, QStringLiteral("SelectObject")).filter(QStringLiteral("font"));
  ASSERT_GE(fonts.size(), 8);
  // On the metafile the numbers get a font of height −110, against −13 on the screen.
  EXPECT_TRUE(fonts[0].startsWith("font \"Times New Roman\" height=-110 escapement=0 weight=0 italic=0 underline=0 "
                                  "charset=1"));
  EXPECT_TRUE(fonts[6].endsWith("charset=0")) << "the y numbers ask for no character set";

  // The frame pen goes last: its predecessor selected back, then deleted.
  EXPECT_EQ(log.calls()[log.calls().size() - 2].name, "SelectObject");
  // The last call deletes the frame pen, and curPen returns to 0, so no pen handle stays held
  // after the call.
  EXPECT_EQ(log.calls().last().toString(), "DeleteObject() pen style=&H0 width=6 color=&H0");
  EXPECT_EQ(d.curPen, 0);
}

TEST_F(BinaryAxes, TinyZeroAndMissingSpacings) {
  // A minor x spacing below 0.000001 is 0: no x ticks at all, and the model keeps the 0.
  axes.xSmallStep = 0.0000005f;
  axes.draw(d, box.get(), box.get(), 0, Screen);
  // The spacing is written back through the call, so the caller's model also holds 0 after the
  // draw.
  EXPECT_EQ(axes.xSmallStep, 0);
  EXPECT_TRUE(tickXs(log, 160).isEmpty());
  EXPECT_TRUE(tickXs(log, 80).isEmpty());
  EXPECT_EQ(tickYs(log, 160).size(), 4);

  // Without major steps, minor ticks only: x from its start, y from one spacing above.
  log.clear();
  // Reset so that only the two big steps differ from the defaults.
  axes = Axes();
  axes.xBigStep = 0;
  axes.yBigStep = 0;
  axes.draw(d, box.get(), box.get(), 0, Screen);
  // With no major steps no number is printed at all.
  EXPECT_TRUE(printed().isEmpty());
  EXPECT_EQ(tickXs(log, 80).size(), 11);
  EXPECT_NEAR(tickXs(log, 80).first(), 1250, 0.01);
  EXPECT_EQ(tickYs(log, 80).size(), 15);

  // A spacing below what its decimals can show still steps on.
  log.clear();
  axes = Axes();
  axes.xBigStep = 0;
  axes.HStopX = 0.0002f;
  axes.fileRightX = 0.0002f;
  axes.xSmallStep = 0.00005f; // written "5E-05": no decimals
  axes.draw(d, box.get(), box.get(), 0, Screen);
  const QList<double> xs = tickXs(log, 80);
  ASSERT_GE(xs.size(), 4);
  // A range of 0.0002 with a spacing of 0.00005 gives four spacings of 5500/4 = 1375 units each.
  for (qsizetype k = 1; k < xs.size(); ++k) EXPECT_NEAR(xs[k] - xs[k - 1], 1375, 1);

  // Empty captions draw no caption; the ticks are still drawn.
  log.clear();
  // Captions accumulate on the Drawing across draws, so they are cleared before checking that none
  // is added.
  d.captions.clear();
  axes = Axes();
  axes.strHorLb.clear();
  axes.strVorLb.clear();
  axes.draw(d, box.get(), box.get(), 0, Screen);
  EXPECT_TRUE(d.captions.isEmpty());
  EXPECT_EQ(tickXs(log, 160).size(), 3);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(BinaryAxes, EveryTickRunEnds) {
  gdi::RecordingDC wmf;
  auto canvas = drawtest::metafileCanvas();
  const auto frame = diagram::DiagramDrawing::kMetafileFrameB;
  d.setFrame(frame.startX, frame.endX, frame.startY, frame.endY);
  axes.xBigStep = 0;
  axes.yBigStep = 0;
  // 1 / 0.000002 asks for 500000 ticks; the test expects the run to stop somewhere between 1000
  // and 10000.
  axes.xSmallStep = 0.000002f; // half a million ticks asked for
  axes.VStartY = 1000;
  axes.VStopY = 2000;
  axes.ySmallStep = 1e-9f; // too small to move a value of 1000 on
  axes.draw(d, canvas.get(), canvas.get(), wmf.handle(), Metafile);
  // Each tick is drawn from both sides with one LineTo each, so after the frame's four the count
  // is halved.
  const qsizetype ticks = (argsOf(wmf.log(), QStringLiteral("LineTo")).size() - 4) / 2;
  EXPECT_GT(ticks, 1000);
  EXPECT_LE(ticks, 10000);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(BinaryAxes, DescendingYRunStepsDownAndEndsAtItsEnd) {
  axes.VStartY = 1500;
  axes.VStopY = 0;
  axes.ySmallStep = -100;
  axes.draw(d, box.get(), box.get(), 0, Screen);
  // Only the y numbers are checked here: index 3 onwards, read from the top down as 1500, 1000,
  // 500, 0.
  EXPECT_EQ(printed().mid(3), (QStringList{"\" 1500\"", "\" 1000\"", "\" 500\"", "\" 0\""}));
  // With a falling range the 1500 sits at the top side (700), and each step of 500 moves 6380/3
  // downwards.
  expectValues(tickYs(log, 160), evenly(700, 6380.0 / 3, 4));
  EXPECT_EQ(tickYs(log, 80).size(), 15);
  EXPECT_NEAR(tickYs(log, 80).first(), 700 + 6380.0 / 15, 0.01);
}

TEST(BinaryAxesNumbers, DecimalsOfTheTextForm) {
  Drawing d;
  // numberAfterP counts the decimals in the number's text form: 2.25 has two, 100 has none, and
  // −0.125 has three.
  EXPECT_EQ(d.numberAfterP(2.25f), 2);
  EXPECT_EQ(d.numberAfterP(100), 0);
  EXPECT_EQ(d.numberAfterP(0.5f), 1);
  EXPECT_EQ(d.numberAfterP(-0.125f), 3);
  // 0.00001 is written in exponent form, which has no digits after a point, so it counts 0.
  EXPECT_EQ(d.numberAfterP(0.00001f), 0) << "exponent form";
}

TEST(BinaryAxesTargets, ScreenPixelsOfFrameTicksAndNumbers) {
  Drawing d;
  useScreenFrame(d);
  Axes axes;
  auto box = drawtest::screenCanvas();
  axes.draw(d, box.get(), box.get(), 0, Screen);
  EXPECT_EQ(box->Point(4000, 7080), kGrey) << "bottom side";
  EXPECT_EQ(box->Point(6750, 3000), kGrey) << "right side";
  // Point(4000, 6940) is 140 up from the bottom, inside a major tick of 160 but beyond a minor
  // tick of 80.
  EXPECT_EQ(box->Point(4000, 6940), kGrey) << "major tick at .5";
  EXPECT_EQ(box->Point(1800, 7040), kGrey) << "minor tick at .1";
  EXPECT_EQ(box->Point(1800, 6900), 0xFFFFFF) << "a minor tick is half as long";
  EXPECT_EQ(box->Point(4000, 4000), 0xFFFFFF) << "inside the frame";
  EXPECT_EQ(box->DrawWidth(), 1);

  // The numbers are black, below the ticks and left of the left side.
  auto blackIn = [&](double left, double top, double right, double bottom) {
    // Counts the samples on a grid over the rectangle whose colour is black (0).
    int n = 0;
    for (double x = left; x <= right; x += 8000.0 / 600)
      for (double y = top; y <= bottom; y += 8000.0 / 400)
        if (box->Point(x, y) == 0) ++n;
    return n;
  };
  EXPECT_GT(blackIn(3700, 7100, 4300, 7600), 5) << "the number .5";
  EXPECT_GT(blackIn(500, 680, 1240, 1000), 5) << "the number 1500";
  EXPECT_EQ(blackIn(1400, 1000, 6600, 6900), 0) << "nothing black inside the frame";
}

TEST(BinaryAxesTargets, MetafileReadBackByItsHeaderAndByWmf2svg) {
  Drawing d;
  Axes axes;
  auto canvas = drawtest::metafileCanvas();
  const QString path = testsupport::appFolder() + QStringLiteral("/axes.wmf");
  // A metafile with a real file behind it; deleteWMFObject must come before reading, because it
  // closes the file.
  const gdi::HDC dc = d.createWMFObject(path, canvas.get());
  ASSERT_NE(dc, 0);
  const auto frame = diagram::DiagramDrawing::kMetafileFrameB;
  d.setFrame(frame.startX, frame.endX, frame.startY, frame.endY);
  axes.draw(d, canvas.get(), canvas.get(), dc, Metafile);
  d.deleteWMFObject(dc);
  EXPECT_TRUE(testsupport::messages().calls.empty());

  const wmftest::File f = wmftest::read(path);
  wmftest::expectHeaderMatchesRecords(f);
  // In the header, the most objects the file holds at once is 3.
  EXPECT_EQ(f.objects, 3) << "the frame pen, a tick's pen or a font, and the pen put back";
  const auto extent = f.withFunction(gdi::wmf::META_SETWINDOWEXT);
  ASSERT_EQ(extent.size(), 1);
  EXPECT_EQ(extent[0].word(1), 5333) << "80000 taken as twips";
  // One TEXTOUT record for each of the seven numbers.
  EXPECT_EQ(f.withFunction(gdi::wmf::META_TEXTOUT).size(), 7);

  const QByteArray svg = wmftest::toSvg(path);
  ASSERT_FALSE(svg.isEmpty()) << "wmf2svg could not read the metafile";
  for (const char* number : {"> .5</text>", "> 1500</text>", "> 1000</text>", "> 500</text>"})
    EXPECT_TRUE(svg.contains(number)) << number;
  EXPECT_TRUE(svg.contains("font-family:Times")) << "the numbers' face";
}

TEST(BinaryAxesTargets, PrinterPageReadBackByPdftotext) {
  Drawing d;
  useScreenFrame(d);
  Axes axes;
  const QString pdf = testsupport::appFolder() + QStringLiteral("/axes.pdf");
  auto printer = testsupport::pdfPrinter(pdf);
  // With DrawWidth 2 the expectations below see the frame drawn at width 4 and the ticks at width
  // 3; the DrawWidth itself is 2 again afterwards.
  printer->Scale(0, 0, 10000, 13000);
  printer->Font().setSize(9.5);
  printer->setDrawWidth(2);
  gdi::CallLog log;
  printer->setCallLog(&log);
  axes.draw(d, printer.get(), printer.get(), 0, Printer);
  printer->setCallLog(nullptr);
  // The font asked for is 9.5; it reads back as 10.
  EXPECT_EQ(printer->Font().Size(), 10) << "kept as a whole number, then put back";
  EXPECT_EQ(printer->Font().Name(), "Times New Roman");
  EXPECT_EQ(printer->DrawWidth(), 2);
  const QStringList widths = detailsOf(log, QStringLiteral("Line"));
  ASSERT_GE(widths.size(), 6);
  EXPECT_TRUE(widths[0].endsWith("width=4")) << "the frame";
  EXPECT_TRUE(widths[4].endsWith("width=3")) << "a tick";
  EXPECT_TRUE(detailsOf(log, QStringLiteral("SelectObject")).contains(
      "font \"Times New Roman\" height=83 escapement=0 weight=400 italic=0 underline=0 charset=0"))
      << "the rotated-text font at 10 points and 600 dpi";
  // Ends the document so that the PDF is complete on disk before pdftotext reads it.
  printer->EndDoc();

  const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  for (const char* number : {".5", "1500", "1000", "500"})
    EXPECT_TRUE(text.contains(QLatin1String(number))) << number << " in " << text.toStdString();
}
