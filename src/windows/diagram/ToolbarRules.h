#pragma once
// The rules of the diagram window's toolbar, apart from its widgets: one
// pointer tool at a time (curve following, the lever rule, the zoom box),
// which tool the open diagram refuses, the zoom, and what the working copy
// shows (overlay, mirror, unit, corner order), made again from the diagram
// as read whenever that changes. The window hands clicks to click(), does
// what the rules ask through the injected Window (dialogs, drawing, the
// canvas's tools), and shows pressed() on its buttons. Which pointer tool
// is on is the canvas's one record, read through the Window; the zoom is
// the window's, read here.

#include "windows/diagram/DiagramView.h"
#include "windows/diagram/PointerTool.h"
#include "windows/diagram/ToolbarButtons.h"
#include "windows/diagram/ZoomState.h"

#include <QString>
#include <functional>
#include <optional>

namespace diagramwindow {

class ToolbarRules {
public:
  struct Window {
    // An information message: a refusal, or why an overlay is not drawn.
    std::function<void(const QString&)> tell;
    // Switches a tool of the canvas on or off; the tool on, if any.
    std::function<void(PointerTool, bool on)> switchTool;
    std::function<std::optional<PointerTool>()> toolOn;
    std::function<void()> clearToolReadOut;
    // Shows the view of the zoom level below.
    std::function<void()> zoomOut;
    // The overlay picker; true when a diagram was picked and read (which
    // makes the working copy the diagram as read again).
    std::function<bool()> readOverlay;
    // The rotation dialog, which answers with rotate().
    std::function<void()> chooseRotation;
    // The formula-weight calculator, which answers with converted().
    std::function<void(bool towardsWt)> openCalculator;
    // Draws the working copy again, with the overlay when it is on.
    std::function<void()> redraw;
  };

  // The rules read the window's zoom; the window changes it.
  ToolbarRules(Window window, const ZoomState& zoom) : window_(std::move(window)), zoom_(zoom) {}

  // A diagram was opened into the object: no overlay, mirror, conversion
  // or rotation yet. The rules work on this object until the next one.
  void diagramOpened(diagram::userPen_CD& pen);

  void click(Button button);
  // Curve following and the lever rule off, their read-out cleared: before
  // anything else changes the view or the diagram.
  void switchOffPointerTools();

  // The calculator converted in a direction (0 mol% to wt%, 1 wt% to mol%,
  // any other: the unit is neither and nothing changes but the picture)
  // with the molar masses of the end members as shown.
  void converted(int direction, const EndMembers<float>& weightsShown);
  // The rotation dialog chose a corner order.
  void rotate(int16_t order);

  bool pressed(Button button) const;
  bool refused(Button button) const;
  const DiagramView& view() const { return view_; }
  bool overlayOn() const { return view_.overlay; }

private:
  void refuse();
  bool on(PointerTool tool) const { return window_.toolOn() == tool; }
  void switchOff(PointerTool tool);
  void toggle(PointerTool tool);
  void toggleOverlay();
  void convertTowards(bool towardsWt);
  void show(const DiagramView& view);
  // The overlay picked and read: drawn when it meets the diagram as shown,
  // else refused with the canvas left as it was.
  void overlayRead();

  Window window_;
  diagram::userPen_CD* pen_ = nullptr;
  DiagramView view_;
  const ZoomState& zoom_;
};

} // namespace diagramwindow
