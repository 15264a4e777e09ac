/*
 * Converts between diagram values and plot coordinates with straight-line maps, keeps the two
 * corner windows those maps read, and handles the pixel, printer and metafile ends of drawing.
 * There are two windows: the read copy serves metafile and printer output, and the working copy
 * serves the screen. startDrawing fills the window a target uses from the file corners, so
 * plotPoint must come after it for that copy. GetA and GetB give a map's slope and intercept,
 * GetRelatiV applies the map and GetRealV inverts it, and a degenerate range gives slope 0 and
 * value 0. The metafile helpers report failures in a message box and leave a zero handle.
 */
#include "diagram/draw/PlotTargets.h"

#include "diagram/model/PenTrap.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Conversions.h"

#include <cfloat>
#include <cmath>

namespace diagram {

using enum OutputTarget;

// When set, DoPenUpdate takes the older CreatePen path.
bool isWin98OS = false;

namespace {
void tell(const QString& message) { ui::MsgBox(message, ui::vbExclamation, QStringLiteral("Veduz CD-Rom")); }
} // namespace

float PlotTargets::GetA(float StartV, float EndV, float realStartV, float realEndV) {
  float a = 0;
  vb::trap(penTrap(QStringLiteral("GetA")), [&] {
    // Equal real ends give slope 0 instead of a division by zero.
    if (realEndV == realStartV) return;
    a = float((double(EndV) - StartV) / (double(realEndV) - realStartV));
  });
  return a;
}

float PlotTargets::GetB(float StartV, float EndV, float realStartV, float realEndV) {
  float b = 0;
  vb::trap(penTrap(QStringLiteral("GetB")), [&] {
    if (realEndV == realStartV) return;
    const double slope = (double(EndV) - StartV) / (double(realEndV) - realStartV);
    // Example: StartV 0, EndV 100 and a real range of 10 to 20 give slope 10 and intercept -100.
    b = float(double(StartV) - slope * realStartV);
  });
  return b;
}

float PlotTargets::GetRelatiV(float realV, float StartV, float EndV, float realStartV, float realEndV) {
  float v = 0;
  vb::trap(penTrap(QStringLiteral("GetRelatiV")), [&] {
    const float a = GetA(StartV, EndV, realStartV, realEndV);
    const float b = GetB(StartV, EndV, realStartV, realEndV);
    // With that map, realV 15 gives 10 * 15 - 100 = 50.
    v = vb::CSng(double(a) * realV + b);
  });
  return v;
}

float PlotTargets::GetRealV(double value, float StartV, float EndV, float realStartV, float realEndV) {
  float v = 0;
  vb::trap(penTrap(QStringLiteral("GetRealV")), [&] {
    const float a = GetA(StartV, EndV, realStartV, realEndV);
    if (a == 0) return;
    const float b = GetB(StartV, EndV, realStartV, realEndV);
    // This is the inverse: 50 gives (50 + 100) / 10 = 15. A slope of 0 leaves the result at 0.
    v = vb::CSng((value - b) / a);
  });
  return v;
}

PlotTargets::LinearMap PlotTargets::linearMap(float StartV, float EndV, float realStartV, float realEndV) {
  LinearMap map;
  map.owner_ = this;
  map.StartV_ = StartV, map.EndV_ = EndV, map.realStartV_ = realStartV, map.realEndV_ = realEndV;
  map.a_ = GetA(StartV, EndV, realStartV, realEndV);
  // Slope and intercept are computed once for the map, and the intercept stays 0 when the slope is
  // zero.
  map.b_ = map.a_ == 0 ? 0 : GetB(StartV, EndV, realStartV, realEndV);
  return map;
}

// Out of the single range GetRealV reports the overflow and gives 0.
float PlotTargets::LinearMap::outOfRange(double value) const {
  overflowed_ = true;
  return owner_->GetRealV(value, StartV_, EndV_, realStartV_, realEndV_);
}

// A pixel is one unit of the pixel scale, so converting 1 pixel gives the
// units per pixel, and x divided by them is exactly what ScaleX gives for x.
PlotTargets::PixelScale::PixelScale(surface::Surface* ob)
    : unitsX(ob->ScaleX(1, surface::vbPixels, ob->ScaleMode())),
      unitsY(ob->ScaleY(1, surface::vbPixels, ob->ScaleMode())) {}

void PlotTargets::refuseFarPoint(double x, double y) {
  vb::Raise(vb::err::Overflow, QStringLiteral("The point (%1, %2) lies beyond what the target can show.").arg(x).arg(y));
}

void PlotTargets::refuseLongText(const QString& text) {
  constexpr qsizetype kMostCharacters = 32767;
  // Exactly 32767 characters pass; one more raises Overflow.
  if (text.size() <= kMostCharacters) return;
  vb::Raise(vb::err::Overflow,
            QStringLiteral("The text of %1 characters runs beyond what the target can show.").arg(text.size()));
}

// Builds a new scale on each call; a run of points uses one PixelScale instead.
gdi::POINT PlotTargets::pixelPoint(surface::Surface* ob, double x, double y) { return PixelScale(ob)(x, y); }

PlotTargets::AxisCopy PlotTargets::copyDrawnBy(OutputTarget OutputMode) {
  // The screen and its alias draw the working copy, and every other target draws the read copy.
  return withoutAlias(OutputMode) == Screen ? AxisCopy::Working : AxisCopy::Read;
}

void PlotTargets::startDrawing(OutputTarget OutputMode) {
  const bool read = copyDrawnBy(OutputMode) == AxisCopy::Read;
  // The read copy takes the file corners, and the working copy takes their Tmp counterparts.
  windowOf(copyDrawnBy(OutputMode)) =
      read ? CornerWindow{fileLeftX, fileLeftY, fileRightX, fileRightY, fileTopX, fileTopY}
           : CornerWindow{fileLeftXTmp, fileLeftYTmp, fileRightXTmp, fileRightYTmp, fileTopXTmp, fileTopYTmp};
}

const PlotTargets::CornerWindow& PlotTargets::drawnWindow(AxisCopy copy) const {
  return copy == AxisCopy::Read ? readWindow_ : workingWindow_;
}

PlotTargets::CornerWindow& PlotTargets::windowOf(AxisCopy copy) {
  return copy == AxisCopy::Read ? readWindow_ : workingWindow_;
}

std::optional<float> PlotTargets::yAxisEnd(AxisCopy copy, int16_t table) const {
  // Table 0 ends its y axis at the right corner and table 1 at the top corner. Any other table has
  // no end, and plotPoint then gives no point.
  if (table == 0) return drawnWindow(copy).rightY;
  if (table == 1) return drawnWindow(copy).topY;
  return std::nullopt;
}

std::optional<PlotTargets::PlotPoint> PlotTargets::plotPoint(AxisCopy copy, int16_t table, double x, double y) {
  const std::optional<float> yEnd = yAxisEnd(copy, table);
  if (!yEnd) return std::nullopt;
  const CornerWindow& w = drawnWindow(copy);
  return PlotPoint{GetRealV(x, w.leftX, w.rightX, myStartLTX, myEndLTX),
                   GetRealV(y, w.leftY, *yEnd, myStartLTY, myEndLTY)};
}

gdi::HDC PlotTargets::createWMFObject(const QString& fName, surface::Surface* obj) {
  gdi::HDC dc = 0;
  vb::trap(penTrap(QStringLiteral("createWMFObject")), [&] {
    const gdi::HDC created = gdi::CreateMetaFileA(fName);
    // On failure the message is shown and the handle stays 0.
    if (!created) return tell(QStringLiteral("Error exists in creating metafile!\r\n") + gdi::MetafileError());
    // The window extent is the box's scale size, taken as twips and converted to pixels.
    gdi::SetWindowExtEx(created, vb::CLng(obj->ScaleX(obj->ScaleWidth(), surface::vbTwips, surface::vbPixels)),
                        vb::CLng(obj->ScaleY(obj->ScaleHeight(), surface::vbTwips, surface::vbPixels)), nullptr);
    dc = created;
  });
  return dc;
}

void PlotTargets::deleteWMFObject(gdi::HDC mmDC) {
  vb::trap(penTrap(QStringLiteral("deleteWMFObject")), [&] {
    wmfHandle = gdi::CloseMetaFile(mmDC);
    // A metafile that was not written has no handle to delete: one message says why.
    if (!wmfHandle) return tell(QStringLiteral("Error exists in closing the metafile.\r\n") + gdi::MetafileError());
    // DeleteMetaFile frees the handle; the file written by CreateMetaFileA stays on disk.
    if (!gdi::DeleteMetaFile(wmfHandle)) tell(QStringLiteral("Error exists in deleting the metafile."));
  });
}

void PlotTargets::SetPrinterScale(surface::Surface* printer, surface::Surface* box) {
  vb::trap(penTrap(QStringLiteral("SetPrinterScale")), [&] {
    // The printer takes the box's scale, so the same coordinates land in the same place.
    printer->setScaleLeft(box->ScaleLeft());
    printer->setScaleTop(box->ScaleTop());
    printer->setScaleWidth(box->ScaleWidth());
    printer->setScaleHeight(box->ScaleHeight());
  });
}

void PlotTargets::AvalTwipToPixel(surface::Surface* obj, int count, const vb::VbArray<float>& X,
                                     const vb::VbArray<float>& Y) {
  vb::trap(penTrap(QStringLiteral("AvalTwipToPixel")), [&] {
    // bufX and bufY are sized 1 to count and hold the points in pixels, converted from obj's own
    // scale mode.
    bufX.ReDim(1, count);
    bufY.ReDim(1, count);
    for (int i = 1; i <= count; ++i) {
      bufX(i) = float(obj->ScaleX(X(i), obj->ScaleMode(), surface::vbPixels));
      bufY(i) = float(obj->ScaleY(Y(i), obj->ScaleMode(), surface::vbPixels));
    }
  });
}

} // namespace diagram
