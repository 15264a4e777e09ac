#pragma once
// The arithmetic of the print preview, in twips and without widgets: where
// the one or two page pictures sit in the view and how large they are at
// each zoom mode, the scroll bars' ranges and steps, the print zoom that
// fills a picture with its page, the page and zoom steps of clicks on the
// pictures, and which buttons may be used.
//
// Zoom modes: 0 the page(s) fitted to the view, 1 three quarters of the
// page size, 2 the full page size. Rounding halves to even; positions that
// are not rounded stay fractions of a twip.

#include <QString>
#include <optional>

namespace search {

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipsRect&) const = default;
};

struct PreviewScrollBar {
  TwipsRect place;
  bool visible = false;
  bool enabled = true;
  int max = 0; // the minimum is 0
  int largeChange = 1;
  int smallChange = 1;
  int value = 0;
};

struct PreviewButtons {
  bool next = false, previous = false, pages = false, zoomIn = false, zoomOut = false;
  QString label; // "Page x of n"
};

// Design sizes of the window's strip of buttons and of its scroll bars.
inline constexpr int kPreviewStripHeight = 480;
inline constexpr int kPreviewScrollBarWidth = 255;

class PreviewLayout {
public:
  PreviewLayout(int pageWidth, int pageHeight);

  int pageWidth() const { return pageWidth_; }
  int pageHeight() const { return pageHeight_; }
  int zoomMode() const { return zoomMode_; }
  bool twoPages() const { return twoPages_; }
  int currentPage() const { return currentPage_; }

  const TwipsRect& view() const { return view_; } // picMain
  const TwipsRect& page1() const { return page1_; }
  const TwipsRect& page2() const { return page2_; }
  bool page2Visible() const { return twoPages_ && zoomMode_ == 0; }
  const PreviewScrollBar& scrollV() const { return scrollV_; }
  const PreviewScrollBar& scrollH() const { return scrollH_; }

  // The layout for the window's inner size (Form_Resize).
  void resize(double innerWidth, double innerHeight);
  // SetZoomMode: false, with nothing changed, outside 0 to 2.
  bool setZoomMode(int mode);
  // The Two Pages button: back to the fitted view, one page or two switched over.
  void toggleTwoPages();
  void nextPage() { ++currentPage_; }
  void previousPage() { --currentPage_; }

  // The print zoom (per cent) that fills the first picture with its page;
  // none below 10.
  std::optional<int> printZoom() const;

  // Released clicks of the left button at (x, y) in the picture, twips; with
  // a modifier key (Shift, Ctrl or Alt) held or not. The first picture zooms
  // in (out with a modifier), the second goes to its page and zooms in; the
  // scroll bars then keep the clicked point in view. False when nothing changed.
  bool clickPage1(double x, double y, bool modifier);
  bool clickPage2(double x, double y, bool modifier, int pageCount);

  // The user moved a scroll bar to a value.
  void scrollTo(bool vertical, int value);

  PreviewButtons buttons(int pageCount) const;

private:
  void layOut();
  void scrollToPoint(double x, double y, double width, double height);

  int pageWidth_, pageHeight_;
  int zoomMode_ = 0;
  bool twoPages_ = false;
  int currentPage_ = 1;
  double innerWidth_ = 0, innerHeight_ = 0;
  TwipsRect view_, page1_, page2_;
  PreviewScrollBar scrollV_, scrollH_;
};

} // namespace search
