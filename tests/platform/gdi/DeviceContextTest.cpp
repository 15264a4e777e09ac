#include "platform/gdi/Gdi.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

using namespace gdi;

TEST(DeviceContext, RecorderLogsAStyledPenFromCreationToDeletion) {
  RecordingDC rec;
  const int32_t pattern[2] = {3, 1};
  const LOGBRUSH brush{BS_SOLID, RGB(255, 0, 0), 4};
  const HPEN pen = ExtCreatePen(PS_USERSTYLE | PS_ENDCAP_FLAT, 2, brush, 2, pattern);
  const HGDIOBJ old = SelectObject(rec.handle(), pen);
  POINT last;
  MoveToEx(rec.handle(), 10, 20, &last);
  LineTo(rec.handle(), 30, 40);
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
  EXPECT_EQ(rec.position(), (POINT{30, 40}));
}

TEST(DeviceContext, SelectGivesBackTheObjectOfTheSameKindAndDeleteRefusesSelectedObjects) {
  RecordingDC a;
  RecordingDC b;
  const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const HGDIOBJ stockPen = SelectObject(a.handle(), pen);
  const HGDIOBJ stockBrush = SelectObject(a.handle(), brush);
  EXPECT_NE(stockPen, 0);
  EXPECT_NE(stockBrush, stockPen);
  EXPECT_EQ(SelectObject(b.handle(), pen), stockPen) << "one object can be selected into two contexts";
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

  EXPECT_EQ(SelectObject(0, stockPen), 0);
  EXPECT_FALSE(MoveToEx(12345, 0, 0, nullptr));
  EXPECT_EQ(SetTextColor(0, 0), CLR_INVALID);
  EXPECT_EQ(SetBkMode(a.handle(), 3), 0);
  EXPECT_EQ(SetBkMode(a.handle(), TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetTextColor(a.handle(), RGB(0, 0, 255)), 0u);
  EXPECT_EQ(SetTextColor(a.handle(), 0), RGB(0, 0, 255));
}

TEST(DeviceContext, PenArgumentsAreChecked) {
  const LOGBRUSH solid{BS_SOLID, 0, 0};
  const int32_t two[2] = {3, 1};
  const int32_t negative[2] = {3, -1};
  const int32_t seventeen[17] = {1};
  EXPECT_EQ(ExtCreatePen(PS_USERSTYLE, 1, solid, 0, nullptr), 0) << "a user style without a pattern";
  EXPECT_EQ(ExtCreatePen(PS_USERSTYLE, 1, solid, 17, seventeen), 0);
  EXPECT_EQ(ExtCreatePen(PS_USERSTYLE, 1, solid, 2, negative), 0);
  EXPECT_EQ(ExtCreatePen(PS_SOLID, 1, solid, 2, two), 0) << "a pattern for a standard style";
  EXPECT_EQ(ExtCreatePen(PS_SOLID, 1, LOGBRUSH{2, 0, 4}, 0, nullptr), 0) << "a hatched brush";
  EXPECT_NE(ExtCreatePen(PS_USERSTYLE, 1, solid, 16, seventeen), 0);
  EXPECT_EQ(CreatePen(9, 1, 0), 0);
  EXPECT_EQ(Polygon(RecordingDC().handle(), nullptr, 0), false);
}

TEST(DeviceContext, FontsHoldThirtyOneBytesOfTheirNameAndMeasureWithTheSelectedFont) {
  RecordingDC rec;
  const QString longName = QString(40, QLatin1Char('x'));
  const HFONT truncated = CreateFontA(-10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, longName);
  SelectObject(rec.handle(), truncated);
  EXPECT_EQ(rec.font().lfFaceName, QByteArray(31, 'x'));

  const HFONT small = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, QStringLiteral("Times New Roman"));
  const HFONT large = CreateFontA(-26, 0, 0, 0, 700, 0, 0, 0, 1, 0, 0, 0, 0, QStringLiteral("Times New Roman"));
  SIZE one, two, big;
  SelectObject(rec.handle(), small);
  GetTextExtentPoint32A(rec.handle(), QStringLiteral("HH"), 1, &one);
  GetTextExtentPoint32A(rec.handle(), QStringLiteral("HH"), 2, &two);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetricsA(rec.handle(), &tm));
  EXPECT_NEAR(two.cx, 2 * one.cx, 1) << "advances may be fractional";
  EXPECT_EQ(one.cy, tm.tmHeight);
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  EXPECT_GE(tm.tmHeight, 13);
  SelectObject(rec.handle(), large);
  GetTextExtentPoint32A(rec.handle(), QStringLiteral("HH"), 1, &big);
  EXPECT_GT(big.cx, one.cx);
  EXPECT_GT(big.cy, one.cy);
  EXPECT_EQ(GetDeviceCaps(rec.handle(), LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(RecordingDC(600).handle(), LOGPIXELSY), 600);
}

TEST(DeviceContext, TextReachesTheContextAsAnsiBytes) {
  RecordingDC rec;
  const QString text = QStringLiteral("a") + QChar(0x85) + QChar(0x2026) + QChar(0xAA) + QChar(0x3B1);
  TextOutA(rec.handle(), 5, 6, text, 4);
  ASSERT_EQ(rec.log().named(QStringLiteral("TextOut")).size(), 1);
  // Both spellings of byte 0x85 arrive as the same character; the count cuts the text.
  EXPECT_EQ(rec.log().named(QStringLiteral("TextOut"))[0].detail,
            QStringLiteral("\"a") + QChar(0x2026) + QChar(0x2026) + QChar(0xAA) + QStringLiteral("\""));
}
