/*
 * Checks the pixels that BitmapDC draws through the GDI-style API. Two helpers read the image:
 * runOf writes a row segment as '.' for white and '#' for any other colour, and inkBox grows the
 * bounding box of every non-white pixel in an area. The tests cover user dash patterns, exact
 * colours without blended edges, text turned by escapement, and the opaque text background.
 */
#include "SampleDrawing.h"

#include "platform/gdi/BitmapDC.h"
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace gdi;

namespace {

// Opaque white with alpha included, so any other alpha counts as ink.
constexpr QRgb kWhite = 0xFFFFFFFF;

QString runOf(const QImage& image, int y, int x0, int x1) {
  QString s;
  for (int x = x0; x < x1; ++x) s += image.pixel(x, y) == kWhite ? QLatin1Char('.') : QLatin1Char('#');
  return s;
}

QRect inkBox(const QImage& image, QRect area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != kWhite) box |= QRect(x, y, 1, 1);
  return box;
}

} // namespace

TEST(Painter, UserDashPatternsAreDrawnInLogicalUnitsWithFlatEnds) {
  const struct {
    QList<int32_t> pattern;
    const char* run;
  } cases[] = {
      {{3, 1}, "###.###.###."},
      {{1, 1}, "#.#.#.#.#.#."},
      {{3, 1, 1, 1}, "###.#.###.#."},
      {{2, 2, 1}, "##..#..##.##"}, // an odd pattern runs again with dash and gap swapped
  };
  for (const auto& c : cases) {
    BitmapDC dc(QSize(40, 10));
    // Width 1 with flat ends, so each pattern unit is one pixel and no cap lengthens a dash.
    const LOGBRUSH brush{BS_SOLID, RGB(0, 0, 0), 0};
    const HPEN pen = ExtCreatePen(PS_USERSTYLE | PS_ENDCAP_FLAT, 1, brush, uint32_t(c.pattern.size()), c.pattern.data());
    SelectObject(dc.handle(), pen);
    MoveToEx(dc.handle(), 0, 5, nullptr);
    LineTo(dc.handle(), 30, 5);
    // For 2,2,1 the run is on 2, off 2, on 1, then off 2, on 2, off 1, then on 2, which gives
    // ##..#..##.## over the 12 compared pixels.
    EXPECT_EQ(runOf(dc.image(), 5, 0, 12), QLatin1String(c.run)) << c.run;
    EXPECT_EQ(runOf(dc.image(), 4, 0, 12), QStringLiteral("............")) << "one pixel wide";
  }
}

TEST(Painter, ScreenDrawingKeepsExactColours) {
  BitmapDC dc(QSize(sample::kWidth, sample::kHeight));
  sample::draw(dc.handle());
  // Lines and the filled arrowhead carry only their own colours: no blended edge pixels.
  QSet<QRgb> lineColours;
  // This region holds only lines; colours are compared with alpha removed.
  for (int x = 0; x < 230; ++x)
    for (int y = 15; y < 105; ++y) lineColours.insert(dc.image().pixel(x, y) & 0xFFFFFF);
  EXPECT_EQ(lineColours, (QSet<QRgb>{0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0x0096FF, 0x008000}));
  QSet<QRgb> headColours;
  for (int x = 245; x < 300; ++x)
    for (int y = 40; y < 80; ++y) headColours.insert(dc.image().pixel(x, y) & 0xFFFFFF);
  EXPECT_EQ(headColours, (QSet<QRgb>{0xFFFFFF, 0x000000, 0x0000FF}));
  EXPECT_EQ(dc.image().pixel(338, 98) & 0xFFFFFF, 0x0000FFu) << "the dot is filled with the brush";
}

TEST(Painter, EscapementTurnsTextAboutItsTopLeftCorner) {
  const struct {
    int escapement;
    QRect expectedArea; // where the ink must lie, relative to the reference point (100, 100)
    bool tall;
  } cases[] = {
      {0, QRect(100, 100, 100, 30), false},
      {900, QRect(100, 0, 30, 100), true},   // reads upwards, the cell to the right of the point
      {2700, QRect(70, 100, 30, 100), true}, // reads downwards, the cell to the left
  };
  for (const auto& c : cases) {
    BitmapDC dc(QSize(200, 200));
    SelectObject(dc.handle(), CreateFontA(-20, 0, c.escapement, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, QStringLiteral("Arial Narrow")));
    TextOutA(dc.handle(), 100, 100, QStringLiteral("HHHH"), 4);
    // The ink must fit the expected area, and it is taller than wide only when the text is turned.
    const QRect ink = inkBox(dc.image(), dc.image().rect());
    EXPECT_TRUE(c.expectedArea.contains(ink)) << c.escapement;
    EXPECT_EQ(ink.height() > ink.width(), c.tall) << c.escapement;
  }
}

TEST(Painter, OpaqueBackgroundFillsTheTextCell) {
  // A red background and a one-character text at (10, 5); pixel (11, 6) lies inside its text cell.
  BitmapDC dc(QSize(100, 40), RGB(255, 0, 0));
  SelectObject(dc.handle(), CreateFontA(-20, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, QStringLiteral("Arial")));
  TextOutA(dc.handle(), 10, 5, QStringLiteral("."), 1);
  EXPECT_EQ(dc.image().pixel(11, 6) & 0xFFFFFF, 0xFF0000u) << "transparent by default on a screen context";
  SetBkMode(dc.handle(), OPAQUE);
  TextOutA(dc.handle(), 10, 5, QStringLiteral("."), 1);
  // With OPAQUE set, the cell is filled with the background colour, which the test expects to be
  // white.
  EXPECT_EQ(dc.image().pixel(11, 6) & 0xFFFFFF, 0xFFFFFFu);
}
