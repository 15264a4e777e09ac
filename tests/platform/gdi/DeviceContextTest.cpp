/*
 * Exercises a GDI-style drawing API in the gdi namespace against three kinds of context: a
 * RecordingDC that logs each call as a text line and tracks the current position, a BitmapDC that
 * paints into a QImage, and a metafile context from CreateMetaFileA. Objects made by the create
 * functions are selected into a context by handle, and the tests expect DeleteObject to succeed
 * only once no context holds them. The checks cover logged lines, returned previous objects and
 * settings, argument checking, font metrics, ANSI text, and PolylineTo matching a series of LineTo
 * calls in all three contexts.
 */
#include "platform/gdi/BitmapDC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RecordingDC.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <iterator>

using namespace gdi;

TEST(DeviceContext, RecorderLogsAStyledPenFromCreationToDeletion) {
  RecordingDC rec;
  const int32_t pattern[2] = {3, 1};
  const LOGBRUSH brush{BS_SOLID, RGB(255, 0, 0), 4};
  // A user-styled pen, width 2, with a pattern of 3 on and 1 off. The log shows the same
  // description on select and on delete, so the pen's details last until DeleteObject. RGB(255, 0,
  // 0) packs red into the low byte, which is why the colour logs as &HFF.
  const HPEN pen = ExtCreatePen(PS_USERSTYLE | PS_ENDCAP_FLAT, 2, brush, 2, pattern);
  const HGDIOBJ old = SelectObject(rec.handle(), pen);
  POINT last;
  // MoveToEx hands back the previous position, and a fresh recorder starts at (0, 0).
  MoveToEx(rec.handle(), 10, 20, &last);
  LineTo(rec.handle(), 30, 40);
  // Selecting back the object returned by the first SelectObject logs a pen whose style, width and
  // colour are all zero, and that pen is never deleted.
  SelectObject(rec.handle(), old);
  DeleteObject(pen);
  EXPECT_EQ(rec.log().lines(), QStringList({
                                   "SelectObject() pen style=&H207 width=2 color=&HFF pattern=3,1",
                                   "MoveToEx(10, 20)",
                                   "LineTo(30, 40)",
                                   "SelectObject() pen style=&H0 width=0 color=&H0",
                                   "DeleteObject() pen style=&H207 width=2 color=&HFF pattern=3,1",
                               }));
  EXPECT_EQ(last, (POINT{0, 0}));
  // The current position ends at the end point of the last LineTo.
  EXPECT_EQ(rec.position(), (POINT{30, 40}));
}

TEST(DeviceContext, SelectGivesBackTheObjectOfTheSameKindAndDeleteRefusesSelectedObjects) {
  RecordingDC a;
  RecordingDC b;
  const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  // Selecting into a fresh context returns that context's default object of the same kind: first a
  // nonzero pen, then a brush that differs from it.
  const HGDIOBJ stockPen = SelectObject(a.handle(), pen);
  const HGDIOBJ stockBrush = SelectObject(a.handle(), brush);
  EXPECT_NE(stockPen, 0);
  EXPECT_NE(stockBrush, stockPen);
  // Context b returns the same default pen handle as a, so the defaults are shared between
  // contexts.
  EXPECT_EQ(SelectObject(b.handle(), pen), stockPen) << "one object can be selected into two contexts";
  // The pen is selected into both a and b, so DeleteObject only succeeds after it is deselected
  // from both.
  EXPECT_FALSE(DeleteObject(pen));
  SelectObject(a.handle(), stockPen);
  EXPECT_FALSE(DeleteObject(pen)) << "still selected into b";
  EXPECT_EQ(SelectObject(b.handle(), stockPen), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen)) << "deleted already";
  EXPECT_EQ(SelectObject(a.handle(), pen), 0) << "a deleted handle selects nothing";
  EXPECT_TRUE(DeleteObject(stockPen)) << "deleting a stock object is harmless";
  EXPECT_EQ(SelectObject(a.handle(), stockBrush), brush);
  EXPECT_TRUE(DeleteObject(brush));

  // Bad context handles, zero or never issued, fail with each call's own failure value: 0, false
  // and CLR_INVALID.
  EXPECT_EQ(SelectObject(0, stockPen), 0);
  EXPECT_FALSE(MoveToEx(12345, 0, 0, nullptr));
  EXPECT_EQ(SetTextColor(0, 0), CLR_INVALID);
  // Mode 3 is refused with 0. The next call still returns OPAQUE, so the refused call changed
  // nothing and OPAQUE is the default.
  EXPECT_EQ(SetBkMode(a.handle(), 3), 0);
  EXPECT_EQ(SetBkMode(a.handle(), TRANSPARENT), OPAQUE);
  // SetTextColor returns the previous colour, and a new context starts at black (0).
  EXPECT_EQ(SetTextColor(a.handle(), RGB(0, 0, 255)), 0u);
  EXPECT_EQ(SetTextColor(a.handle(), 0), RGB(0, 0, 255));
}

TEST(DeviceContext, PenArgumentsAreChecked) {
  const LOGBRUSH solid{BS_SOLID, 0, 0};
  const int32_t two[2] = {3, 1};
  const int32_t negative[2] = {3, -1};
  // Only the first entry is 1 and the rest are zero. Seventeen entries are refused, while sixteen
  // from the same array are accepted.
  const int32_t seventeen[17] = {1};
  EXPECT_EQ(ExtCreatePen(PS_USERSTYLE, 1, solid, 0, nullptr), 0) << "a user style without a pattern";
  EXPECT_EQ(ExtCreatePen(PS_USERSTYLE, 1, solid, 17, seventeen), 0);
  EXPECT_EQ(ExtCreatePen(PS_USERSTYLE, 1, solid, 2, negative), 0);
  EXPECT_EQ(ExtCreatePen(PS_SOLID, 1, solid, 2, two), 0) << "a pattern for a standard style";
  EXPECT_EQ(ExtCreatePen(PS_SOLID, 1, LOGBRUSH{2, 0, 4}, 0, nullptr), 0) << "a hatched brush";
  EXPECT_NE(ExtCreatePen(PS_USERSTYLE, 1, solid, 16, seventeen), 0);
  // An unknown pen style gives a null handle.
  EXPECT_EQ(CreatePen(9, 1, 0), 0);
  // The temporary RecordingDC lives until the end of the full expression, so its handle is still
  // valid during the call.
  EXPECT_EQ(Polygon(RecordingDC().handle(), nullptr, 0), false);
}

TEST(DeviceContext, FontsHoldThirtyOneBytesOfTheirNameAndMeasureWithTheSelectedFont) {
  RecordingDC rec;
  const QString longName = QString(40, QLatin1Char('x'));
  // The 40-character face name keeps only its first 31 bytes, as the selected font's lfFaceName
  // shows.
  const HFONT truncated = CreateFontA(-10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, longName);
  SelectObject(rec.handle(), truncated);
  EXPECT_EQ(rec.font().lfFaceName, QByteArray(31, 'x'));

  // Negative heights ask for character heights of 13 and 26 pixels; the larger font also has
  // weight 700.
  const HFONT small = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, QStringLiteral("Times New Roman"));
  const HFONT large = CreateFontA(-26, 0, 0, 0, 700, 0, 0, 0, 1, 0, 0, 0, 0, QStringLiteral("Times New Roman"));
  SIZE one, two, big;
  SelectObject(rec.handle(), small);
  // The count limits measuring to the first one or two characters of the same string.
  GetTextExtentPoint32A(rec.handle(), QStringLiteral("HH"), 1, &one);
  GetTextExtentPoint32A(rec.handle(), QStringLiteral("HH"), 2, &two);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetricsA(rec.handle(), &tm));
  EXPECT_NEAR(two.cx, 2 * one.cx, 1) << "advances may be fractional";
  // The extent's height equals the font's full cell height from GetTextMetricsA.
  EXPECT_EQ(one.cy, tm.tmHeight);
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  EXPECT_GE(tm.tmHeight, 13);
  SelectObject(rec.handle(), large);
  GetTextExtentPoint32A(rec.handle(), QStringLiteral("HH"), 1, &big);
  EXPECT_GT(big.cx, one.cx);
  EXPECT_GT(big.cy, one.cy);
  // A default RecordingDC reports 96 pixels per inch vertically; the constructor argument sets
  // another resolution.
  EXPECT_EQ(GetDeviceCaps(rec.handle(), LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(RecordingDC(600).handle(), LOGPIXELSY), 600);
}

TEST(DeviceContext, TextReachesTheContextAsAnsiBytes) {
  RecordingDC rec;
  const QString text = QStringLiteral("a") + QChar(0x85) + QChar(0x2026) + QChar(0xAA) + QChar(0x3B1);
  // A count of 4 drops the last character, U+03B1, and the expected detail leaves it out.
  TextOutA(rec.handle(), 5, 6, text, 4);
  ASSERT_EQ(rec.log().named(QStringLiteral("TextOut")).size(), 1);
  // Both spellings of byte 0x85 arrive as the same character; the count cuts the text.
  EXPECT_EQ(rec.log().named(QStringLiteral("TextOut"))[0].detail,
            QStringLiteral("\"a") + QChar(0x2026) + QChar(0x2026) + QChar(0xAA) + QStringLiteral("\""));
}

// PolylineTo is LineTo to each point in turn: the same log and position, the
// same picture (a dash pattern running on across the points) and the same
// metafile records.
TEST(DeviceContext, PolylineToIsLineToEachPoint) {
  // The run includes a repeated point and a one-pixel step, so the comparison covers zero-length
  // and tiny segments.
  const POINT run[] = {{40, 30}, {40, 30}, {90, 80}, {20, 120}, {21, 121}, {150, 10}};
  // Each call creates, selects, uses and deletes its own pen, so the calls differ only in
  // PolylineTo versus separate LineTo calls.
  const auto draw = [&](HDC dc, bool together) {
    const HPEN pen = CreatePen(PS_DASH, 1, RGB(0, 0, 200));
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 10, 10, nullptr);
    if (together) EXPECT_TRUE(PolylineTo(dc, run, int(std::size(run))));
    else
      for (const POINT& p : run) LineTo(dc, p.x, p.y);
    LineTo(dc, 5, 140); // the run goes on from where PolylineTo left it
    SelectObject(dc, old);
    DeleteObject(pen);
  };
  RecordingDC lines, together;
  draw(lines.handle(), false);
  draw(together.handle(), true);
  EXPECT_EQ(together.log().lines(), lines.log().lines());
  EXPECT_EQ(together.position(), (POINT{5, 140}));

  // The same comparison on pixels; 160 by 160 holds every point, the largest being (150, 10) and
  // (5, 140).
  BitmapDC linesImage(QSize(160, 160)), togetherImage(QSize(160, 160));
  draw(linesImage.handle(), false);
  draw(togetherImage.handle(), true);
  EXPECT_EQ(togetherImage.image(), linesImage.image());

  QByteArray bytes[2];
  // Writes polyline0.wmf with LineTo calls and polyline1.wmf with PolylineTo, then compares their
  // bytes. The emptiness check stops two failed reads from comparing equal.
  for (int together = 0; together < 2; ++together) {
    const QString path = testsupport::appFolder() + QStringLiteral("/polyline%1.wmf").arg(together);
    const HDC dc = CreateMetaFileA(path);
    draw(dc, together == 1);
    EXPECT_TRUE(DeleteMetaFile(CloseMetaFile(dc)));
    bytes[together] = testsupport::readFile(path);
  }
  EXPECT_FALSE(bytes[0].isEmpty());
  EXPECT_EQ(bytes[1], bytes[0]);

  // A null array with a positive count fails, and so does a negative count; zero points succeed.
  EXPECT_FALSE(PolylineTo(lines.handle(), nullptr, 2));
  EXPECT_FALSE(PolylineTo(lines.handle(), run, -1));
  EXPECT_TRUE(PolylineTo(lines.handle(), run, 0));
}
