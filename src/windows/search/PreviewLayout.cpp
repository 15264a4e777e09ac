/*
 * Computes where the preview's page pictures and scroll bars sit, in twips, from the window's
 * inner size. resize places the view and both bars, then calls layOut. In zoom mode 0, layOut fits
 * one or two pictures to the view; otherwise it keeps the zoomed picture's size and centres or
 * scrolls it. setZoomMode sizes the first picture from the page size before laying out, so the
 * zoomed branch of layOut reads sizes set earlier. Scroll values are clamped whenever a bar's
 * maximum changes or the user scrolls.
 */
#include "windows/search/PreviewLayout.h"

#include "platform/vb/Conversions.h"

#include <algorithm>

namespace search {
namespace {

// Design position of the view below the strip of buttons.
constexpr double kViewLeft = 15;
constexpr double kViewTop = 465;
// Room around the pictures.
constexpr double kEdge = 100;

// vb::CLng rounds halves to even, so 2.5 gives 2 and 3.5 gives 4.
int round(double value) { return vb::CLng(value); }

// The value stays between 0 and the maximum, which may lie below 0.
void setMax(PreviewScrollBar& bar, int max) {
  bar.max = max;
  // Clamping between min(0, max) and max(0, max) keeps a negative maximum usable: with max -300
  // the value may lie from -300 to 0.
  bar.value = std::clamp(bar.value, std::min(0, max), std::max(0, max));
}

// Range and steps of a bar for a picture side that does not fit the view.
void setRange(PreviewScrollBar& bar, double picture, double view) {
  // d is how far the picture plus one edge on each side overshoots the view: picture 6000 and view
  // 5000 give d = 1200. A picture that fits leaves the bar's earlier range and steps as they were.
  const int d = round(picture + 2 * kEdge - view);
  if (d <= 0) return;
  setMax(bar, d);
  // The large step is the visible share of the range: with the numbers above, 5000 / 6200 * 1200
  // is about 967.7, giving 968. The small step is a fifth of d, here 240.
  bar.largeChange = round(view / (picture + 2 * kEdge) * d);
  bar.smallChange = round(d * 0.2);
}

} // namespace

PreviewLayout::PreviewLayout(int pageWidth, int pageHeight) : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

void PreviewLayout::resize(double innerWidth, double innerHeight) {
  innerWidth_ = innerWidth;
  innerHeight_ = innerHeight;
  // The view loses the strip's height but never goes below zero. Each bar is shortened by the
  // other bar's width so the two do not overlap at the corner.
  view_ = {kViewLeft, kViewTop, innerWidth, std::max(0.0, innerHeight - kPreviewStripHeight)};
  scrollV_.place = {innerWidth - kPreviewScrollBarWidth, kViewTop, double(kPreviewScrollBarWidth),
                    std::max(0.0, innerHeight - kPreviewStripHeight - kPreviewScrollBarWidth)};
  scrollH_.place = {0, innerHeight - kPreviewScrollBarWidth, std::max(0.0, innerWidth - kPreviewScrollBarWidth),
                    double(kPreviewScrollBarWidth)};
  layOut();
}

void PreviewLayout::layOut() {
  double viewWidth = view_.width, viewHeight = view_.height;
  if (zoomMode_ == 0) {
    const double W = pageWidth_, H = pageHeight_;
    int w, h;
    if (twoPages_) {
      // Each of the two pictures gets half of the view's width less four edges, and a height from
      // the page's ratio. A 10000-wide view and a 12000 by 16000 page give w = 4800 and h = 6400;
      // in a view 7000 high this fits (6400 <= 6700), so the lefts are 100 and 4900 and the top is
      // 300.
      w = round((viewWidth - 4 * kEdge) / 2);
      h = round(w * H / W);
      // When that height is too tall, the height is taken from the view and the width from the
      // ratio. The leftover width is then split into three equal gaps around the two pictures.
      if (viewHeight - 3 * kEdge < h) {
        h = round(viewHeight - 3 * kEdge);
        w = round(W * h / H);
        const double gap = (viewWidth - 2.0 * w) / 3;
        page1_.left = gap;
        page2_.left = 2 * gap + w;
        page1_.top = page2_.top = kEdge;
      } else {
        page1_.left = kEdge;
        page2_.left = w + 2 * kEdge;
        page1_.top = page2_.top = (viewHeight - h) / 2;
      }
      // Sizes below one twip, as in a tiny window, are not applied, so the pictures keep their
      // last usable size.
      if (h >= 1 && w >= 1) {
        page1_.width = page2_.width = w;
        page1_.height = page2_.height = h;
      }
    } else {
      // One page: the height comes first, from the view. If the resulting width is too wide, the
      // width is taken from the view instead and the picture is centred vertically; otherwise it
      // is centred horizontally.
      h = round(viewHeight - 3 * kEdge);
      w = round(W * h / H);
      if (viewWidth - 3 * kEdge < w) {
        w = round(viewWidth - 3 * kEdge);
        h = round(w * H / W);
        page1_.left = kEdge;
        page1_.top = (viewHeight - h) / 2;
      } else {
        page1_.left = (viewWidth - w) / 2;
        page1_.top = kEdge;
      }
      if (h >= 1 && w >= 1) {
        page1_.width = w;
        page1_.height = h;
      }
    }
    // Fitted mode touches no scroll bar; setZoomMode has already hidden them.
    return;
  }
  // Zoomed: the picture keeps its size; it is centred where it fits, and
  // scrolled where it does not.
  setRange(scrollV_, page1_.height, viewHeight);
  setRange(scrollH_, page1_.width, viewWidth);
  // The bars' width is taken off only while the view exceeds it, so the centring offsets never
  // come from a negative view.
  if (viewWidth - kPreviewScrollBarWidth > 0) viewWidth -= kPreviewScrollBarWidth;
  if (viewHeight - kPreviewScrollBarWidth > 0) viewHeight -= kPreviewScrollBarWidth;
  const int x = round((viewWidth - page1_.width) / 2);
  const int y = round((viewHeight - page1_.height) / 2);
  // A bar is enabled when centring would leave less than one edge of room. Its picture's position
  // then follows the value, kEdge - value, so value 0 shows the picture's edge with one edge of
  // room before it.
  scrollH_.enabled = x < kEdge;
  page1_.left = scrollH_.enabled ? kEdge - scrollH_.value : x;
  scrollV_.enabled = y < kEdge;
  page1_.top = scrollV_.enabled ? kEdge - scrollV_.value : y;
}

bool PreviewLayout::setZoomMode(int mode) {
  if (mode < 0 || mode > 2) return false;
  zoomMode_ = mode;
  scrollV_.visible = scrollH_.visible = mode > 0;
  if (mode > 0) {
    // Mode 1 shows three quarters of the page size and mode 2 the full size. Setting the maxima
    // here clamps the old values even when the picture fits, because setRange leaves a fitting bar
    // alone.
    const double scale = mode == 1 ? 0.75 : 1.0;
    page1_.width = scale * pageWidth_;
    page1_.height = scale * pageHeight_;
    setMax(scrollV_, round(page1_.height + 2 * kEdge - view_.height));
    setMax(scrollH_, round(page1_.width + 2 * kEdge - view_.width));
  }
  layOut();
  return true;
}

void PreviewLayout::toggleTwoPages() {
  // Two pages exist only in fitted mode, so the zoom is reset before switching.
  zoomMode_ = 0;
  twoPages_ = !twoPages_;
  layOut();
}

std::optional<int> PreviewLayout::printZoom() const {
  // The smaller percentage keeps the whole page inside the picture: a 4800 by 6400 picture of a
  // 12000 by 16000 page gives 40 both ways, so 40.
  const int zh = round(page1_.height * 100 / pageHeight_);
  const int zw = round(page1_.width * 100 / pageWidth_);
  const int z = std::min(zh, zw);
  if (z < 10) return std::nullopt;
  return z;
}

void PreviewLayout::scrollToPoint(double x, double y, double width, double height) {
  // The clicked point's share of the picture is applied to the bar's range: x = 1200 in a
  // 4800-wide picture with max 3000 scrolls to 750.
  if (width > 0) scrollTo(false, round(x / width * scrollH_.max));
  if (height > 0) scrollTo(true, round(y / height * scrollV_.max));
}

bool PreviewLayout::clickPage1(double x, double y, bool modifier) {
  // The size is read before the zoom changes, because the click's coordinates belong to the
  // picture as drawn.
  const double w = round(page1_.width), h = round(page1_.height);
  // With a modifier at mode 0, setZoomMode refuses mode -1 and returns false. Mode stays 0, so
  // nothing is scrolled.
  if (!modifier && zoomMode_ == 2) return false;
  const bool changed = setZoomMode(modifier ? zoomMode_ - 1 : zoomMode_ + 1);
  if (zoomMode_ > 0) scrollToPoint(x, y, w, h);
  return changed;
}

bool PreviewLayout::clickPage2(double x, double y, bool modifier, int pageCount) {
  // Nothing changes once the current page has reached the page count.
  if (currentPage_ >= pageCount) return false;
  const double w = round(page1_.width), h = round(page1_.height);
  if (!modifier) {
    // The page advances before the zoom step. The result reports only that a click without a
    // modifier was handled, whatever setZoomMode returned.
    ++currentPage_;
    setZoomMode(zoomMode_ + 1);
  }
  if (zoomMode_ > 0) scrollToPoint(x, y, w, h);
  return !modifier;
}

// A bar that is disabled holds a picture that fits: it stays centred.
void PreviewLayout::scrollTo(bool vertical, int value) {
  PreviewScrollBar& bar = vertical ? scrollV_ : scrollH_;
  bar.value = std::clamp(value, std::min(0, bar.max), std::max(0, bar.max));
  // In fitted mode, or with a disabled bar, only the value is stored; the picture keeps the place
  // layOut gave it.
  if (!bar.enabled || zoomMode_ == 0) return;
  (vertical ? page1_.top : page1_.left) = kEdge - bar.value;
}

PreviewButtons PreviewLayout::buttons(int pageCount) const {
  PreviewButtons b;
  // Next is offered while pages remain after the current one, Previous from page 2 on, and Two
  // Pages only in fitted mode with at least two pages.
  b.next = pageCount > currentPage_;
  b.previous = currentPage_ >= 2;
  b.pages = zoomMode_ == 0 && pageCount >= 2;
  b.zoomIn = zoomMode_ < 2;
  b.zoomOut = zoomMode_ >= 1;
  b.label = QStringLiteral("Page %1 of %2").arg(currentPage_).arg(pageCount);
  return b;
}

} // namespace search
