/*
 * Writes rotated text through a picture box's or printer's device context. setDevice reads the
 * target's scale origin and its pixels per scale unit by briefly switching the target to pixels.
 * XtoP and YtoP use them to turn scale positions into device pixels. PrintText builds a font from
 * the target's current font and the angle, writes at CurrentX and CurrentY, then reselects the
 * prior object and deletes the font.
 */
#include "diagram/draw/Rotator_CD.h"

#include "platform/gdi/AnsiText.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/VbError.h"

namespace diagram {

void Rotator_CD::setDevice(surface::Surface* objDevice) {
  target_ = objDevice;
  const int mode = target_->ScaleMode();
  const double left = target_->ScaleLeft(), top = target_->ScaleTop();
  const double right = target_->ScaleWidth() + left, bottom = target_->ScaleHeight() + top;
  target_->setScaleMode(surface::vbPixels);
  const double pixelWidth = target_->ScaleWidth(), pixelHeight = target_->ScaleHeight();
  // A user-defined scale is put back by its four corners, since its mode alone does not carry
  // them.
  if (mode != surface::vbUser) target_->setScaleMode(mode);
  else target_->Scale(left, top, right, bottom);
  scaleLeft_ = float(left);
  scaleTop_ = float(top);
  // For example, 1000 scale units across 250 pixels gives 0.25, so left + 400 maps to pixel 100.
  xScale_ = float(pixelWidth / (right - left));
  yScale_ = float(pixelHeight / (bottom - top));
}

int32_t Rotator_CD::XtoP(float x) const { return vb::CLng((double(x) - scaleLeft_) * xScale_); }
int32_t Rotator_CD::YtoP(float y) const { return vb::CLng((double(y) - scaleTop_) * yScale_); }

void Rotator_CD::PrintText(const QString& sText) {
  if (!target_) vb::Raise(vb::err::ObjectNotSet);
  const gdi::HDC dc = target_->hDC();
  const float x = float(target_->CurrentX()), y = float(target_->CurrentY());
  const surface::SurfaceFont& font = target_->Font();

  // The face field holds 32 bytes with the ending zero.
  const QByteArray face = gdi::toAnsi(font.Name());
  if (face.size() >= gdi::LF_FACESIZE) vb::Raise(vb::err::SubscriptOutOfRange);
  font_.lfFaceName = face;
  // The point size is scaled to the device first and the quotient taken
  // last: 8.25 points at 96 dpi are 11 pixels, not 10.
  font_.lfHeight = vb::CLng(font.Size() * gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY)) / 72;
  font_.lfItalic = font.Italic() ? 1 : 0;
  font_.lfUnderline = font.Underline() ? 1 : 0;
  font_.lfStrikeOut = font.Strikethrough() ? 1 : 0;
  font_.lfWeight = font.Weight();
  // Escapement and orientation are in tenths of a degree, so an angle of 90 becomes 900.
  font_.lfEscapement = font_.lfOrientation = vb::CLng(angle_ * 10.0);

  const gdi::HFONT created = gdi::CreateFontIndirectA(font_);
  const gdi::HGDIOBJ previous = gdi::SelectObject(dc, created);
  gdi::TextOutA(dc, XtoP(x), YtoP(y), sText, int(sText.size()));
  // The previous object goes back in first, because GDI must not delete a font that is still
  // selected into a context.
  gdi::SelectObject(dc, previous);
  gdi::DeleteObject(created);
}

} // namespace diagram
