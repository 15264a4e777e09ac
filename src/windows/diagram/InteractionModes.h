#pragma once
// The one tool the diagram window's canvas answers at a time: none, curve
// following, the lever rule or the zoom box. The three switches take two
// flags: (true, true) switches the tool on, (false, false) off, and
// (false, true) only resets the pointer and the tool's marker. The
// lever-rule bar is drawn with the XOR pen, so drawing it a second time
// removes it; the canvas's drawing mode is saved while the tool is on. The
// zoom box is a tool of its own, which sets and gives back its pen itself.

#include "platform/surface/PictureBox.h"
#include "windows/diagram/CurveFollow.h"
#include "windows/diagram/LeverRule.h"
#include "windows/diagram/PointerTool.h"
#include "windows/diagram/ZoomBox.h"

#include <optional>

class QWidget;

namespace diagramwindow {

class InteractionModes {
public:
  // Curve following and the lever rule search the pixels `searched` gives,
  // on the grid of the canvas's pixels, and show their markers over the
  // canvas; the lever rule draws its bar on the canvas; the zoom box is the
  // zoom's.
  InteractionModes(surface::PictureBox& canvas, PixelColour searched, ZoomState& zoom, QWidget& crossIco,
                   QWidget& barIco);

  void curveFollowFF(bool on, bool reset);
  void LevelRuleFF(bool on, bool reset);
  void zoomInFF(bool on, bool reset);
  // Disarms a zoom box that was armed but not started.
  void StopZoom();

  // A straight line in the colour of a code (1 red, 2 white, 3 blue,
  // 4 green, 5 yellow; another code draws nothing) with the canvas's pen.
  static void drawLineForLR(surface::Surface& canvas, float x1, float y1, float x2, float y2, int colourCode);
  // Centres a marker on a canvas point and shows it; no point hides it.
  static void showImageCB(QWidget& image, const surface::Surface& canvas, std::optional<QPointF> at);

  // The tool on, if any: the one record of it in the window.
  std::optional<PointerTool> toolOn() const { return tool_; }
  // Gives the canvas back the drawing mode it had before the lever rule's XOR pen.
  void giveBackDrawMode();

  // Curve following's point and its walk.
  CurveFollow follow;
  // The lever rule's bar on the canvas.
  LeverRule lever;
  // The zoom's rubber band on the canvas.
  ZoomBox zoomBox;

private:
  std::optional<PointerTool> tool_;
  // The drawing mode to give back when the lever rule's XOR pen is no longer needed.
  int savedDrawMode_;
  surface::PictureBox& canvas_;
  QWidget& barIco_;
};

} // namespace diagramwindow
