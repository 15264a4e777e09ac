#pragma once
// The curve layer of the diagram object: the drivers that draw a whole
// binary-family, ternary or "S" diagram (on the screen, into a metafile or
// on the printer) and an overlay over it on the screen, the small preview
// of the search window, and the walk over the curves behind them: the
// line-type and point-code decoders, the marker glyphs, the B-spline
// through the points, and the curve attributes (styled pieces, gaps,
// arrowheads, number labels).
//
// A driver starts its drawing (startDrawing), draws the axes, walks one
// curve set, writes one label set and draws the box records; an overlay's
// driver adds the overlay's curves and labels. Curves, markers and
// arrowheads map diagram values over the drawn window of the copy the
// target shows, as the labels do.
//
// Drawing happens while a window paints, prints or exports: a failure is
// written to the error log and the drawing goes on with the next step.

#include "diagram/curves/MappedCurves.h"
#include "diagram/curves/SampleCache.h"
#include "diagram/labels/DiagramLabels.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/surface/Surface.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/VbArray.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace diagram {

// One copy of a diagram's curves as a walker receives it: per curve the
// point count, the label value and the line-type word, per point X, Y, the
// third value and the code. The walkers correct codes in place.
struct CurveSet {
  int16_t numCurves;
  const vb::VbArray<int16_t>& numPoints;
  const vb::VbArray<int16_t>& TlabelArray;
  const vb::VbArray<int16_t>& CurveType;
  const vb::VbArray2<float>& curveX;
  const vb::VbArray2<float>& curveY;
  const vb::VbArray2<float>& curveT;
  vb::VbArray2<float>& curveA;
};

class DiagramCurves : public DiagramLabels {
public:
  // --- Whole diagrams ----------------------------------------------------------
  // zoomClicked below 0 draws nothing, 0 the whole diagram on the target of
  // dcorWMF, 1 and above a zoomed screen.
  // diagramType: 0 the standard frame, 1 the alternative one ("Q"), any
  // other value keeps the current frame.
  void drawBBDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked, gdi::HDC mmDC,
                     OutputTarget dcorWMF, int16_t diagramType);
  // rotateOrNot -1 leaves the box records off the screen.
  void drawTTDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked, gdi::HDC mmDC,
                     OutputTarget dcorWMF, int16_t rotateOrNot);
  void drawSSDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClicked, gdi::HDC mmDC,
                     OutputTarget dcorWMF);
  // The overlay's curves and labels on top of the screen as the last screen
  // drawing left it: the one way an overlay is drawn, after the diagram, so
  // that the picture of the diagram alone can be kept before it.
  void drawOverlayBBDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClickedNum);
  void drawOverlayTTDiagram(surface::Surface* ob1, surface::Surface* ob2, int16_t zoomClickedNum);

  // --- The preview of the search window ------------------------------------------
  // The curves of the diagram as read, as plain blue polylines in a bare
  // frame, inside the preview frames of PreviewFrames.
  void drawBBDiagramPre(surface::Surface* ob1, int16_t FrameSelector);
  void drawTTDiagramPre(surface::Surface* ob1);
  void drawSSDiagramPre(surface::Surface* ob1);
  void drawTernaryXYAxisPre(surface::Surface* ob1);

  // The sample count of the last B-spline sampling.
  float BArrayLen() override;
  void setBArrayLen(float count);

protected:
  // The overlay's curves and labels on the screen.
  void drawOverlay(surface::Surface* ob1, surface::Surface* ob2, int16_t zoom, int16_t BorT);
  // Makes a frame the current one.
  void useFrame(const Frame& frame);
  // The outline of the current frame (no driver draws it).
  void drawSSAxis(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF);

  // The three copies of the curves.
  CurveSet readCurves();
  CurveSet workingCurves();
  CurveSet overlayCurves();

  // --- Curve walkers -----------------------------------------------------------------
  // zoomOrPen picks the screen primitive (0 GDI pen, 1 the box's Line);
  // colorV is 2 for the diagram's own curves and 1 for an overlay; BorT 0
  // for binary and "S" diagrams, 1 for ternary ones.
  void DrawWINCurve(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF,
                    int16_t zoomOrPen, int16_t colorV, const CurveSet& curves, int16_t BorT, int16_t zoomTimes);
  void DrawWMFCurve(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF,
                    const CurveSet& curves, int16_t BorT);
  // A curve whose codes are only 0 and 16384 (none: false).
  bool allis16384(OutputTarget dcorWMF, int j, const vb::VbArray<int16_t>& numPoints, const vb::VbArray2<float>& codes);
  // The points of curve j as control points 0..count-1 in plot units,
  // mapped over a window of corner numbers; false when a point could not be
  // mapped (and that was reported).
  bool LoadXYtoArray(int count, int j, const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y,
                     const CornerWindow& window, int16_t BorT);
  // The same over the working window (selector 1, y to its top) or the
  // window as read.
  void LoadXYtoWMFArray(int count, int j, const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y,
                        int16_t selector);

  // --- Line-type, attribute and point-code decoding --------------------------------
  void checkLineType(double word, int16_t BorT);
  void checkLineAttribute(float code, int16_t BorT) override;
  // A code of the special set (the pen-up and ternary marker codes) on the curve.
  bool checkValueFor16384(int curve, const vb::VbArray<int16_t>& numPoints, const vb::VbArray2<float>& codes);
  // Every code but the last is 0, and the last is not.
  bool onlyHasOneAttriV(OutputTarget dcorWMF, int curve, const vb::VbArray<int16_t>& numPoints,
                        const vb::VbArray2<float>& codes);
  // Clears a lone last code that is no pen-up code (and is bit 16, or comes
  // without marks); always false.
  bool checkLastAttriVIsPenup(OutputTarget dcorWMF, float lastCode, int curve, int16_t BorT,
                              const vb::VbArray<int16_t>& numPoints, vb::VbArray2<float>& codes, bool marks);
  bool checkValueFor256(float code, bool marks, int16_t BorT);
  // The marker character of a code (none: empty) and its face.
  QString getChrValueFor256(float code, QString& fontName, int16_t BorT);
  // The character over the diagram point (x, y), in blue on the screen and the metafile.
  void DrawSymbChrFor256(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, const QString& chr, float x,
                         float y, const QString& fontName, OutputTarget dcorWMF, int16_t BorT);

  // Line-style flags of the last decoded line-type word.
  bool isSolidLine = false, isDashLine = false, isThickLine = false, hasArrow = false, isHiddenLine = false,
       isDotLine = false, isDashDotLine = false, hasRRTieLines = false, isThinLine = false, hasPointMarks = false,
       hasTieLines = false;
  // Attribute flags of the last decoded code (attrBit16 is the label layer's).
  bool attrBit2 = false, attrBit4 = false, attrBit8 = false, attrBit64 = false, attrBit128 = false,
       attrBit32 = false, attrBit512 = false, attrBit256 = false, attrPenUp = false, attrBit1 = false;

  // --- B-spline ------------------------------------------------------------------
  int Knot(int i);
  float Blend(int i, int k, float t);
  float X(float t, const vb::VbArray<float>& controlX);
  float Y(float t, const vb::VbArray<float>& controlY);
  // Samples the spline of order k through the control points from t0 in
  // steps of `step`, and always at the end of the range; false when that failed.
  bool setBezierArrayV(float t0, float n, float step, int16_t k, vb::VbArray<float>& sampleX,
                       vb::VbArray<float>& sampleY, const vb::VbArray<float>& controlX,
                       const vb::VbArray<float>& controlY);

  // The recursion without its traps (it cannot fail for a curve's point count).
  // The knots are inline: every sample reads eight of them.
  int knotOf(int i) const {
    const int k = splineOrder;
    if (i < k) return 0;
    if (float(i) <= splineLastIndex) return i - k + 1;
    return vb::CInt(double(splineLastIndex) - k + 2);
  }
  float blendOf(int i, int k, float t) const;
  // The basis values of the control points that can weigh at t.
  static constexpr int kMaxBasisOrder = 8;
  struct BasisRow {
    int from = 0, to = -1;
    bool direct = false;
    float values[kMaxBasisOrder + 2] = {};
  };
  BasisRow basisAt(float t) const;
  float sumAt(const BasisRow& row, float t, const vb::VbArray<float>& control) const;

  int16_t splineOrder = 0;
  float splineLastIndex = 0;
  float splineTMax = 0;
  vb::VbArray<float> plotX, plotY;     // control points
  vb::VbArray<float> splineX, splineY; // samples, from 1

  const vb::VbArray<float>& drawnPointsX() override { return splineX; }
  const vb::VbArray<float>& drawnPointsY() override { return splineY; }

  // --- Curve attributes ------------------------------------------------------------
  void doAttributePart(surface::Surface* ob1, surface::Surface* ob2, int curve, int16_t zoomOrPen, int16_t colorV,
                       int16_t BorT, gdi::HDC mmDC, OutputTarget dcorWMF, int16_t widthCode, const CurveSet& curves);
  void fillAttributeA(surface::Surface* ob2, int curve, int16_t BorT, OutputTarget dcorWMF, const CurveSet& curves);
  float mapAttributeType(OutputTarget dcorWMF, int curve, int point, int16_t BorT, const vb::VbArray2<float>& codes);
  void drawAttributeLL(surface::Surface* ob1, surface::Surface* ob2, int curve, int16_t lineStyle, gdi::HDC mmDC,
                       OutputTarget dcorWMF, int16_t zoomOrPen, int16_t colorV, int16_t widthCode, int16_t BorT,
                       const vb::VbArray<int16_t>& curveTypes);
  // A solid black polyline through samples first..last, on the metafile and the printer.
  void drawWMFASLine(surface::Surface* ob1, gdi::HDC mmDC, OutputTarget dcorWMF, int16_t widthCode, int first, int last,
                     const vb::VbArray<float>& xs, const vb::VbArray<float>& ys);
  // One screen piece of a curve: pieceKind 2 ends at A (none when A is the
  // open-run marker), 3 runs from A to B, 4 starts at A.
  void drawBBLine(surface::Surface* ob2, int16_t widthCode, float styleCode, int16_t colorV, int16_t zoomOrPen,
                  int16_t pieceKind, int first, int last, float xA, float yA, float xB, float yB,
                  const vb::VbArray<float>& xs, const vb::VbArray<float>& ys, int16_t BorT);
  // Where a text centred between two points starts.
  void getTLabelPosition(surface::Surface* ob2, float x1, float y1, float x2, float y2, float& x, float& y,
                         const QString& text);
  // Normalises the attribute codes of one curve in place. pointMarks is the
  // line-type word's point-marks bit, marks the walker's marks flag (point
  // marks, tie-line marks or a single marked point): a code of no attribute
  // kind stays only where a marker pass draws its glyph.
  void correctAttriDAV(OutputTarget dcorWMF, int16_t BorT, int curve, int count, vb::VbArray2<float>& codes,
                       bool pointMarks, bool marks);
  // Whether the marker passes draw a glyph for the code: a pen code of the
  // table always, another marker code while marks are on.
  bool drawsGlyph(float code, bool marks, int16_t BorT);
  bool findAttributeP(OutputTarget dcorWMF, int curve, int count, const vb::VbArray2<float>& codes, int16_t BorT);

  // Helpers of the attribute drawing that the walkers do not use.
  void fillDataToNewArray(int16_t mode, vb::VbArray<float>& outX, vb::VbArray<float>& outY,
                          const vb::VbArray<float>& sourceX, const vb::VbArray<float>& sourceY, int first, int last,
                          float x1, float y1, float x2, float y2);
  void doAttributeForSL(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget dcorWMF, int curve,
                        int point, int16_t zoomOrPen, int16_t BorT, const vb::VbArray2<float>& X,
                        const vb::VbArray2<float>& Y, const vb::VbArray2<float>& codes);
  float getDxy(surface::Surface* target, OutputTarget dcorWMF, float x1, float y1, float x2, float y2, int16_t selector,
               int16_t BorT);
  int getLastAttriIndex(int curve, const vb::VbArray<int16_t>& numPoints, const vb::VbArray2<float>& codes);
  float getXYFromArray(int16_t setSelector, int curve, int point, int16_t axisSelector, int16_t xOrY,
                       const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y);
  bool isSLineWithAttriV(int curve, int16_t selector, const vb::VbArray<int16_t>& numPoints,
                         const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y);
  bool checkYVforIndex(float value, int index);

  // The attributes of the curve in hand, seven values each (index, point,
  // second point, third point), with their kinds and label values.
  int32_t attrCount = 0;
  vb::VbArray<float> attrPointData, attrKinds, attrValues;
  int32_t attrScanActive = 0;

  // --- Preview ---------------------------------------------------------------------
  void BXYAxisBinaryPre(surface::Surface* ob1);
  void drawEqualTrianglePre(surface::Surface* ob1);
  void drawTTXYaxisForSpecialPre(surface::Surface* ob1);
  void drawTTXYaxisFor234Pre(surface::Surface* ob1, int16_t type);
  void drawTriangleFor234Pre(surface::Surface* ob1, float& Lx, float& Rx, float& Ly, float& Tx, float& Ty,
                             int16_t type);
  void DrawWINCurvePre(surface::Surface* ob1, const CurveSet& curves, int16_t BorT);
  void LoadXYtoArrayPre(int n, int curve, const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y, int16_t BorT);
  void drawLineByPenPre(surface::Surface* ob1, float style, int count, int curve, const vb::VbArray2<float>& X,
                        const vb::VbArray2<float>& Y, int16_t BorT);
  int previewPointCount = 0;

private:
  // A Long: a curve of the most points a diagram text allows (32,767) has
  // 65,531 samples.
  int32_t splineSamples_ = 0;
  SampleCache samples_;
  MappedCurves mapped_;

  // The style codes the walkers and the attribute pieces choose from the
  // line-style flags: the screen's order (dash over dot over dash-dot), the
  // metafile's and the printer's (dash-dot over dot over dash), the pieces'.
  int16_t screenStyle() const;
  int16_t paperStyle() const;
  int16_t pieceStyle() const;
  // The style of a line-type word in the attribute drawing's order.
  int16_t styleOfWord(int16_t word, int16_t BorT);

  // The walk of one curve, common to both walkers (CurveWalk.h).
  struct Walk;
  void walkCurve(Walk& walk, int j);
  void drawGlyphAt(const Walk& walk, int j, int k);
  void drawTwoPointCurve(const Walk& walk, int j);
  void drawSmoothCurve(const Walk& walk, int j);
  // Maps and samples curve j of a walk's set (from the entry kept for it
  // when its inputs are the same), and tells its inputs when that entry holds it.
  std::optional<MappedCurves::Inputs> mapSmoothCurve(const Walk& walk, int j, int count);
  // An arrowhead with its tip at (x1, y1): diagram values for BorT 0 and 1, plot units for 2.
  void drawArrowAt(const Walk& walk, double x1, double y1, double x2, double y2, int16_t BorT);
  // A line on the screen with the walker's primitive.
  // A screen pen line of more than two points may come as its pixels.
  void screenLine(const Walk& walk, float style, int16_t colour, float count, float first, const PointArray& X,
                  const PointArray& Y, const std::vector<gdi::POINT>* pixels = nullptr);
  // The pass in the canvas colour under a styled screen line.
  void backgroundPass(const Walk& walk, float count, float first, const PointArray& X, const PointArray& Y,
                      const std::vector<gdi::POINT>* pixels = nullptr);
  // The curve's two points (count 2) or its samples in its style, on the metafile or the printer.
  void drawPaperLine(const Walk& walk, int j, int count);

  // One piece of an attributed curve in a style, on the walker's target.
  struct PieceDrawing;
  void drawPiece(const PieceDrawing& d, int16_t style, int first, int last, int16_t pieceKind, float xA, float yA,
                 float xB, float yB);

  // The ternary frame of the preview box: x left, base and apex y, and the
  // right side for a triangle of the given sine.
  void setPreviewTriangleFrame(double sine);
};

} // namespace diagram
