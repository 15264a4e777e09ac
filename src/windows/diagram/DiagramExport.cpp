/*
 * Metafile and printer output follow one pattern. AsReadDrawing swaps the diagram object into its
 * as-read state for one drawing, a TrapWatch collects the first error trapped, and the output is
 * kept only when no error occurred. writeMetafile also switches the canvas scale around the
 * drawing with setScaleForWMF and setWMFScaleBack. saveBitmap and printoutFigure stand alone.
 */
#include "windows/diagram/DiagramExport.h"

#include "diagram/draw/DiagramDrawing.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/WholeFile.h"
#include "windows/diagram/ScreenFrames.h"
#include "windows/diagram/WindowTrap.h"

#include <QBuffer>
#include <QFileInfo>

namespace diagramwindow {
namespace {

constexpr int kPathFileAccessError = 75;

// The type letter of the working copy, which selects the driver.
diagram::TypeLetter workingTypeLetter(const diagram::userPen_CD& pen) {
  return diagram::typeLetterOf(pen.fileTitleTmp);
}

} // namespace

bool setScaleForWMF(surface::Surface& target, float xLeft, float xRight, float yBottom, float yTop,
                    SavedScale& saved) {
  return vb::trap(windowTrapCD(QStringLiteral("setScaleForWMF")), [&] {
    // saved is filled before any setter runs, so it holds the original scale even if a later
    // setter fails. For the export, 0, 80000, 80000, 0 gives left 0, top 0, and a width and height
    // of 80000.
    saved = {target.ScaleLeft(), target.ScaleTop(), target.ScaleWidth(), target.ScaleHeight()};
    target.setScaleLeft(xLeft);
    target.setScaleTop(yTop);
    target.setScaleWidth(xRight - xLeft);
    target.setScaleHeight(yBottom - yTop);
  });
}

void setWMFScaleBack(surface::Surface& target, const SavedScale& saved) {
  vb::trap(windowTrapCD(QStringLiteral("setWMFScaleBack")), [&] {
    target.setScaleLeft(saved.left);
    target.setScaleTop(saved.top);
    target.setScaleWidth(saved.width);
    target.setScaleHeight(saved.height);
  });
}

AsReadDrawing::AsReadDrawing(diagram::userPen_CD& pen)
    : pen_(pen), plotFrame_{pen.myStartLTX, pen.myEndLTX, pen.myStartLTY, pen.myEndLTY}, switchV_(pen.gSwitchV),
      signV_(pen.gSignV), flags_{pen.LEVERRULEF, pen.ROTATEF,       pen.MOLTOWTF, pen.WTTOMOLF,
                                 pen.MIRRORF,    pen.NOCHANGEMOLWT, pen.IsMolPer, pen.IsWtPer} {
  // The working copy is saved into working_ before setOrgAraToTemAra overwrites it; the destructor
  // copies it back.
  diagram::copySet(pen.tmpSet(), working_.tmpSet(), true);
  pen.setOrgAraToTemAra();
  // The X axis is numbered from HAxStartX with a sign of 1 while drawing.
  pen.gSwitchV = pen.HAxStartX;
  pen.gSignV = 1;
}

// This runs on scope exit, including when an exception leaves the drawing, so the screen state
// comes back either way.
AsReadDrawing::~AsReadDrawing() {
  diagram::copySet(working_.tmpSet(), pen_.tmpSet(), true);
  pen_.myStartLTX = plotFrame_[0], pen_.myEndLTX = plotFrame_[1];
  pen_.myStartLTY = plotFrame_[2], pen_.myEndLTY = plotFrame_[3];
  pen_.gSwitchV = switchV_;
  pen_.gSignV = signV_;
  pen_.LEVERRULEF = flags_[0], pen_.ROTATEF = flags_[1], pen_.MOLTOWTF = flags_[2], pen_.WTTOMOLF = flags_[3];
  pen_.MIRRORF = flags_[4], pen_.NOCHANGEMOLWT = flags_[5], pen_.IsMolPer = flags_[6], pen_.IsWtPer = flags_[7];
}

MetafileCanvas::MetafileCanvas() {
  setObjectName(QStringLiteral("MetafileCanvas"));
  resize(kWidth, kHeight);
}

std::optional<vb::VbError> writeMetafile(diagram::userPen_CD& pen, MetafileCanvas& canvas, const QString& path) {
  std::optional<vb::VbError> failure;
  SavedScale saved;
  // When the scale switch fails, the trap has already reported it, and this returns no error value
  // without creating a file.
  if (!setScaleForWMF(canvas, 0, 80000, 80000, 0, saved)) return failure;
  const gdi::HDC dc = pen.createWMFObject(path, &canvas);
  // A null handle skips the drawing; the scale is still restored below.
  if (dc) {
    // The drawing logs its first fault; the export itself tells the user.
    const vb::ReportOnce logOnly(false);
    vb::TrapWatch watch;
    {
      AsReadDrawing asRead(pen);
      vb::trap(windowTrap(QStringLiteral("drawWMFDiagram")).shortForm().logOnly(), [&] {
        drawByTypeLetter(pen, workingTypeLetter(pen), &canvas, &canvas, 0, dc, diagram::OutputTarget::Metafile);
      });
    }
    if (watch.failed()) failure = watch.firstError();
  }
  // The scale is restored before the metafile is discarded or closed.
  setWMFScaleBack(canvas, saved);
  // Half a diagram is no export: it is not written, and a file of its name stays.
  if (failure) gdi::DiscardMetaFile(dc);
  else if (dc) pen.deleteWMFObject(dc);
  return failure;
}

std::optional<vb::VbError> printPage(diagram::userPen_CD& pen, surface::PrinterObject& printer) {
  printer.PSet(0, 0, 0xFFFFFF);
  // The drivers leave the printer's font changed; every printout starts alike.
  const QString fontName = printer.FontName();
  const double fontSize = printer.FontSize();
  auto restoreFont = [&] {
    printer.setFontName(fontName);
    printer.setFontSize(fontSize);
  };
  std::optional<vb::VbError> failure;
  // Errors no step traps escape this block: the font is restored and the document killed, then the
  // exception is rethrown to the caller.
  try {
    // The drawing logs its first fault; the printout itself tells the user.
    const vb::ReportOnce logOnly(false);
    vb::TrapWatch watch;
    {
      AsReadDrawing asRead(pen);
      const diagram::TypeLetter letter = workingTypeLetter(pen);
      // The frames are set after AsReadDrawing has switched the pen, so they fit the as-read type
      // letter.
      setScreenFrames(pen, letter);
      drawByTypeLetter(pen, letter, &printer, &printer, 0, 0, diagram::OutputTarget::Printer);
    }
    if (watch.failed()) failure = watch.firstError();
  } catch (...) {
    restoreFont();
    printer.KillDoc();
    throw;
  }
  restoreFont();
  // Only a drawing with no trapped error ends the document and sends the page.
  if (failure) printer.KillDoc();
  else printer.EndDoc();
  return failure;
}

void saveBitmap(const QImage& picture, const QString& path) {
  QBuffer bytes;
  // The picture is encoded in memory first, so a failed encode raises before any file is touched.
  bytes.open(QIODevice::WriteOnly);
  // Qt writes every picture without a palette at 24 bits per pixel.
  if (!picture.convertToFormat(QImage::Format_RGB32).save(&bytes, "BMP")) vb::Raise(kPathFileAccessError);
  vb::writeWholeFile(path, bytes.data());
}

QString printoutFigure(const QString& figNumABC) {
  QString figure = QFileInfo(figNumABC).fileName();
  // A path "D:/v/00302-A.PD" gives "00302-A"; a bare label passes unchanged.
  if (figure.endsWith(QLatin1String(".pd"), Qt::CaseInsensitive)) figure.chop(3);
  return figure;
}

} // namespace diagramwindow
