#pragma once
// The drawing layer of the diagram object, built on its targets and plot
// mapping (PlotTargets): polylines, the frames, ticks, numbers and captions
// of binary and ternary axes, dashed, dotted and dash-dotted lines over a
// range of plot positions or between two points, arrowheads and the boxes
// of the box records.
//
// Every operation takes the OutputMode (an OutputTarget) and the targets
// described in PlotTargets. The operations come first; after them those
// that the label and curve layers build on; last the helpers of this layer
// alone.

#include "diagram/draw/PlotTargets.h"
#include "diagram/draw/PointArray.h"

#include <QPolygonF>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace diagram {

// The end point a caller of drawLineByPen gives (as x0 or y0) for a closed
// run (kind 2) that must stay open: no closing segment is drawn.
constexpr float kOpenRunMarker = 555;

class DiagramDrawing : public PlotTargets {
public:
  // --- Polylines ----------------------------------------------------------------
  // From the current position of `ob` to each point 1 .. lastArrayItem in
  // turn, in the colour colVb; the current position starts at point startP.
  void DrawSolidLine(surface::Surface* ob, int16_t startP, int16_t lastArrayItem, int32_t colVb, const PointArray& X,
                     const PointArray& Y);

  // --- Binary axes ----------------------------------------------------------------
  // The frame of a binary diagram, its major and minor ticks on all four
  // sides, the numbers at the major x and y ticks, and the two captions (by
  // the label drawing). A minor x spacing below 0.000001 is set to 0 in the
  // caller's variable.
  void WMFXYAxisBinary(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& dcorWMF,
                       float& switchV, int16_t& signV, float& HStartX, float& HStopX, float& VStartY, float& VStopY,
                       float& xBigStep, float& xSmallStep, float& yBigStep, float& ySmallStep, float& HorAxLbX,
                       float& HAxisY, QString& strHorLb, float& VAxisX, float& VorAxLbY, QString& strVorLb,
                       float& fileLeftX, float& fileRightX, float& fileLeftY, float& fileRightY);

  // --- Ternary axes ---------------------------------------------------------------
  // The axes of a ternary diagram by the shape of the part of the triangle it
  // shows (checkTDType, classified on unzoomed drawings and remembered for the
  // zoomed ones), and the tool flags that follow from it: the rotation and
  // the mol%/wt% tools apply to the full triangle only. The X-axis record
  // (HStartX .. strHorLb) and the Y-axis record (VStartY .. VorAxLbY) are
  // those of the copy drawn; the six corner numbers (..TT) are not used, the
  // window is the drawn one. The caption comes back with "{c" appended.
  void drawTernaryXYAxis(surface::Surface* ob1, surface::Surface* ob2, int16_t& zoomCase, gdi::HDC mmDC,
                         OutputTarget& dcorWMF, float& HStartX, float& HStopX, float& xBigStep, float& HAxisY,
                         float& HAxTicsPerLb, float& HorAxLbX, QString& strHorLb, float& VStartY, float& VStopY,
                         float& yBigStep, float& VAxisX, float& VAxTicsPerLb, float& VorAxLbY, float& fileLeftXTT,
                         float& fileLeftYTT, float& fileRightXTT, float& fileRightYTT, float& fileTopXTT,
                         float& fileTopYTT);
  // The axes of the full triangle: the equilateral frame (which sets the plot
  // frame), tick marks along the three sides, the numbers of the base, its
  // caption and, for a triangle cut above the bottom, continuation arrows
  // below the base corners. HAxTicsPerLb -1 numbers no tick.
  void DrawTTXYaxis(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& dcorWMF, float& HStartX,
                    float& HStopX, float& xBigStep, float& HAxisY, float& HAxTicsPerLb, float& HorAxLbX,
                    QString& strHorLb, float& VStartY, float& VStopY, float& yBigStep, float& VAxisX,
                    float& VAxTicsPerLb, float& VorAxLbY);

  // --- Styled lines over a range of plot positions (metafile and printer) ---------
  // A solid line: with ArrayLenV 2, points 1 and 2 of curve curveNumJ of the
  // planes xp, yp in diagram values; otherwise plot positions of the lists
  // xp, yp (bufX, bufY on the printer): points 1..ArrayLenV, or from point
  // curveNumJ on (normalOrB 2), joined from (xinb1, yinb1) (normalOrB 3).
  void drawWMFLine(surface::Surface* ob, int32_t LineWidth, gdi::HDC mmDC, OutputTarget dcorWMF, int32_t ArrayLenV,
                   float curveNumJ, int16_t normalOrB, float xinb1, float yinb1, const PointArray& xp,
                   const PointArray& yp, int16_t BorT, int16_t colorV);
  void drawWMFDashLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float firstPointInArray, float arrayLen,
                       int16_t LineType, int32_t LineWidth, int16_t LineColor, float j, OutputTarget dcorWMF,
                       const PointArray& xp, const PointArray& yp, int16_t BorT);
  void drawWMFDashDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float firstPointInArray, float arrayLen,
                          int16_t LineType, int32_t LineWidth, int16_t LineColor, int16_t pointSize, float j,
                          OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp, int16_t BorT);
  void drawWMFDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float firstPointInArray, float arrayLen,
                      int16_t LineType, int32_t LineWidth, int16_t LineColor, int16_t pointSize, float j,
                      OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp, int16_t BorT);
  // A dash walk whose unit is asked of getWMFLineLen's range form, which
  // measures nothing: it draws nothing.
  void drawWMFAADashLine(surface::Surface* ob, gdi::HDC mmDC, OutputTarget dcorWMF, float tryLen, float arrayLen,
                         int16_t LineType, int32_t LineWidth, const PointArray& xp, const PointArray& yp);

  // --- Styled two-point lines (metafile and printer) -------------------------------
  // Points 1 and 2 of curve i of the planes xp, yp, in diagram values. The XY
  // members walk an axis-parallel line, the SS members a sloped one.
  void drawWMFXYDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen, int16_t LineType,
                        int32_t LineWidth, int16_t LineColor, int16_t pointSize, float i, OutputTarget dcorWMF,
                        const PointArray& xp, const PointArray& yp, int16_t BorT);
  void drawWMFXYDashLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen, int16_t LineType,
                         int32_t LineWidth, int16_t LineColor, float i, OutputTarget dcorWMF, const PointArray& xp,
                         const PointArray& yp, int16_t BorT);
  void drawWMFXYDashDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen, int16_t LineType,
                            int32_t LineWidth, int16_t LineColor, int16_t pointSize, float i, OutputTarget dcorWMF,
                            const PointArray& xp, const PointArray& yp, int16_t BorT);
  void drawWMFSSDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen, int16_t LineType,
                        int32_t LineWidth, int16_t LineColor, int16_t pointSize, float i, OutputTarget dcorWMF,
                        const PointArray& xp, const PointArray& yp, int16_t BorT);
  void drawWMFSSDashLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen, int16_t LineType,
                         int32_t LineWidth, int16_t LineColor, float i, OutputTarget dcorWMF, const PointArray& xp,
                         const PointArray& yp, int16_t BorT);
  void drawWMFSSDashDotLine(surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen, int16_t LineType,
                            int32_t LineWidth, int16_t LineColor, int16_t pointSize, float i, OutputTarget dcorWMF,
                            const PointArray& xp, const PointArray& yp, int16_t BorT);

  // --- Arrowheads and label boxes -----------------------------------------------
  // An arrowhead with its tip at (x1, y1) pointing away from (x2, y2): in
  // diagram values for BorT 0 (binary, "S") and 1 (ternary), in plot units
  // for BorT 2.
  void drawWMFArrow(surface::Surface* ob, gdi::HDC mmDC, int32_t LineWidth, double x1, double y1, double x2, double y2,
                    float backV, float updownV, OutputTarget dcorWMF, int16_t zoomOrAPI, int16_t colorV, int16_t BorT);
  // The same arrowhead for two points in plot units (ends of ternary axes).
  void drawPartialArrow(surface::Surface* ob, gdi::HDC mmDC, int32_t LineWidth, float x1, float y1, float x2, float y2,
                        float backV, float updownV, OutputTarget dcorWMF, int16_t zoomOrAPI, int16_t colorV,
                        int16_t BorT);
  // The boxes of the box records of a copy (the working copy unless asked
  // otherwise), their first y side set off by a tenth of the height of strM;
  // mapped with the drawn window, except that the x range on the metafile
  // and the printer is the one given (the drivers give the drawn window's).
  void drawBoxBT(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF, int16_t numBoxTmp,
                 float fileLeftX, float fileRightX, int16_t BorT, const QString& strM,
                 AxisCopy records = AxisCopy::Working);

  // --- Provided by the label layer --------------------------------------------
  // The caption of a horizontal axis at (x, y) in diagram values; axisSet 0
  // maps y over the binary ranges, 1 over the ternary ones: over the ranges
  // given on the metafile and the printer, over the screen's drawn window
  // (drawnWindow(AxisCopy::Working)) on the screen. The caption is left as
  // it is; the screen alias is set to the screen.
  virtual void DrawHxInfor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x,
                           float& y, QString& caption, OutputTarget& outputMode, float& xStart, float& xEnd,
                           float& yStart, float& yEnd, int16_t& axisSet) = 0;
  // The caption of the vertical axis of a binary diagram.
  virtual void DrawVyInFor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x,
                           float& y, QString& caption, OutputTarget& outputMode, float& xStart, float& xEnd) = 0;
  // The x (selector 1) or y (selector 0) of the point at distance d from
  // `base` in the direction from (x1, y1) to (x2, y2).
  virtual void getNextXYAPI(float& d, float& base, float& x1, float& y1, float& x2, float& y2, int16_t& selector,
                            float& result) = 0;

protected:
  // ===== What the label and curve layers draw with ==================================

  // --- Polylines on the picture box -------------------------------------------------
  // A run of points drawn with a styled pen through obj's device context;
  // kind 2 closes the run with (x0, y0) unless that is kOpenRunMarker, kind 3
  // joins it between (x0, y0) and (x1, y1), kind 4 starts it at (x0, y0).
  void drawLineByPen(surface::Surface* obj, int32_t width, float style, int16_t colour, float count, float first,
                     int16_t kind, float x0, float y0, float x1, float y1, const PointArray& X, const PointArray& Y,
                     int16_t table);
  // The pixels of a run of points (1..count) in obj's scale, drawn by
  // polylineByPen as drawLineByPen draws that run (kind 0, count above 2).
  std::vector<gdi::POINT> pixelRun(surface::Surface* obj, int count, const vb::VbArray<float>& X,
                                   const vb::VbArray<float>& Y);
  void polylineByPen(surface::Surface* obj, int32_t width, float style, int16_t colour,
                     const std::vector<gdi::POINT>& run);
  // The same run drawn with obj's Line method, without the extra end points.
  void drawLineByPic(surface::Surface* obj, int32_t width, float style, int16_t colour, float count, float first,
                     int16_t kind, float x0, float y0, float x1, float y1, const PointArray& X, const PointArray& Y,
                     int16_t table);
  // The Line calls from each plot position (X(i), Y(i)), i = from .. to, to
  // the next on ob, made together (Surface::LineThrough); when a position
  // fails, the lines before it are drawn and the error goes on.
  static void lineThrough(surface::Surface* ob, int from, int to, const PointArray& X, const PointArray& Y,
                          std::optional<int32_t> colour = {});
  // One segment on any target: in diagram values on the screen, in device
  // units on the metafile and in plot units on the printer.
  void drawSLineByTwoP(surface::Surface* unused, surface::Surface* obj, gdi::HDC mmDC, OutputTarget OutputMode,
                       int16_t primitive, int16_t colour, float style, int16_t widthCode, int16_t table, float xA,
                       float yA, float xB, float yB);

  // --- Binary axes ------------------------------------------------------------------
  // Tick marks drawn inwards from both sides of the frame.
  void DrawLineForXx(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, float x, float bottom, float top,
                     int16_t length, OutputTarget mode);
  void DrawLineForYy(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, float y, float left, float right,
                     int16_t length, OutputTarget mode);
  // Tick numbers below the bottom side and left of the left side.
  void DrawNumberForXx(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, float x, float bottom, float value,
                       OutputTarget mode);
  void DrawNumberForYy(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, float left, float y, float value,
                       OutputTarget mode);
  // The number of digits after the decimal separator in the value's text.
  int16_t numberAfterP(float value);

  // --- Line length, dash unit and points along segments -------------------------------
  float getDD(float x1, float y1, float x2, float y2);
  // The dash, dot or dash-dot unit (style 0, 1, 2) that fits a whole number
  // of pattern repeats into the line: lineForm 0 measures the point range
  // startIndex..endIndex of the lists xs, ys; 1 the two-point line of curve
  // curveIndex of the planes xs, ys, mapped with the header numbers as read.
  // Leaves the length in curLineLength.
  float getLLine(float startIndex, float endIndex, float nominalLength, int16_t style, int16_t lineForm,
                 float curveIndex, const PointArray& xs, const PointArray& ys, int16_t BorT);
  // The same unit for the line between elements 1 and 2 of xs, ys (lineForm 1).
  float getWMFLineLen(float, int16_t nominalLength, int16_t style, int16_t lineForm, float, const PointArray& xs,
                      const PointArray& ys);
  // x (which 0) or y (1) of the point d before the second end of a segment.
  float getPoint(float x1, float y1, float x2, float y2, float d, int16_t which);
  // Sine (which 0) or cosine (1) of the direction from the first point to the second.
  float getSinCosValue(float x1, float y1, float x2, float y2, int16_t which);
  // A step of d along a direction: forward (direction 0) or back (1).
  float getPointForSLine(float x, float y, float sine, float cosine, float d, int16_t which, int16_t direction);
  // The coordinate d from the first end toward the second of an axis-parallel line.
  float getXYPointForSLine(float x1, float y1, float x2, float y2, float d, int16_t which, int16_t form);
  // One step of a walk along a point list: the current point becomes the
  // previous one, point `index` the current one (none past lastIndex).
  void getNextArrayV(float& prevX, float& prevY, float& curX, float& curY, const PointArray& xs, const PointArray& ys,
                     int index, int lastIndex);
  float getHalfPoint(float x1, float y1, float x2, float y2, int16_t which);
  // The point one width of "i" in target's font from the first end toward the second.
  float getPointForAttribute(surface::Surface* target, float x1, float y1, float x2, float y2, int16_t which);

  // A dot of `size` plot units at (x, y): on mmDC for the metafile, on ob's
  // context on the screen and the printer.
  void DrawPointWMF(surface::Surface* ob, gdi::HDC mmDC, float x, float y, int16_t size, OutputTarget mode);

  // --- Ternary axes ----------------------------------------------------------------
  // The TernaryType of the diagram as read, from the corner numbers saved when
  // it was read: 0 no corner data, 1 the full triangle, 2 and 4 a triangle
  // whose top lies on the left side (4 when its right corner is at 100), 3
  // one whose top lies on the right side, 5 any other window.
  int16_t checkTDType();
  // Sets the plot frame of the full triangle and draws the frame.
  void drawEqualTriangle(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget OutputMode);
  // A base tick of size n at (x, y): two strokes up into the triangle, along
  // the directions of the left and the right side.
  void drawTriangleXX(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget OutputMode, float x,
                      float y, int16_t n);
  // A side tick of size n at (x, y) on the left (side 1) or right (side 2)
  // side: a stroke across the triangle and one down along the other side,
  // n / d1 across and n / d2 down.
  void drawTriangle(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget OutputMode, float x,
                    float y, int16_t n, int16_t side, int16_t d1, int16_t d2);
  // The axes of a window that is no triangle: the frame is set up as for
  // the full triangle and the window's width and height are matched, then
  // the base is drawn past both ends with arrowheads, its ticks, numbers and
  // caption. Sets gSignV to 1.
  void drawTTXYaxisForSpecial(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& dcorWMF,
                              float& HStartX, float& HStopX, float& xBigStep, float& HAxisY, float& HAxTicsPerLb,
                              float& HorAxLbX, QString& strHorLb);
  // The axes of a partial triangle (TernaryType 2, 3 or 4): its frame, then
  // its ticks, numbers and caption with the adjusted window.
  void drawTTXYaxisFor234(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& dcorWMF,
                          float& HAxStartX, float& HAxEndX, float& HAxTicSp, float& HAxisY, float& HAxTicsPerLb,
                          float& HorAxLbX, QString& strHorLb, float& VAxStartY, float& VAxEndY, float& VAxTicSp,
                          float& VAxisX, float& VAxTicsPerLb, float& VorAxLbY, int16_t& ternaryType,
                          int16_t& zoomCase);
  // Sets the plot frame of a partial triangle, adjusts the drawn window to
  // it and draws the sides of the full triangle that pass through the shown
  // part, each carried past the cut to an arrowhead.
  void drawTriangleFor234(surface::Surface* ob1, surface::Surface* ob2, int16_t& zoomCase, gdi::HDC mmDC,
                          OutputTarget& dcorWMF, int16_t& ternaryType);
  // The scale of a partial triangle: base ticks and numbers, side ticks (with
  // numbers for types 2 and 3) and the X-axis caption, over the window Lx,
  // Rx, Ly, Ty. Sets gSignV to 1.
  void drawScaleAndNumFor234(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& dcorWMF,
                             float& HAxStartX, float& HAxEndX, float& HAxTicSp, float& HAxisY, float& HAxTicsPerLb,
                             float& HorAxLbX, QString& strHorLb, float& VAxStartY, float& VAxEndY, float& VAxTicSp,
                             float& VAxisX, float& VAxTicsPerLb, float& VorAxLbY, float& Lx, float& Rx, float& Ly,
                             float& Tx, float& Ty, int16_t& ternaryType);

  // The shape of the ternary diagram found at the last unzoomed drawing.
  int16_t TernaryType = 0;
  // The part of the triangle that the ternary frame drawn last encloses, in
  // plot units, an open side closed by a straight line: the whole triangle,
  // a corner cut from it, the band of it along the base up to the cut, or
  // over a base line alone the triangle of the window. An overlay is kept
  // inside it.
  QPolygonF ternaryFrameArea;
  void encloseTernaryFrame(std::initializer_list<PlotPoint> corners);

  // The length the last styled line measured, and the last arrowhead's corners in pixels.
  float curLineLength = 0;
  std::array<gdi::POINT, 4> arrowPoints{};

  // --- Frame strokes ---------------------------------------------------------------
  using Strokes = std::vector<std::pair<PlotPoint, PlotPoint>>;
  // Axis strokes with the Line method: in screenColour (the box's own colour
  // when none) on the screen, at a drawing width of printerWidth on the
  // printer (put back afterwards); nothing on other targets.
  void axisStrokes(surface::Surface* ob2, OutputTarget mode, int printerWidth, std::optional<int32_t> screenColour,
                   const Strokes& strokes);
  // Strokes of a ternary frame or tick in plot units: on the metafile with
  // the black frame pen of width 6 held in curPen (a stroke that starts where
  // the last one ended continues it), on the screen (or its alias) with the
  // box's Line in its own colour, on the printer at a drawing width of 3.
  void ternaryStrokes(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode,
                      const Strokes& strokes);

private:
  // ===== Helpers of this layer ======================================================

  // body drawn with a fresh pen of that width, style and colour selected into obj's context.
  void drawWithPen(surface::Surface* obj, int32_t width, float style, int16_t colour,
                   const std::function<void(gdi::HDC)>& body);

  // Where a partial triangle is cut, before its window is adjusted: the
  // height of the cut, and the base's left end (type 3) or right end (type 2).
  float cutTopY = 0, cutLeftX = 0, cutRightX = 0;

  // Stroke widths by width code 1 to 4; 0 where a code gives none.
  using WidthTable = std::array<int, 4>;
  static int widthFor(const WidthTable& table, int32_t code);

  // The pen or drawing width of one styled line: on the metafile a solid pen
  // in curPen selected into mmDC (none for a width code without a width), on
  // the printer the DrawWidth. Returns the DrawWidth to put back.
  int beginStyledLine(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, int32_t widthCode,
                      const WidthTable& penWidths, const WidthTable& printerWidths, gdi::COLORREF colour);
  void endStyledLine(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, int savedDrawWidth);
  // A styled line is walked step by step: a point beyond what any target
  // shows (16-bit pixels) raises the overflow error before the walk
  // starts, so that a walk has as many steps as the line has pixels.
  static void refuseBeyondTarget(surface::Surface* ob, float x, float y);
  // One stroke in plot units: converted to pixels on mmDC for the metafile,
  // with ob's Line on the printer; nothing on the screen.
  void styledStroke(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, float x1, float y1, float x2, float y2);

  // The pen colour of a styled line's colour code: 1 blue, 2 red, any other black.
  static gdi::COLORREF styledLineColour(int16_t code);

  enum class Pattern { Dot, Dash, DashDot };
  // A patterned line through the points first..arrayLen of xp, yp.
  void drawPatternedRange(Pattern pattern, surface::Surface* ob, gdi::HDC mmDC, float tryLen, float firstPointInArray,
                          float arrayLen, int16_t LineType, int32_t LineWidth, int16_t LineColor, int16_t pointSize,
                          float j, OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp, int16_t BorT);
  void walkDashes(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, float unit, int first, int last,
                  const PointArray& xp, const PointArray& yp, int16_t pointSize, bool withDots);
  void walkDots(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, float unit, int first, float last,
                const PointArray& xp, const PointArray& yp, int16_t pointSize);

  enum class Course { AxisParallel, Sloped };
  struct TwoPointStyle {
    Pattern pattern;
    Course course;
    WidthTable penWidths, printerWidths;
    bool colourByCode;
  };
  void drawTwoPointLine(const TwoPointStyle& style, surface::Surface* ob, gdi::HDC mmDC, float tryLen, float arrayLen,
                        int16_t LineType, int32_t LineWidth, int16_t LineColor, int16_t pointSize, float i,
                        OutputTarget dcorWMF, const PointArray& xp, const PointArray& yp, int16_t BorT);

  // Draws an arrowhead from the tip T away from Q with the pen and brush of
  // `colour`; `filled` makes a polygon, otherwise an outline of Line strokes
  // (the screen and the printer only).
  void drawArrowHead(surface::Surface* ob, gdi::HDC mmDC, OutputTarget mode, int penWidth, gdi::COLORREF colour,
                     PlotPoint T, PlotPoint Q, bool sameY, bool sameX, float backV, float updownV, bool filled);
  void drawTickMarks(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode, PlotPoint first,
                     PlotPoint second, float dx, float dy);
  void drawTickNumber(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode, float value,
                      bool xAxis, float anchorX, float anchorY);

  // --- Ternary axes ------------------------------------------------------------------
  // Sets the plot frame of a ternary diagram: the left x and the y of the
  // base and the apex from the stored ternary frame, or from the fixed one
  // given for the metafile; the right side so that a triangle between them
  // is equilateral on the target, the base narrowed by screenShare on the
  // screen. The sine of 60 degrees is 0.866, or metafileSine on the metafile.
  void setTernaryFrame(surface::Surface* ob1, surface::Surface* ob2, OutputTarget mode, float metafileLeftX,
                       float metafileApexY, float screenShare, double metafileSine);
  // Device pixels of a plot unit upright over those of a plot unit across: a
  // plot height times this is the plot width of the same length on the target.
  static double uprightToAcross(surface::Surface* target);
  // The unit by which the ternary axes are carried past their ends: the
  // width of "O" on ob1 times 30 on the metafile, on ob2 times printerTimes on
  // the printer and times screenTimes elsewhere.
  static float pastEndUnit(surface::Surface* ob1, surface::Surface* ob2, OutputTarget mode, float printerTimes,
                           float screenTimes);
  // The point d past `to` on the line from `from` (the label layer's
  // getNextXYAPI for x and for y).
  PlotPoint pointPast(float d, PlotPoint from, PlotPoint to);
  // The number written at a base tick of value v of a partial triangle or
  // the base-line window, for an axis whose values start at startX.
  float baseTickNumber(float v, float startX) const;
};

} // namespace diagram
