#pragma once
// The picture curve following and the lever rule search: the diagram's
// lines alone, as the canvas shows them (ScreenFrames' drawLinesAlone),
// drawn on a canvas of its own of the shown canvas's size and scale. It is
// drawn when a tool first reads it after the canvas was drawn, and belongs
// to that picture of the canvas only: a canvas cleared or resized holds
// another picture (every redraw, zoom, scroll, resize, overlay, mirror,
// rotation, conversion and new diagram begins so), and the next read draws
// the lines anew. A window whose tools search nothing pays for no drawing
// of them.

#include "platform/surface/PictureBox.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <optional>

namespace diagramwindow {

class ToolsPicture {
public:
  // Draws the lines of what the shown canvas holds on the canvas given, and
  // returns its picture.
  using Drawing = std::function<QImage(surface::PictureBox& canvas)>;

  // The tools' canvas is a hidden child of `owner`.
  ToolsPicture(QWidget& owner, surface::PictureBox& shown, Drawing draw);

  // The lines of the picture the shown canvas holds now.
  const QImage& picture();

private:
  struct Drawn {
    uint64_t of; // the shown canvas's picture number
    QImage lines;
  };

  surface::PictureBox& shown_;
  Drawing draw_;
  surface::PictureBox* canvas_;
  std::optional<Drawn> drawn_;
};

} // namespace diagramwindow
