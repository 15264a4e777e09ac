#pragma once
// The places inside the search window's preview box where each kind of
// diagram is drawn, computed by the search window from the box's size and
// read by the preview drivers.

namespace diagram {

struct PreviewFrame {
  float startX, endX, startY, endY; // x left, x right, y at the axis minimum (bottom), at the maximum (top)
};

struct PreviewTriangleFrame {
  float startX, startY, endY; // x of the left corner, y of the base, y of the apex
};

struct PreviewFrameSet {
  PreviewFrame previewFrameStd;     // "B" and "P"
  PreviewFrame previewFrameAlt;     // "Q"
  PreviewFrame previewFrameS;       // "S"
  PreviewTriangleFrame previewFrameTri;
  PreviewFrame previewFrameSpecial; // the special ternary window
};

// The frames of a box W wide and H high, each value rounded to a whole
// number; the triangle's made smaller where the box is too narrow for it.
PreviewFrameSet previewFramesOf(double W, double H);

// The frames in force, set by the search window.
extern PreviewFrameSet PreviewFrames;

} // namespace diagram
