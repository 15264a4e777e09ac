/*
 * Tests a PictureBox drawing surface that maps a user world onto a pixel image: scale modes and
 * unit conversion, exact-colour lines and point reads, XOR drawing, the picture number that
 * changes when a new picture starts, drawing through its GDI-style device context, clipping,
 * printed text and fonts, and the call log. Most tests use the Box fixture, a 600 by 400 pixel box
 * scaled to 8000 by 8000 user units. Steps within a test run in order on one box, and later checks
 * depend on the state that earlier calls leave behind.
 */
#include "platform/gdi/Gdi.h"
#include "platform/surface/PictureBox.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>

using namespace surface;
using testsupport::errorOf;

namespace {

// A 600 by 400 pixel box showing the 8000-unit world of the diagram window.
class Box : public testing::Test {
protected:
  // The size is set before Scale, so the user scale spans the full 600 by 400 pixels: one pixel is
  // 8000/600 ≈ 13.3 units across and 20 units down.
  Box() {
    box.resize(600, 400);
    box.Scale(0, 0, 8000, 8000);
  }
  // Masks off alpha with 0xFFFFFF, so the set holds plain RGB values whatever alpha the image
  // format stores.
  QSet<QRgb> colours() {
    QSet<QRgb> found;
    const QImage image = box.Image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y) & 0xFFFFFF);
    return found;
  }
  PictureBox box;
};

} // namespace

TEST(PictureBoxScale, TwipsUserAndPixelScales) {
  PictureBox box;
  box.resize(600, 400);
  // Before any Scale call the box counts in twips, 15 to a pixel: 600 pixels give 9000 and 400
  // give 6000.
  EXPECT_EQ(box.ScaleMode(), vbTwips);
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 9000);
  EXPECT_DOUBLE_EQ(box.ScaleHeight(), 6000);

  box.Scale(0, 0, 8000, 8000);
  EXPECT_EQ(box.ScaleMode(), vbUser);
  EXPECT_DOUBLE_EQ(box.ScaleX(8000, vbUser, vbPixels), 600);
  EXPECT_DOUBLE_EQ(box.ScaleY(8000, vbUser, vbPixels), 400);
  // Twips convert to pixels at 15 to one whatever the user scale is: 1500 twips are 100 pixels.
  EXPECT_DOUBLE_EQ(box.ScaleX(1500, vbTwips, vbPixels), 100);
  EXPECT_DOUBLE_EQ(box.ScaleX(100, vbPixels, vbTwips), 1500);
  // 80000/15 is not a whole number, and the conversion keeps the fraction.
  EXPECT_DOUBLE_EQ(box.ScaleX(80000, vbTwips, vbPixels), 80000.0 / 15);

  // The rotated-text class reads the pixel size and puts the user scale back.
  const double left = box.ScaleLeft(), top = box.ScaleTop();
  const double right = left + box.ScaleWidth(), bottom = top + box.ScaleHeight();
  // Switching to pixels reports the pixel size with its origin at 0; calling Scale with the saved
  // corners brings back the 8000-unit user scale.
  box.setScaleMode(vbPixels);
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 600);
  EXPECT_DOUBLE_EQ(box.ScaleLeft(), 0);
  box.Scale(left, top, right, bottom);
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 8000);

  box.setScaleLeft(1000); // a zoom pans: the user scale keeps its size
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 8000);
  EXPECT_DOUBLE_EQ(box.ScaleLeft(), 1000);
  // After the resize the user scale still spans 8000 units, now over 300 pixels, while twips
  // follow the pixels: 300 × 15 = 4500.
  box.resize(300, 400);
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 8000) << "a resize stretches the user units";
  EXPECT_DOUBLE_EQ(box.ScaleX(8000, vbUser, vbPixels), 300);
  box.setScaleMode(vbTwips);
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 4500);

  // Each of these calls raises an error number: scale mode 2, a zero scale width, equal left and
  // right, unit 4, draw width 0 and draw mode 6.
  EXPECT_EQ(errorOf([&] { box.setScaleMode(2); }), 380);
  EXPECT_EQ(errorOf([&] { box.setScaleWidth(0); }), 380);
  EXPECT_EQ(errorOf([&] { box.Scale(5, 0, 5, 10); }), 380);
  EXPECT_EQ(errorOf([&] { box.ScaleX(1, 4, vbPixels); }), 5);
  EXPECT_EQ(errorOf([&] { box.setDrawWidth(0); }), 380);
  EXPECT_EQ(errorOf([&] { box.setDrawMode(6); }), 380);
}

// A zoomed view: 2000 by 2000 units from (1000, 3000) on 600 by 400 pixels.
TEST_F(Box, WorldPointsAndPixelsMapBothWays) {
  // 2000 units over 600 pixels makes a pixel 10/3 units wide, so x = 0 lies 1000 units left of the
  // origin at -300 pixels; fromPixels maps each pixel back to the same world point.
  box.Scale(1000, 3000, 3000, 5000);
  const std::pair<QPointF, QPointF> cases[] = {
      {{1000, 3000}, {0, 0}}, {{3000, 5000}, {600, 400}}, {{2000, 4000}, {300, 200}}, {{0, 3000}, {-300, 0}}};
  for (const auto& [world, pixel] : cases) {
    EXPECT_EQ(box.toPixels(world), pixel) << world.x() << ", " << world.y();
    EXPECT_EQ(box.fromPixels(pixel), world);
  }
}

TEST_F(Box, LinesKeepTheirExactColourAndPointReadsItBack) {
  // Colours passed to Line and returned by Point run 0xBBGGRR, while the image's QRgb runs
  // 0xRRGGBB, so the line given as 0xFF0000 shows up as 0x0000FF among the image's colours.
  constexpr int32_t kGrey = 0x323232; // RGB(50, 50, 50)
  box.Line(1250, 4000, 6750, 4000, kGrey);
  box.Line(1250, 700, 6750, 7080, 0xFF0000);
  EXPECT_EQ(colours(), (QSet<QRgb>{0xFFFFFF, 0x323232, 0x0000FF})) << "no blended pixels";
  for (double x = 1250; x <= 6750; x += 250) EXPECT_EQ(box.Point(x, 4000), kGrey) << x;
  EXPECT_EQ(box.Point(1250, 4200), 0xFFFFFF);
  // Point returns -1 off the picture; x = 8000 falls on pixel 600, one past the last column.
  EXPECT_EQ(box.Point(-10, 4000), -1);
  EXPECT_EQ(box.Point(8000, 4000), -1);
  EXPECT_DOUBLE_EQ(box.CurrentX(), 6750);
  EXPECT_DOUBLE_EQ(box.CurrentY(), 7080);

  box.setForeColor(0x00FF00);
  box.setDrawWidth(3);
  box.LineFromCurrent(6750, 2000);
  EXPECT_EQ(box.Point(6750, 4000), 0x00FF00) << "continues from the last point in ForeColor";
  // One pixel is 8000/600 units, so a width of 3 covers the centre pixel and one pixel on each
  // side; the pixel three over stays white.
  EXPECT_EQ(box.Point(6750 + 8000.0 / 600, 4000), 0x00FF00) << "three pixels wide";
  EXPECT_EQ(box.Point(6750 + 3 * 8000.0 / 600, 4000), 0xFFFFFF);

  box.PSet(400, 400, 0x0000FF);
  EXPECT_EQ(box.Point(400, 400), 0x0000FF);

  // Cls clears the picture and resets CurrentX to 0; a back colour set afterwards fills the
  // picture, as Point then reads it.
  box.Cls();
  EXPECT_EQ(colours(), QSet<QRgb>{0xFFFFFF});
  EXPECT_DOUBLE_EQ(box.CurrentX(), 0);
  box.setBackColor(0x00FFFF);
  EXPECT_EQ(box.Point(100, 100), 0x00FFFF);
}

TEST_F(Box, XorDrawingTwiceRestoresThePicture) {
  box.Line(1000, 1000, 7000, 7000, 0x323232);
  box.Line(1000, 4000, 7000, 4000, 0xFF0000);
  const QImage before = box.Image();
  box.setDrawMode(vbXorPen);
  box.Line(2000, 2000, 6000, 6000, 0x00FF00, LineShape::Box);
  const QImage during = box.Image();
  EXPECT_NE(during, before);
  // The Box shape draws only the outline, so in XOR mode white becomes 0xFF00FF on the edge while
  // the red line inside the box keeps its colour.
  EXPECT_EQ(box.Point(2000, 3000), 0xFF00FF) << "white XOR green";
  EXPECT_EQ(box.Point(4000, 4000), 0xFF0000) << "inside the outline nothing changes";
  box.Line(2000, 2000, 6000, 6000, 0x00FF00, LineShape::Box);
  box.setDrawMode(vbCopyPen);
  EXPECT_EQ(box.Image(), before);

  // Corners the other way round: the same box, its edges on the corners.
  box.setDrawMode(vbXorPen);
  // With the corners given in reverse order, XOR leaves the same image as before, which shows the
  // same pixels are toggled.
  box.Line(6000, 6000, 2000, 2000, 0x00FF00, LineShape::Box);
  EXPECT_EQ(box.Image(), during);
}

// What was made from a picture asks the box whether it still holds that
// picture: a clear or another size makes a new one; drawing, in either
// mode, and a resize to the same size keep it.
TEST_F(Box, ClearingOrResizingStartsAnotherPicture) {
  // The steps run in this order on one box: "the same size" repeats the 700 by 400 resize, so it
  // finds the size unchanged.
  const struct {
    const char* what;
    std::function<void()> step;
    bool another;
  } steps[] = {
      {"a line", [&] { box.Line(0, 0, 8000, 8000, 0xFF0000); }, false},
      {"an XOR line", [&] { box.setDrawMode(vbXorPen), box.Line(0, 4000, 8000, 4000, 0xFF); }, false},
      {"a point", [&] { box.PSet(100, 100, 0); }, false},
      {"Cls", [&] { box.Cls(); }, true},
      {"a wider box", [&] { box.resize(700, 400); }, true},
      {"the same size", [&] { box.resize(700, 400); }, false},
      {"a new back colour", [&] { box.setBackColor(0xF5F5F5); }, true},
  };
  for (const auto& s : steps) {
    const uint64_t before = box.pictureNumber();
    s.step();
    EXPECT_EQ(box.pictureNumber() != before, s.another) << s.what;
  }
}

TEST_F(Box, DrawingThroughTheDeviceContextLandsOnTheSamePicture) {
  const gdi::HDC dc = box.hDC();
  // The device context reports 96 dots per inch in y.
  EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY), 96);
  const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, gdi::RGB(0, 0, 255));
  const gdi::HGDIOBJ old = gdi::SelectObject(dc, pen);
  // GDI works in pixels: 8000 world units are 600 pixels.
  gdi::MoveToEx(dc, int(box.ScaleX(1000, vbUser, vbPixels)), int(box.ScaleY(5000, vbUser, vbPixels)), nullptr);
  // With ScaleLeft and ScaleTop at 0, the conversion gives 1000 → 75, 7000 → 525 and y 5000 → 250
  // pixels.
  gdi::LineTo(dc, int(box.ScaleX(7000, vbUser, vbPixels)), int(box.ScaleY(5000, vbUser, vbPixels)));
  gdi::SelectObject(dc, old);
  EXPECT_TRUE(gdi::DeleteObject(pen));
  // The pen made with RGB(0, 0, 255) reads back through Point as 0xFF0000, in Point's 0xBBGGRR
  // order.
  EXPECT_EQ(box.Point(4000, 5000), 0xFF0000);
}

// A clip keeps the members' strokes, the context's lines and text inside
// its rectangle (edges included), also after the picture was cleared.
TEST_F(Box, AClipKeepsTheDrawingInsideItsRectangle) {
  // The clip is set before Cls, so the test covers a clip that stays in force after the picture is
  // cleared.
  box.setClip(QRectF(2000, 2000, 4000, 4000));
  box.Cls();
  box.Line(0, 4000, 8000, 4000, 0xFF0000);
  const gdi::HDC dc = box.hDC();
  gdi::MoveToEx(dc, 0, int(box.ScaleY(5000, vbUser, vbPixels)), nullptr);
  gdi::LineTo(dc, 600, int(box.ScaleY(5000, vbUser, vbPixels)));
  box.setCurrentX(1000);
  box.setCurrentY(3000);
  box.Print(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
  for (int x = 0; x < 8000; x += 100) {
    const bool inside = x >= 2000 && x <= 6000;
    EXPECT_EQ(box.Point(x, 4000) == 0xFF0000, inside) << x;
    EXPECT_EQ(box.Point(x, 5000) == 0, inside) << x;
  }
  EXPECT_EQ(box.Point(6000, 4000), 0xFF0000) << "the edge is inside";
  QSet<QRgb> leftOfTheClip;
  const QImage image = box.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < int(box.ScaleX(2000, vbUser, vbPixels)) - 1; ++x) leftOfTheClip << image.pixel(x, y);
  EXPECT_EQ(leftOfTheClip, QSet<QRgb>{qRgb(255, 255, 255)}) << "no text left of it";

  box.setClip(std::nullopt);
  box.Line(0, 1000, 8000, 1000, 0xFF0000);
  EXPECT_EQ(box.Point(100, 1000), 0xFF0000) << "the whole picture again";
}

TEST_F(Box, PrintWritesWithTheSelectedFontAndMovesTheCurrentPosition) {
  box.setCurrentX(1000);
  box.setCurrentY(1000);
  const double width = box.TextWidth(QStringLiteral("0.5"));
  const double height = box.TextHeight(QStringLiteral("0.5"));
  EXPECT_GT(width, 0);
  // PrintEnd::Stay leaves the position just after the text; a plain Print returns X to 0 and moves
  // Y down one text height.
  box.Print(QStringLiteral("0.5"), PrintEnd::Stay);
  EXPECT_NEAR(box.CurrentX(), 1000 + width, 1e-9);
  EXPECT_DOUBLE_EQ(box.CurrentY(), 1000);
  box.Print(QStringLiteral("x"));
  EXPECT_DOUBLE_EQ(box.CurrentX(), 0);
  EXPECT_NEAR(box.CurrentY(), 1000 + height, 1e-9);
  // "\r\n" breaks the text in two, so its height is two lines.
  EXPECT_NEAR(box.TextHeight(QStringLiteral("a\r\nb")), 2 * height, 1e-9);

  // A font selected into the box's context is the one Print and TextWidth use,
  // and the text colour of the context is the colour Print writes in.
  const gdi::HDC dc = box.hDC();
  // By the usual GDI convention, a negative height asks for a character height of 40 pixels, and
  // weight 700 is bold.
  const gdi::HFONT big = gdi::CreateFontA(-40, 0, 0, 0, 700, 0, 0, 0, 1, 7, 16, 2, 4, QStringLiteral("Arial Narrow"));
  const gdi::HGDIOBJ boxFont = gdi::SelectObject(dc, big);
  // Once the font is selected into the context, TextWidth measures with it; selecting the box's
  // own font back brings the width back to the first value.
  EXPECT_GT(box.TextWidth(QStringLiteral("0.5")), 2 * width);
  gdi::SetTextColor(dc, gdi::RGB(0, 0, 255));
  box.setCurrentX(4000);
  box.setCurrentY(4000);
  box.Print(QStringLiteral("HHHH"));
  EXPECT_TRUE(colours().contains(0x0000FF)) << "text keeps its exact colour";
  gdi::SelectObject(dc, boxFont);
  EXPECT_TRUE(gdi::DeleteObject(big));
  EXPECT_DOUBLE_EQ(box.TextWidth(QStringLiteral("0.5")), width);

  box.setFontSize(20);
  EXPECT_GT(box.TextHeight(QStringLiteral("0.5")), 2 * height);
  box.Font().setName(QStringLiteral("Times New Roman"));
  box.Font().setBold(true);
  EXPECT_EQ(box.FontName(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(box.Font().Weight(), 700);
}

TEST_F(Box, CallLogShowsMembersInScaleUnitsAndContextCallsInPixels) {
  gdi::CallLog log;
  box.setCallLog(&log);
  box.Line(1250, 7080, 6750, 7080, 0x323232);
  box.setCurrentX(100);
  box.setCurrentY(200);
  box.Print(QStringLiteral(" .5"), PrintEnd::Stay);
  gdi::MoveToEx(box.hDC(), 3, 4, nullptr);
  box.Cls();
  // Members log in user units, and Print logs its starting position; the context call logs its
  // pixel arguments as passed.
  EXPECT_EQ(log.lines(), QStringList({
                             "Line(1250, 7080, 6750, 7080) color=&H323232 width=1",
                             "Print(100, 200) \" .5\"",
                             "MoveToEx(3, 4)",
                             "Cls()",
                         }));
}
