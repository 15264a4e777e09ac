// The diagram window's zoom levels, the zoom to a stored window, and the
// scroll bars that pan a zoomed view.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "platform/controls/ScrollBar.h"
#include "platform/controls/Toolbar.h"
#include "windows/diagram/ScreenFrames.h"
#include "windows/diagram/WindowTrap.h"

#include <QLineEdit>

using diagramwindow::windowTrap;

void MainQORGUIFrm_CD::ShowZoomTimes(int level) {
  Text(15)->setText(QStringLiteral("Zoom:"));
  Text(16)->setText(diagramwindow::zoomLabel(level));
}

void MainQORGUIFrm_CD::SetWorldWindow(int sizeStep) {
  vb::trap(windowTrap(QStringLiteral("SetWorldWindow")), [&] {
    const QPointF centre = zoom_.fitShownWindow(canvasAspect);
    diagramwindow::CanvasScale scale{float(picCanvas->ScaleLeft()), float(picCanvas->ScaleTop()),
                                     float(picCanvas->ScaleWidth()), float(picCanvas->ScaleHeight())};
    diagramwindow::sizeScaleForZoom(scale, sizeStep, centre);
    picCanvas->setScaleWidth(scale.width);
    picCanvas->setScaleHeight(scale.height);
    picCanvas->setScaleLeft(scale.left);
    picCanvas->setScaleTop(scale.top);
    ShowZoomTimes(getZoomIndex());
    reDrawDiagram();
    setScrollBars();
  });
}

// The thumbs stand for the view's left and top edges, which is what a
// scroll moves; a range reaches to where a zoom put the view, so that the
// first step moves the view one step.
void MainQORGUIFrm_CD::setScrollBars() {
  settingScrollBars = true;
  vb::trap(windowTrap(QStringLiteral("setScrollBars")), [&] {
    if (getZoomIndex() < 1) {
      for (controls::ScrollBar* bar : {HScrollBar, VScrollBar}) bar->SetMax(0), bar->SetMin(0);
    } else {
      diagramwindow::setStandardFrame(*myPen);
      const auto across = diagramwindow::holding(
          diagramwindow::panRange(myPen->myStartX, myPen->myEndX, float(picCanvas->ScaleWidth())),
          float(picCanvas->ScaleLeft()));
      const auto down = diagramwindow::holding(
          diagramwindow::panRange(myPen->myEndY, myPen->myStartY, float(picCanvas->ScaleHeight())),
          float(picCanvas->ScaleTop()));
      HScrollBar->SetMin(across.min), HScrollBar->SetMax(across.max);
      VScrollBar->SetMin(down.min), VScrollBar->SetMax(down.max);
      for (controls::ScrollBar* bar : {HScrollBar, VScrollBar}) bar->SetSmallChange(50), bar->SetLargeChange(100);
    }
    const auto place = [](controls::ScrollBar* bar, double position) {
      bar->SetValue(diagramwindow::clampScrollValue({bar->Min(), bar->Max()}, bar->Value(), float(position)));
    };
    place(HScrollBar, picCanvas->ScaleLeft());
    place(VScrollBar, picCanvas->ScaleTop());
  });
  settingScrollBars = false;
}

void MainQORGUIFrm_CD::scrollWorldHorizontal() { scrollWorld(Qt::Horizontal); }
void MainQORGUIFrm_CD::scrollWorldVertical() { scrollWorld(Qt::Vertical); }

// Pans the view to the bar's value; curve following and the lever rule,
// whose marks belong to the old view, go off first.
void MainQORGUIFrm_CD::scrollWorld(Qt::Orientation bar) {
  if (formLoading || settingScrollBars) return;
  const bool across = bar == Qt::Horizontal;
  vb::trap(windowTrap(across ? QStringLiteral("scrollWorldHorizontal") : QStringLiteral("scrollWorldVertical")), [&] {
    switchOffPointerTools();
    if (across) picCanvas->setScaleLeft(HScrollBar->Value());
    else picCanvas->setScaleTop(VScrollBar->Value());
    reDrawDiagram();
  });
}
