#pragma once
// What the walk of one curve carries: the target, the curve set, and the
// look decoded from the curve's line-type word.

#include "diagram/curves/DiagramCurves.h"

namespace diagram {

// Lengths of the styled lines and arrowheads, in plot units of the target.
struct PaperUnits {
  float dash, dot, dashDot;
  int16_t dotSize;
  float arrowBack, arrowUpDown;
  // The metafile's, or the printer's (which the screen's arrowheads use too).
  static const PaperUnits& of(OutputTarget mode);
};

struct CurveLook {
  int16_t style = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot
  int16_t width = 1; // width code
  bool marks = false;      // the points are marked, not joined
  bool solid = false, arrow = false, pointMarks = false;
};

// Where a curve goes: the drawing objects, the metafile context, the
// OutputMode, the screen primitive, the colour code and the decoding table.
struct CurveTarget {
  surface::Surface* ob1;
  surface::Surface* ob2;
  gdi::HDC mmDC;
  OutputTarget mode;
  int16_t zoomOrPen;
  int16_t colorV;
  int16_t BorT;

  bool onScreen() const { return mode == OutputTarget::Screen; }
};

struct DiagramCurves::Walk : CurveTarget {
  const CurveSet& curves;
  int16_t zoomTimes;
  CurveLook look{};
};

// One curve drawn piece by piece through its attributes.
struct DiagramCurves::PieceDrawing : CurveTarget {
  int16_t width;
  int curve;
};

} // namespace diagram
