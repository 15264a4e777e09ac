// The primitives every writer puts its pieces out with: label fonts selected
// into the metafile or picture-box context, text at a position, printer fonts
// per piece, and rotated printing.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "diagram/draw/Rotator_CD.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/vb/Conversions.h"

#include <algorithm>
#include <array>

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {

gdi::HDC contextOf(surface::Surface* target, gdi::HDC mmDC, OutputTarget mode) {
  return mode == Metafile ? mmDC : target->hDC();
}

gdi::HGDIOBJ selectedFont(gdi::HDC dc) {
  const gdi::DeviceContext* context = gdi::DeviceContext::find(dc);
  return context ? context->selected(gdi::ObjectKind::Font) : 0;
}

struct PrinterSizes {
  float sizeClass;
  std::array<int16_t, 4> points; // "Arial Narrow", "Symbol", "Freestyle Script", the "Wingdings" faces; 0: none
};

// Printer font sizes in points by face and size class.
constexpr std::array<PrinterSizes, 13> kPrinterSizes = {{
    {1, {7, 6, 7, 9}},
    {2, {5, 10, 10, 7}},
    {3, {9, 11, 8, 9}},
    {4, {11, 13, 10, 10}},
    {5, {8, 17, 10, 9}},
    {6, {8, 19, 10, 10}},
    {7, {6, 7, 6, 8}},
    {10, {20, 25, 0, 0}},
    {12, {20, 28, 0, 0}},
    {17, {20, 30, 0, 0}},
    {20, {20, 35, 0, 0}},
    {25, {20, 45, 0, 0}},
    {30, {8, 55, 10, 32}},
}};

int16_t printerSize(float sizeClass, const QString& face) {
  const int column = face == kArialNarrow       ? 0
                     : face == kSymbol          ? 1
                     : face == kFreestyleScript ? 2
                     : isWingdingsFace(face)    ? 3
                                                : -1;
  if (column < 0) return 0;
  for (const PrinterSizes& row : kPrinterSizes)
    if (row.sizeClass == sizeClass) return row.points[column];
  return 0;
}

} // namespace

void DiagramLabels::CreateFontOb(surface::Surface* target, OutputTarget mode, int32_t escapement, const QString& face,
                                 float sizeClass, gdi::HFONT& newFont, gdi::HGDIOBJ& previousFont, gdi::HDC mmDC) {
  vb::trap(labelTrap(QStringLiteral("CreateFontOb")), [&] {
    if (isSizeClass(sizeClass)) labelFontHeight = getFontHeightAdjust(mode, sizeClass, face);
    if (escapement == 0) escapement = 3600;
    const gdi::HDC dc = contextOf(target, mmDC, mode);
    const gdi::HFONT held = newFont;
    if (held && held != selectedFont(dc)) gdi::DeleteObject(held);
    // The slot's font is still selected: the new font replaces it and it
    // becomes the slot's previous font. When it had itself replaced the
    // slot's font before, that font is out of every slot now and no
    // give-back can select it again. Such fonts wait for the label's end
    // while they are few; beyond that each is deleted as it is lost, so a
    // label that switches its face on and on keeps a few fonts alive, not
    // one a switch.
    if (held && held == selectedFont(dc)) {
      const auto own = std::find_if(replacements_.begin(), replacements_.end(),
                                    [&](const Replacement& r) { return r.font == held; });
      if (own != replacements_.end() && own->replaced == previousFont) {
        if (lostFonts_.size() < kMostLostFonts) lostFonts_.push_back(gdi::HFONT(previousFont));
        else gdi::DeleteObject(previousFont);
      }
    }
    forgetReplacement(held);
    newFont = gdi::CreateFontA(labelFontHeight, 0, escapement, 0, 0, 0, 0, 0, 1, 7, 16, 2, 4, face);
    madeFonts_.push_back(newFont);
    previousFont = gdi::SelectObject(dc, newFont);
    if (held && previousFont == held) replacements_.push_back({newFont, held});
  });
}

void DiagramLabels::forgetReplacement(gdi::HFONT font) {
  std::erase_if(replacements_, [&](const Replacement& r) { return r.font == font; });
}

void DiagramLabels::restoreFontOb(surface::Surface* target, gdi::HDC mmDC, OutputTarget mode, gdi::HFONT& newFont,
                                  gdi::HGDIOBJ& previousFont) {
  // A pair that holds no font has nothing to give back.
  if (!newFont) return;
  gdi::SelectObject(contextOf(target, mmDC, mode), previousFont);
  // The pair deletes its own font only: when pairs overlap, the font the
  // selection replaced may be another pair's, still to be given back.
  gdi::DeleteObject(newFont);
  forgetReplacement(newFont);
  newFont = 0;
}

void DiagramLabels::textOutAt(surface::Surface* surface, gdi::HDC mmDC, float x, float y, const QString& text) {
  refuseLongText(text);
  const gdi::POINT at = pixelPoint(surface, x, y);
  gdi::TextOutA(mmDC, at.x, at.y, text, int(text.size()));
}

void DiagramLabels::printTextAt(surface::Surface* target, const QString& text, float x, float y) {
  refuseLongText(text);
  target->setCurrentX(x);
  target->setCurrentY(y);
  target->Print(text, surface::PrintEnd::Stay);
}

void DiagramLabels::WriteTextToPrinter(surface::Surface* target, float sizeClass, const QString& face) {
  vb::trap(labelTrap(QStringLiteral("WriteTextToPrinter")), [&] {
    const int16_t points = printerSize(sizeClass, face);
    if (points > 0) savePrinterFont(target, face, points);
  });
}

void DiagramLabels::savePrinterFont(surface::Surface* target, const QString& face, int16_t size) {
  surface::SurfaceFont& font = target->Font();
  savedFontStyle[0] = font.Bold();
  savedFontStyle[1] = font.Italic();
  savedFontStyle[2] = font.Strikethrough();
  savedFontStyle[3] = font.Underline();
  savedFontSize = vb::CLng(font.Size());
  savedFontName = font.Name();
  target->setCurrentX(0);
  target->setCurrentY(0);
  font.setBold(false);
  font.setItalic(false);
  font.setStrikethrough(false);
  font.setUnderline(false);
  target->setFontName(face);
  target->setFontSize(size);
}

void DiagramLabels::restorePrinterFont(surface::Surface* target) {
  target->setCurrentX(0);
  target->setCurrentY(0);
  // Nothing was saved since the last give-back: the printer keeps its font.
  if (savedFontName.isEmpty()) return;
  surface::SurfaceFont& font = target->Font();
  font.setName(savedFontName);
  font.setSize(savedFontSize);
  font.setBold(savedFontStyle[0]);
  font.setItalic(savedFontStyle[1]);
  font.setStrikethrough(savedFontStyle[2]);
  font.setUnderline(savedFontStyle[3]);
  savedFontName.clear();
}

void DiagramLabels::printRotatedText(surface::Surface* target, const QString& face, int32_t escapement,
                                     const QString& text, float x, float y) {
  refuseLongText(text);
  if (isWingdingsFace(face)) {
    printTextAt(target, text, x, y);
    return;
  }
  Rotator_CD rotator;
  target->setCurrentX(x);
  target->setCurrentY(y);
  rotator.setDevice(target);
  rotator.setAngle(vb::CInt(escapement / 10.0));
  rotator.PrintText(text);
}

void DiagramLabels::glyphFor(int16_t code, QString& face, QString& character) {
  if (symbolMode) {
    character.clear();
    getGxxFontChar(code, face, character);
  } else {
    face = kSymbol;
    character = getgxxValueAPI(code);
  }
}

gdi::COLORREF DiagramLabels::setLabelColour(surface::Surface* target, gdi::HDC mmDC, OutputTarget mode,
                                            gdi::COLORREF colour) {
  if (mode != Metafile && mode != Screen) return colour;
  return gdi::SetTextColor(contextOf(target, mmDC, mode), colour);
}

} // namespace diagram
