// The print preview's arithmetic on a letter page (12240 by 15840 twips) in
// a view of 9000 by 6000 twips: the window's inner size less the strip of
// buttons (480) above the view.

#include "windows/search/PreviewLayout.h"

#include <gtest/gtest.h>

using search::PreviewLayout;
using search::TwipsRect;

namespace {

PreviewLayout letterIn(double viewWidth, double viewHeight) {
  PreviewLayout layout(12240, 15840);
  layout.resize(viewWidth, viewHeight + search::kPreviewStripHeight);
  return layout;
}

} // namespace

TEST(PreviewLayout, OnePageFitsTheView) {
  PreviewLayout l = letterIn(9000, 6000);
  EXPECT_EQ(l.view(), (TwipsRect{15, 465, 9000, 6000}));
  EXPECT_EQ(l.page1(), (TwipsRect{2297.5, 100, 4405, 5700}));
  EXPECT_EQ(l.printZoom(), 36);
  EXPECT_FALSE(l.page2Visible());
  EXPECT_FALSE(l.scrollV().visible);
  EXPECT_FALSE(l.scrollH().visible);
  // The scroll bars along the right and the bottom edges.
  EXPECT_EQ(l.scrollV().place, (TwipsRect{8745, 465, 255, 6000 - 255}));
  EXPECT_EQ(l.scrollH().place, (TwipsRect{0, 6480 - 255, 9000 - 255, 255}));

  // A narrow view: the width decides.
  l = letterIn(3000, 6000);
  EXPECT_EQ(l.page1(), (TwipsRect{100, 1253, 2700, 3494}));
}

TEST(PreviewLayout, TwoPagesSideBySide) {
  PreviewLayout l = letterIn(9000, 6000);
  l.toggleTwoPages();
  EXPECT_TRUE(l.page2Visible());
  EXPECT_EQ(l.page1(), (TwipsRect{100, 217.5, 4300, 5565}));
  EXPECT_EQ(l.page2(), (TwipsRect{4500, 217.5, 4300, 5565}));

  // A low view: the height decides and the gaps share the width.
  l.resize(9000, 4000 + search::kPreviewStripHeight);
  EXPECT_EQ(l.page1(), (TwipsRect{1094, 100, 2859, 3700}));
  EXPECT_EQ(l.page2(), (TwipsRect{2 * 1094 + 2859, 100, 2859, 3700}));

  l.toggleTwoPages();
  EXPECT_FALSE(l.page2Visible());
}

TEST(PreviewLayout, ZoomModesSizeThePictureAndTheScrollBars) {
  PreviewLayout l = letterIn(9000, 6000);
  ASSERT_TRUE(l.setZoomMode(1));
  EXPECT_EQ(l.page1().width, 9180);
  EXPECT_EQ(l.page1().height, 11880);
  EXPECT_EQ(l.printZoom(), 75);
  EXPECT_TRUE(l.scrollV().visible);
  EXPECT_TRUE(l.scrollH().visible);

  ASSERT_TRUE(l.setZoomMode(2));
  EXPECT_EQ(l.page1().width, 12240);
  EXPECT_EQ(l.page1().height, 15840);
  EXPECT_EQ(l.printZoom(), 100);
  EXPECT_EQ(l.scrollV().max, 10040);
  EXPECT_EQ(l.scrollV().largeChange, 3756);
  EXPECT_EQ(l.scrollV().smallChange, 2008);
  EXPECT_EQ(l.scrollH().max, 3440);
  EXPECT_EQ(l.scrollH().largeChange, 2489);
  EXPECT_EQ(l.scrollH().smallChange, 688);
  EXPECT_TRUE(l.scrollH().enabled);
  EXPECT_EQ(l.page1().left, 100); // scrolled to the start
  EXPECT_EQ(l.page1().top, 100);
  l.scrollTo(true, 2008);
  EXPECT_EQ(l.page1().top, 100 - 2008);

  // Outside 0 to 2 nothing changes.
  EXPECT_FALSE(l.setZoomMode(3));
  EXPECT_FALSE(l.setZoomMode(-1));
  EXPECT_EQ(l.zoomMode(), 2);

  ASSERT_TRUE(l.setZoomMode(0));
  EXPECT_EQ(l.page1(), (TwipsRect{2297.5, 100, 4405, 5700}));
  EXPECT_FALSE(l.scrollV().visible);
}

TEST(PreviewLayout, PrintZoomBelowTenDrawsNothing) {
  PreviewLayout l = letterIn(1600, 1700); // a picture 1082 by 1400: 9 per cent
  EXPECT_EQ(l.page1().height, 1400);
  EXPECT_EQ(l.printZoom(), std::nullopt);
}

// A click zooms in about the clicked point: the scroll values put it where it was.
TEST(PreviewLayout, ClicksOnTheFirstPicture) {
  PreviewLayout l = letterIn(9000, 6000);
  ASSERT_TRUE(l.clickPage1(2202.5, 2850, false)); // the middle of the fitted page
  EXPECT_EQ(l.zoomMode(), 1);
  EXPECT_EQ(l.scrollH().max, 380);
  EXPECT_EQ(l.scrollV().max, 6080);
  EXPECT_EQ(l.scrollH().value, 190);
  EXPECT_EQ(l.scrollV().value, 3040);
  EXPECT_EQ(l.page1().left, 100 - 190);
  EXPECT_EQ(l.page1().top, 100 - 3040);

  ASSERT_TRUE(l.clickPage1(0, 0, false));
  EXPECT_EQ(l.zoomMode(), 2);
  EXPECT_FALSE(l.clickPage1(10, 10, false)); // full size: a plain click does nothing
  EXPECT_EQ(l.zoomMode(), 2);
  ASSERT_TRUE(l.clickPage1(10, 10, true)); // Shift, Ctrl or Alt zooms out
  EXPECT_EQ(l.zoomMode(), 1);
  ASSERT_TRUE(l.clickPage1(10, 10, true));
  EXPECT_EQ(l.zoomMode(), 0);
  EXPECT_FALSE(l.clickPage1(10, 10, true));
}

// A zoomed page that fits the view is centred and stays centred when a click
// sets the scroll values: the value of the disabled bar does not move it
// (moved by it, the page would stand at 100 - (-1310) = 1410).
TEST(PreviewLayout, ZoomedPageThatFitsStaysCentred) {
  PreviewLayout l = letterIn(12000, 14000);
  ASSERT_TRUE(l.clickPage1(l.page1().width / 2, l.page1().height / 2, false));
  EXPECT_EQ(l.zoomMode(), 1);
  EXPECT_FALSE(l.scrollH().enabled);
  EXPECT_FALSE(l.scrollV().enabled);
  EXPECT_EQ(l.scrollH().value, -1310);
  EXPECT_EQ(l.page1().left, 1282); // ((12000 - 255) - 9180) / 2, halves to even
  EXPECT_EQ(l.page1().top, 932);
}

TEST(PreviewLayout, ClickOnTheSecondPictureOpensItsPage) {
  PreviewLayout l = letterIn(9000, 6000);
  l.toggleTwoPages();
  EXPECT_TRUE(l.clickPage2(0, 0, false, 3));
  EXPECT_EQ(l.currentPage(), 2);
  EXPECT_EQ(l.zoomMode(), 1);
  EXPECT_FALSE(l.page2Visible());
  l.setZoomMode(0);
  EXPECT_TRUE(l.page2Visible());
  EXPECT_FALSE(l.clickPage2(0, 0, true, 3)); // with a modifier: no page change
  EXPECT_EQ(l.currentPage(), 2);
  l.nextPage();
  EXPECT_FALSE(l.clickPage2(0, 0, false, 3)); // on the last page
  EXPECT_EQ(l.currentPage(), 3);
}

TEST(PreviewLayout, Buttons) {
  PreviewLayout l = letterIn(9000, 6000);
  search::PreviewButtons b = l.buttons(1);
  EXPECT_FALSE(b.pages);
  EXPECT_FALSE(b.next);
  EXPECT_FALSE(b.previous);
  EXPECT_TRUE(b.zoomIn);
  EXPECT_FALSE(b.zoomOut);
  EXPECT_EQ(b.label, QStringLiteral("Page 1 of 1"));

  b = l.buttons(3);
  EXPECT_TRUE(b.pages);
  EXPECT_TRUE(b.next);
  l.toggleTwoPages();
  l.nextPage(); // two pages shown: still one page on
  b = l.buttons(3);
  EXPECT_TRUE(b.next);
  EXPECT_TRUE(b.previous);
  EXPECT_EQ(b.label, QStringLiteral("Page 2 of 3"));
  l.nextPage();
  EXPECT_FALSE(l.buttons(3).next);

  l.setZoomMode(2);
  b = l.buttons(3);
  EXPECT_FALSE(b.pages);
  EXPECT_FALSE(b.zoomIn);
  EXPECT_TRUE(b.zoomOut);
}
