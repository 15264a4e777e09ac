#pragma once
// The diagram window's plot frames on the canvas, per type letter, and the
// drawing of the diagram by the driver of its type letter, on the canvas or
// (export and printing) on another target.

#include "diagram/curves/userPen_CD.h"

namespace diagramwindow {

// The standard binary frame (1250, 6750, 7080, 700), which also bounds
// where a zoomed view pans.
void setStandardFrame(diagram::userPen_CD& pen);

// Sets the frames the driver of the diagram's type letter reads ("B" and
// "P" the standard binary frame, "Q" the alternative one, "S" its own, "T"
// the triangle and its second frame); another letter sets none. Returns
// whether the letter is one of them.
bool setScreenFrames(diagram::userPen_CD& pen, diagram::TypeLetter typeLetter);

// Draws the diagram alone with the driver of the type letter: "B" and "P"
// in the standard frame, "Q" in the alternative one, "T" (without its box
// records when `ternaryBoxes` is false) and "S" with their own drivers;
// false, drawing nothing, for any other letter.
bool drawByTypeLetter(diagram::userPen_CD& pen, diagram::TypeLetter letter, surface::Surface* ob1,
                      surface::Surface* ob2, int16_t zoomLevel, gdi::HDC mmDC, diagram::OutputTarget outputMode,
                      bool ternaryBoxes = true);

// Sets the frames, clears the canvas and draws the working copy at the zoom
// level, then the overlay over it when `overlay`; a ternary diagram without
// its box records when `ternaryBoxes` is false (a rotated triangle). A
// diagram of no known type leaves the canvas as it is.
void drawOnCanvas(diagram::userPen_CD& pen, surface::PictureBox& canvas, int16_t zoomLevel, bool overlay,
                  bool ternaryBoxes = true);

// The picture the tools search, on a canvas of the shown one's size and
// scale: the working copy drawn as drawOnCanvas draws it, but without the
// overlay, the labels and their boxes, the leaders pointing from labels,
// and the marks set on the lines (a binary frame's tick marks, the glyphs
// at curve points), which are not lines to end a bar or a walk on. A
// diagram of no known type leaves the canvas cleared.
QImage drawLinesAlone(diagram::userPen_CD& pen, surface::PictureBox& canvas, int16_t zoomLevel,
                      bool ternaryBoxes = true);

} // namespace diagramwindow
