#pragma once
// The lever rule on whole rows of a binary diagram, checked against the
// diagram's text: the lines on a row are the text's curves as drawn
// (DrawnCurves) and the frame's sides; a click in a space between two of
// them gives a bar from the line on its left to the line on its right, and
// the shares of a point on it follow from those ends.

#include "DiagramWindowFixture.h"
#include "DrawnCurves.h"

#include <vector>

namespace windowtest {

class LeverRows : public DiagramWindow {
protected:
  // The frame's sides, in canvas units.
  static constexpr double kLeftSide = 1250, kRightSide = 6750;

  // A line of the text on the clicked row, in canvas units: where its pixels
  // may lie, and whether a bar reaching it must end on it. One that runs
  // across the row must; one that only reaches it (turns back or ends there)
  // may have its pixels on the next row, and a curve drawn in styled pieces
  // (a point code other than 0 and 16384) may leave the row white where it
  // crosses, so a bar may pass either.
  struct Line {
    double from, to;
    bool ends;
  };
  // The room between two neighbouring lines of a row.
  struct Space {
    double from, to;
  };

  // The lines on the row: the frame's sides, and each stretch of a curve
  // within a pixel and a half of its middle, a pixel and a half wider on
  // each side (the curve is drawn through samples rounded to pixels).
  static std::vector<Line> linesOnRow(const BinaryText& text, double row, QPointF pixel);
  // The spaces between the lines, from the frame's left side on.
  static std::vector<Space> spacesOnRow(const std::vector<Line>& lines);

  // A click in the middle of from..to, two pixels in from either end, when
  // there is room and every line a bar from there may end on is shown: a
  // bar between them (expectBar). Whether it clicked.
  static bool expectBarIn(MainQORGUIFrm_CD* w, const std::vector<Line>& lines, double row, double from, double to);

  // The lines a bar from x may end on, towards the left (way -1) or the
  // right (1): each one it meets, nearest first, up to the first it must
  // end on.
  static std::vector<Line> reachable(const std::vector<Line>& lines, double x, int way);
  static bool shown(MainQORGUIFrm_CD* w, const Line& line);

  // A click at (x, row) gives a bar from one of the lines on the left to
  // one on the right, and the first Right key the shares of the point
  // between the ends.
  static void expectBar(MainQORGUIFrm_CD* w, double x, double row, const std::vector<Line>& left,
                        const std::vector<Line>& right);

  static void leverOn(MainQORGUIFrm_CD* w);
};

} // namespace windowtest
