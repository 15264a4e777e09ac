/*
 * Caches the lines-only picture that the tools search. It is keyed by the shown canvas's picture
 * number: while that number is unchanged, reads return the cached image without drawing.
 */
#include "windows/diagram/ToolsPicture.h"

namespace diagramwindow {

ToolsPicture::ToolsPicture(QWidget& owner, surface::PictureBox& shown, Drawing draw)
    : shown_(shown), draw_(std::move(draw)), canvas_(new surface::PictureBox(&owner)) {
  canvas_->hide();
}

const QImage& ToolsPicture::picture() {
  const uint64_t shownNow = shown_.pictureNumber();
  if (drawn_ && drawn_->of == shownNow) return drawn_->lines;
  // The hidden canvas copies the shown canvas's size, background colour and scale before each
  // drawing, so the lines land where the shown canvas has them.
  canvas_->resize(shown_.size());
  canvas_->setBackColor(shown_.BackColor());
  canvas_->setScaleLeft(shown_.ScaleLeft());
  canvas_->setScaleTop(shown_.ScaleTop());
  canvas_->setScaleWidth(shown_.ScaleWidth());
  canvas_->setScaleHeight(shown_.ScaleHeight());
  drawn_ = Drawn{shownNow, draw_(*canvas_)};
  return drawn_->lines;
}

} // namespace diagramwindow
