#pragma once
// The targets of a drawing and the mapping onto them: the base of the
// drawing layer of the diagram object (DiagramDrawing). The plot frame and
// the stored frames it is chosen from, the windows of diagram values a
// drawing maps with, the mapping between diagram values and plot positions,
// the pixels of the metafile path, the metafile device context of an
// export, and the pens and the drawing state every drawing operation shares.
//
// Every drawing operation takes the OutputMode (an OutputTarget) and two
// targets: `ob1`, the reference picture box whose scale converts plot units
// to pixels for the metafile, and `ob2`, the picture box or printer drawn on
// the screen and on paper.
//
// A drawing of a whole diagram starts with startDrawing, which takes the
// corner numbers it maps with afresh from the model (see "The corner numbers
// a drawing maps with" below).

#include "diagram/draw/OutputTarget.h"
#include "diagram/model/DiagramModel.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/surface/Surface.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/VbArray.h"

#include <QString>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace diagram {

// Every pen is a one-pixel standard pen on the Windows 98 family; the
// diagram window sets this at its load, and it is never true on this platform.
extern bool isWin98OS;

class PlotTargets : public DiagramModel {
public:
  // The plot frame of the drawing in progress: x left and right, y at the
  // axis minimum (bottom) and at the axis maximum (top).
  float myStartLTX = 0, myEndLTX = 0, myStartLTY = 0, myEndLTY = 0;

  // Stored frames, written by the diagram window before it draws.
  float myStartX = 0, myEndX = 0, myStartY = 0, myEndY = 0;         // binary, frame selector 0
  float myStartQX = 0, myEndQX = 0, myStartQY = 0, myEndQY = 0;     // binary, frame selector 1 ("Q")
  float myStartSX = 0, myEndSX = 0, myStartSY = 0, myEndSY = 0;     // "S" diagrams
  float myStartTX = 0, myStartTY = 0, myEndTY = 0;                  // ternary: left x, base y, apex y
  float myStartSTX = 0, myEndSTX = 0, myStartSTY = 0, myEndSTY = 0; // written by the window, read by none

  // A drawing on the screen of the diagram's lines alone, for the diagram
  // window's tools to find them in: without the labels and their boxes, the
  // leaders (curves with an arrow) and their heads, the tick marks of a
  // binary frame and the glyphs at curve points, none of which is a line
  // that a tool follows or ends on.
  bool screenLinesOnly = false;

  // --- The corner numbers a drawing maps with ----------------------------------------
  // The six corner numbers of a diagram copy (left, right and top corner; for
  // a binary diagram the x and y ranges): the window of diagram values that
  // the plot frame shows.
  struct CornerWindow {
    float leftX = 0, leftY = 0, rightX = 0, rightY = 0, topX = 0, topY = 0;
  };
  // The copy of the model a drawing shows: the diagram as read (metafile and
  // printer) or the working copy (screen).
  enum class AxisCopy { Read, Working };
  static AxisCopy copyDrawnBy(OutputTarget OutputMode);

  // The axes of a ternary diagram that shows part of the triangle adjust the
  // window of their drawing (a partial triangle is widened to the shape of
  // its frame, the base-line window made as high as it is wide), and the
  // curves, labels and boxes of that drawing must map with the adjusted
  // window. The model is never changed for it: each copy has its drawn window
  // here, and
  //  - every drawing of a whole diagram (every driver, on every target, zoomed
  //    or not) calls startDrawing first, which takes the window of the copy
  //    that target shows afresh from the model's corner numbers;
  //  - the ternary axes then adjust that window in place;
  //  - everything drawn afterwards in the same drawing maps diagram values
  //    with drawnWindow(copyDrawnBy(OutputMode)) and not with the model's
  //    corner numbers: the curves, the labels and axis captions, the boxes,
  //    the arrowheads (plotPoint and drawBoxBT here already do), and so do
  //    the diagram window's read-outs of the screen (the working window).
  // So every drawing starts from the numbers as read or as transformed, a
  // second drawing comes out as the first, and a metafile or printer drawing
  // (the read window) leaves the screen's window as the last screen drawing
  // left it.
  void startDrawing(OutputTarget OutputMode);
  const CornerWindow& drawnWindow(AxisCopy copy) const;

  // The diagram value at plot position realV, for an axis whose values
  // StartV..EndV lie at plot positions realStartV..realEndV.
  float GetRelatiV(float realV, float StartV, float EndV, float realStartV, float realEndV);

  // Opens a metafile for an export to fName, its window extent the size of
  // the picture box `obj`; 0 (after a message that says why) when it
  // cannot be created.
  gdi::HDC createWMFObject(const QString& fName, surface::Surface* obj);
  // Closes the metafile of an export; the file stays on disk. A file that
  // cannot be written whole is told in one message, and a file of its name
  // stays as it was.
  void deleteWMFObject(gdi::HDC mmDC);

  // Copies the picture box's scale to the printer.
  void SetPrinterScale(surface::Surface* printer, surface::Surface* box);
  // Fills bufX and bufY with the first count points converted to pixels.
  void AvalTwipToPixel(surface::Surface* obj, int count, const vb::VbArray<float>& X, const vb::VbArray<float>& Y);

  // Fixed frames of the metafile target, in plot units.
  struct Frame {
    float startX, endX, startY, endY;
  };
  static constexpr Frame kMetafileFrameB{100000, 500000, 725720, 38680};
  static constexpr Frame kMetafileFrameQ{100000, 550000, 760000, 150000};
  static constexpr Frame kMetafileFrameS{90000, 580000, 840000, 52000};
  // Ternary: x of the left corner, y of the base, y of the apex.
  static constexpr float kMetafileTernaryStartX = 75000, kMetafileTernaryBaseY = 740000,
                         kMetafileTernaryApexY = 120000;

protected:
  // --- Mapping --------------------------------------------------------------------
  float GetA(float StartV, float EndV, float realStartV, float realEndV);
  float GetB(float StartV, float EndV, float realStartV, float realEndV);
  // The plot position of a diagram value.
  float GetRealV(double value, float StartV, float EndV, float realStartV, float realEndV);
  // GetRealV over one pair of ranges, set up once for many values with the same results.
  // Inline: it runs for every point of every curve.
  class LinearMap {
  public:
    float operator()(double value) const {
      if (a_ == 0) return 0;
      const double v = (value - b_) / a_;
      if (std::isnan(v) || std::fabs(v) > double(FLT_MAX)) return outOfRange(value);
      return float(v);
    }
    // Whether a value fell outside the float range (and was reported).
    bool overflowed() const { return overflowed_; }
    // The plot position before it is rounded to a Single, which it may not fit.
    double unrounded(double value) const { return a_ == 0 ? 0 : (value - b_) / a_; }

  private:
    friend class PlotTargets;
    float outOfRange(double value) const;
    PlotTargets* owner_;
    float StartV_, EndV_, realStartV_, realEndV_;
    float a_, b_;
    mutable bool overflowed_ = false;
  };
  LinearMap linearMap(float StartV, float EndV, float realStartV, float realEndV);

  // Raises the overflow (6) of a plot position that no target can show,
  // described by where it lies, as every target describes it.
  [[noreturn]] static void refuseFarPoint(double x, double y);
  // Raises the overflow (6) of a piece of text longer than a metafile's text
  // record can count (32,767 bytes), described by its length alike on every
  // target: a line of it runs far past every page and window.
  static void refuseLongText(const QString& text);
  // A plot position in the reference box's pixels, rounded (the metafile
  // target converts every coordinate this way; ScaleLeft and ScaleTop do
  // not enter); a position past the range of a pixel is refused.
  static gdi::POINT pixelPoint(surface::Surface* ob, double x, double y);
  // The same conversion with the box's scale read once, for a run of points.
  struct PixelScale {
    explicit PixelScale(surface::Surface* ob);
    // Rounded as vb::CLng does, half to even, without its saving of the
    // floating-point state.
    gdi::POINT operator()(double x, double y) const {
      const double px = x / unitsX, py = y / unitsY;
      if (!(std::fabs(px) < 2147483647.0 && std::fabs(py) < 2147483647.0)) refuseFarPoint(x, y);
      return {rounded(px), rounded(py)};
    }
    // lrint of a value within the int32 range. On x86 lrint is this very
    // instruction (in the current rounding mode), but out of line: every
    // sample of a first drawing or a resize passes here twice.
    static int32_t rounded(double v) {
#if defined(__SSE2__)
      return _mm_cvtsd_si32(_mm_set_sd(v));
#else
      return int32_t(std::lrint(v));
#endif
    }
    double unitsX, unitsY; // scale units per pixel
  };

  struct PlotPoint {
    float x = 0, y = 0;
  };
  // The plot position of a point in diagram values: x over the x range of
  // the copy's drawn window, y from its left y to its right y (table 0:
  // binary and "S" diagrams) or to its top y (table 1: ternary); none for
  // another table.
  std::optional<PlotPoint> plotPoint(AxisCopy copy, int16_t table, double x, double y);
  // The y axis maximum of a table: right y (0) or top y (1); none for another.
  std::optional<float> yAxisEnd(AxisCopy copy, int16_t table) const;

  // --- Pens -------------------------------------------------------------------------
  // Makes the current pen from a width, a style code (0 solid, 1 dash, 2 dot,
  // 3 dash-dot, 4 dash-dot-dot) and a colour code, deleting the pen before
  // it; pattern set 0 dashes 3-1, set 1 dashes 2-1. The pen is not selected.
  void DoPenUpdate(int32_t width, float style, int16_t colour, int16_t patternSet);
  // MoveToEx and LineTo on dc to plot positions, in the pixels of a box.
  // The LineTo calls of a run go to the context together (PolylineTo), when
  // the next MoveToEx comes, at finish(), or when an error leaves the path
  // (the lines before it are drawn, as they were one by one).
  class PixelPath {
  public:
    PixelPath(PlotTargets& owner, surface::Surface* ob, gdi::HDC dc);
    ~PixelPath();
    PixelPath(const PixelPath&) = delete;
    PixelPath& operator=(const PixelPath&) = delete;
    void moveTo(double x, double y);
    void lineTo(double x, double y) { run_.push_back(pixels_(x, y)); }
    void finish();

  private:
    PlotTargets& owner_;
    PixelScale pixels_;
    gdi::HDC dc_;
    std::vector<gdi::POINT> run_;
  };
  // A run of count plot positions on dc, in ob's pixels: MoveToEx to the
  // first, LineTo each further one (point(0) .. point(count - 1)).
  void pixelPolyline(surface::Surface* ob, gdi::HDC dc, int count, const std::function<PlotPoint(int)>& point);
  // Puts the object the current pen replaced back into obj's context and deletes the pen.
  void deleteExtPen(surface::Surface* obj);

  // The drawn window of a copy, for the drawing in progress to adjust.
  CornerWindow& windowOf(AxisCopy copy);

  // Drawing state of one drawing operation.
  gdi::HGDIOBJ oldGdiObject = 0;
  int32_t gdiResult = 0;
  gdi::HMETAFILE wmfHandle = 0;
  gdi::HPEN curPen = 0;
  vb::VbArray<int32_t> penStyleArray;
  gdi::LOGBRUSH penLogBrush;
  gdi::POINT lastPoint;
  vb::VbArray<float> bufX, bufY;

private:
  CornerWindow readWindow_, workingWindow_;
};

} // namespace diagram
