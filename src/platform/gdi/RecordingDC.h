#pragma once
// The recording backend: draws nothing and logs every call, with the object
// selected, the coordinates and the text, in order. Text is measured as on a
// screen of the given resolution, so code that measures before it writes
// behaves as on the screen.

#include "platform/gdi/DeviceContext.h"

namespace gdi {

class RecordingDC : public DeviceContext {
public:
  explicit RecordingDC(int dpi = 96);
  CallLog& log() { return log_; }

protected:
  int logicalDpiX() const override { return dpi_; }
  int logicalDpiY() const override { return dpi_; }

private:
  CallLog log_;
  int dpi_;
};

} // namespace gdi
