#pragma once
// The diagram's export and printing as plain code over the diagram object
// and the drawing surfaces: the scale switch of an output, the diagram as
// read drawn without disturbing what the screen shows, the reference canvas
// a metafile is drawn on, the metafile and the printed page themselves, and
// the canvas picture as a bitmap file.

#include "diagram/curves/userPen_CD.h"
#include "diagram/model/DiagramModel.h"
#include "platform/surface/PictureBox.h"
#include "platform/surface/PrinterObject.h"
#include "platform/vb/VbError.h"

#include <QImage>
#include <QString>
#include <array>
#include <optional>

namespace diagramwindow {

// A target's scale (left, top, width, height) as setScaleForWMF found it.
struct SavedScale {
  double left = 0, top = 0, width = 1, height = 1;
};

// Saves the target's scale, then sets left = xLeft, top = yTop, width =
// xRight - xLeft, height = yBottom - yTop. False (after the window's
// message and log entry) when that failed.
bool setScaleForWMF(surface::Surface& target, float xLeft, float xRight, float yBottom, float yTop,
                    SavedScale& saved);
// Puts back the scale that setScaleForWMF saved.
void setWMFScaleBack(surface::Surface& target, const SavedScale& saved);

// While it lives, the diagram object draws the diagram as read: its working
// copy is the copy as read and the X axis is numbered from its start. When
// it ends, everything an export or printout may change is as before: the
// working copy (a mirror, conversion or rotation on the screen), the plot
// frame, the axis numbering, the tool and unit flags.
class AsReadDrawing {
public:
  explicit AsReadDrawing(diagram::userPen_CD& pen);
  ~AsReadDrawing();
  AsReadDrawing(const AsReadDrawing&) = delete;
  AsReadDrawing& operator=(const AsReadDrawing&) = delete;

private:
  diagram::userPen_CD& pen_;
  diagram::DiagramModel working_; // holds the working copy meanwhile
  std::array<float, 4> plotFrame_;
  float switchV_;
  int16_t signV_;
  std::array<bool, 8> flags_;
};

// The canvas a metafile is drawn on: one fixed size in pixels at 96 dots
// per inch, so a diagram exports to the same file whatever the window's
// size or the screen, and every part of it lies inside the metafile's
// extent (80000 twips square, the canvas's scale during the export).
class MetafileCanvas : public surface::PictureBox {
public:
  static constexpr int kWidth = 460, kHeight = 460;
  MetafileCanvas();

protected:
  double dpiX() const override { return 96; }
  double dpiY() const override { return 96; }
};

// The diagram as read drawn into a new metafile at `path` by the driver of
// the working copy's type letter, on the reference canvas under the scale
// 80000 by 80000. When the metafile cannot be created or written the
// drawing layer says so and nothing more happens. The first error a step
// of the drawing trapped (and logged), if one did: the metafile is then
// not written.
std::optional<vb::VbError> writeMetafile(diagram::userPen_CD& pen, MetafileCanvas& canvas, const QString& path);

// The diagram as read drawn on the printer's page by the driver of the type
// letter, in the frame the screen uses for it: a white point at (0, 0)
// starts the page, and the printer keeps its font name and size. The page
// is sent when the drawing succeeded and dropped when it failed; the first
// error a step of the drawing trapped (and logged), if one did. Errors that
// no drawing step traps (a printer that cannot start, 482) are raised.
std::optional<vb::VbError> printPage(diagram::userPen_CD& pen, surface::PrinterObject& printer);

// The picture as a Windows bitmap (24 bits per pixel) under exactly that
// name, written whole; raises 75 (naming the file and the cause) when it
// cannot be.
void saveBitmap(const QImage& picture, const QString& path);

// The figure a printout of the diagram window names in the file it
// proposes: the shown diagram's label ("00302-A"), or the name of its
// diagram file without the folder and the ".PD".
QString printoutFigure(const QString& figNumABC);

} // namespace diagramwindow
