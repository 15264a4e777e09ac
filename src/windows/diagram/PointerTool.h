#pragma once
// The tools that take the canvas's pointer, one at a time.

namespace diagramwindow {

enum class PointerTool { CurveFollow, LeverRule, ZoomBox };

} // namespace diagramwindow
