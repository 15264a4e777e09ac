// Runs of text in one of four font classes at one size code, without markup.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "diagram/draw/Rotator_CD.h"
#include "platform/vb/Conversions.h"
#include "platform/gdi/Gdi.h"

#include <optional>

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {

// The face of a font class on the metafile and the screen.
const QString& classFace(int16_t fontClass) {
  // A class outside 0 to 3 gets this empty face. runHeight has no entry for such a class, so no
  // font is made for it.
  static const QString none;
  switch (fontClass) {
  case 0: return kArialNarrow;
  case 1: return kSymbol;
  case 2: return kFreestyleScript;
  case 3: return kWingdings2;
  default: return none;
  }
}

// The font height of a class and size code; 0 for none.
int32_t runHeight(OutputTarget mode, int16_t fontClass, int16_t sizeCode) {
  struct Entry {
    OutputTarget mode;
    int16_t fontClass, sizeCode;
    int32_t height;
  };
  // Only these mode, class and size triples have a height. Negative heights ask GDI for a
  // character height rather than a cell height. For class 0 the metafile heights are ten times the
  // screen ones: -90 against -9 for size 3, and -110 against -11 for size 5.
  static const Entry table[] = {
      {Metafile, 0, 3, -90}, {Metafile, 0, 5, -110}, {Metafile, 1, 3, -90}, {Metafile, 1, 4, -100},
      {Metafile, 1, 5, -110}, {Screen, 0, 2, -10},   {Screen, 0, 3, -9},    {Screen, 0, 5, -11},
      {Screen, 1, 3, -8},     {Screen, 1, 4, -11},   {Screen, 1, 5, -13},   {Screen, 1, 30, -70},
      {Screen, 2, 3, -11},    {Screen, 2, 5, -13},   {Screen, 3, 5, -13},   {Screen, 3, 6, -13},
  };
  // The search is linear and the first match wins. A triple that is not listed, such as Screen,
  // class 2, size 4, falls through to 0.
  for (const Entry& e : table)
    if (e.mode == mode && e.fontClass == fontClass && e.sizeCode == sizeCode) return e.height;
  return 0;
}

} // namespace

void DiagramLabels::DrawWMFText(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, const QString& text,
                                float x, float y, int32_t escapement, int16_t sizeCode, int16_t fontClass,
                                OutputTarget mode, int16_t colorKind) {
  vb::trap(labelTrap(QStringLiteral("DrawWMFText")), [&] {
    // Any target other than the metafile or the screen draws nothing here.
    if (mode != Metafile && mode != Screen) return;
    refuseLongText(text); // before a font is made that the refusal would leave selected
    // The metafile writes to the caller's DC and uses ob1 only to convert coordinates. The screen
    // writes to ob2's DC and prints through ob2.
    const gdi::HDC dc = mode == Metafile ? mmDC : ob2->hDC();
    const QString& face = classFace(fontClass);
    const int32_t height = runHeight(mode, fontClass, sizeCode);
    gdi::HFONT font = 0;
    gdi::HGDIOBJ previousFont = 0;
    // With no table height, the text is drawn in whatever font the DC already holds, and nothing
    // is selected back or deleted at the end.
    if (height != 0) {
      // The escapement goes to GDI unchanged, in tenths of a degree.
      font = gdi::CreateFontA(height, 0, escapement, 0, 0, 0, 0, 0, 1, 7, 0, 2, 4, face);
      previousFont = gdi::SelectObject(dc, font);
    }
    // This stays empty when no colour was set, so the restore at the end changes the DC colour
    // only if this call changed it.
    std::optional<gdi::COLORREF> previousColour;
    if (mode == Metafile) {
      previousColour = gdi::SetTextColor(dc, kBlackText);
      const gdi::POINT at = pixelPoint(ob1, x, y);
      gdi::TextOutA(dc, at.x, at.y, text, int(text.size()));
    } else {
      // Colour kind 2 gives blue for the Wingdings 2 class and black for other classes. Kind 1
      // sets the fixed colour 0xFF00. Any other kind leaves the DC colour as it is.
      if (colorKind == 2) previousColour = gdi::SetTextColor(dc, face == kWingdings2 ? kBlueText : kBlackText);
      else if (colorKind == 1) previousColour = gdi::SetTextColor(dc, 0xFF00);
      printTextAt(ob2, text, x, y);
    }
    // The colour is put back first. The previous font is then selected again before ours is
    // deleted, because a font still selected into a DC must not be deleted.
    if (previousColour) gdi::SetTextColor(dc, *previousColour);
    if (font) {
      gdi::SelectObject(dc, previousFont);
      gdi::DeleteObject(font);
    }
  });
}

void DiagramLabels::DrawTextToPrinter(surface::Surface* printer, const QString& text, float x, float y,
                                      int32_t escapement, int16_t sizeCode, int16_t fontClass) {
  vb::trap(labelTrap(QStringLiteral("DrawTextToPrinter")), [&] {
    refuseLongText(text);
    // A rotator is made for every class but 3, yet only classes 0 and 1 print through it.
    std::optional<Rotator_CD> rotator;
    if (fontClass != 3) {
      rotator.emplace();
      rotator->setDevice(printer);
    }
    if (fontClass == 0 || fontClass == 1) {
      printer->setCurrentX(x);
      printer->setCurrentY(y);
      // The rotator takes whole degrees, so an escapement of 900 gives an angle of 90.
      rotator->setAngle(vb::CInt(escapement / 10.0));
      printer->Font().setName(fontClass == 0 ? kArialNarrow : kSymbol);
      int16_t points = 0;
      // Class 0 maps size codes 2, 3 and 5 to 9, 7 and 10 points. Class 1 maps 3 and 5 to 6 and 10
      // points. Any other code gives 0, and then the text is not printed.
      if (fontClass == 0) points = sizeCode == 2 ? 9 : sizeCode == 3 ? 7 : sizeCode == 5 ? 10 : 0;
      else points = sizeCode == 3 ? 6 : sizeCode == 5 ? 10 : 0;
      if (points > 0) {
        // The printer's font size is saved and put back, so later printing keeps its size.
        const double saved = printer->Font().Size();
        printer->Font().setSize(points);
        rotator->PrintText(text);
        printer->Font().setSize(saved);
      }
    } else if (fontClass == 2 || fontClass == 3) {
      // The marker faces are printed straight.
      printer->setCurrentX(x);
      printer->setCurrentY(y);
      printer->setFontName(kWingdings2);
      // Class 2 prints at 30 points and class 3 at 10, both in the Wingdings 2 face.
      printer->setFontSize(fontClass == 2 ? 30 : 10);
      printer->Print(text);
    }
    // The print position goes back to the origin after every call, whatever the class.
    printer->setCurrentX(0);
    printer->setCurrentY(0);
  });
}

} // namespace diagram
