/*
 * Registers its own log, so every call is recorded there.
 */
#include "platform/gdi/RecordingDC.h"

namespace gdi {

RecordingDC::RecordingDC(int dpi) : DeviceContext(StockObject::WhiteBrush, OPAQUE), dpi_(dpi) { setCallLog(&log_); }

} // namespace gdi
