#pragma once
// Writes one string at any angle on a picture box or the printer, at the
// target's current position and in the target's current font: a font with
// the angle as its escapement is made for the call and the text is written
// through the target's device context. The class traps no errors; a failure
// reaches the routine that uses it.
//
// Use: set Device, set Angle, set the target's CurrentX, CurrentY and font,
// call PrintText. Set Device again whenever the target's scale changes.

#include "platform/gdi/GdiTypes.h"
#include "platform/surface/Surface.h"

#include <QString>
#include <cstdint>

namespace diagram {

class Rotator_CD {
public:
  // The text angle in whole degrees, counter-clockwise.
  void setAngle(int16_t nAngle) { angle_ = nAngle; }
  int16_t Angle() const { return angle_; }

  void PrintText(const QString& sText);

  // The target, whose scale is captured now.
  void setDevice(surface::Surface* objDevice);

  // A position in the target's scale units as device pixels.
  int32_t XtoP(float x) const;
  int32_t YtoP(float y) const;

private:
  surface::Surface* target_ = nullptr;
  float scaleLeft_ = 0, scaleTop_ = 0;
  float xScale_ = 0, yScale_ = 0; // device pixels per scale unit
  gdi::LOGFONT font_;
  int16_t angle_ = 0;
};

} // namespace diagram
