/*
 * Draws one fixed picture on a device context through the gdi wrappers: four ExtCreatePen lines
 * and a CreatePen dash line, an arrow with a filled head and a dot, one text row per kFaces entry,
 * three turned texts and symbol glyphs. texts() returns the same kFaces texts, so tests can look
 * for them in the output. Each pen, brush and font is selected, used, and replaced by the old
 * object before it is deleted.
 */
#include "SampleDrawing.h"

#include "platform/gdi/Gdi.h"

using namespace gdi;

namespace sample {
namespace {

// Pairs a font face name with the sample text drawn in it.
struct Face {
  const char* name;
  const char* text;
};

// Read by both draw() and texts(), so the texts the tests search for stay the same as the texts
// drawn.
const Face kFaces[] = {
    {"Arial Narrow", "Narrow 1234"},
    {"Times New Roman", "Times 0.5"},
    {"Freestyle Script", "Freestyle"},
    {"Courier", "Courier"},
};

// Draws a horizontal line from x 20 to 220 at height y with a pen 2 units wide and a flat end cap.
void styledLine(HDC dc, uint32_t style, std::initializer_list<int32_t> pattern, COLORREF color, int y) {
  const LOGBRUSH brush{BS_SOLID, color, 4};
  const QList<int32_t> entries(pattern);
  // An empty pattern passes a null array and a count of 0, which is what PS_SOLID needs.
  const HPEN pen = ExtCreatePen(style | PS_ENDCAP_FLAT, 2, brush, uint32_t(entries.size()),
                                entries.isEmpty() ? nullptr : entries.data());
  const HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, 20, y, nullptr);
  LineTo(dc, 220, y);
  // The old pen goes back first because a pen still selected into the dc is not deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// Height and escapement follow CreateFont: a negative height asks for a character height, and
// escapement is in tenths of a degree.
void text(HDC dc, const char* face, int height, int escapement, int x, int y, const QString& s, COLORREF color) {
  const HFONT font = CreateFontA(height, 0, escapement, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 7, 0, 2, 4, QString::fromLatin1(face));
  const HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, color);
  TextOutA(dc, x, y, s, int(s.size()));
  SelectObject(dc, old);
  DeleteObject(font);
}

} // namespace

QStringList texts() {
  QStringList out;
  for (const Face& f : kFaces) out << QString::fromLatin1(f.text);
  return out;
}

void draw(HDC dc) {
  // Sets the logical extent to the kWidth by kHeight size in the header.
  SetWindowExtEx(dc, kWidth, kHeight, nullptr);
  SetBkMode(dc, TRANSPARENT);

  styledLine(dc, PS_SOLID, {}, RGB(0, 0, 0), 20);
  styledLine(dc, PS_USERSTYLE, {3, 1}, RGB(255, 0, 0), 40);
  styledLine(dc, PS_USERSTYLE, {1, 1}, RGB(0, 0, 255), 60);
  styledLine(dc, PS_USERSTYLE, {3, 1, 1, 1, 3, 1, 1, 1}, RGB(0, 150, 255), 80);
  const HPEN plainDash = CreatePen(PS_DASH, 1, RGB(0, 128, 0));
  HGDIOBJ old = SelectObject(dc, plainDash);
  MoveToEx(dc, 20, 100, nullptr);
  LineTo(dc, 220, 100);
  SelectObject(dc, old);
  DeleteObject(plainDash);

  // An arrowhead pointing left at (250, 60), filled, and a dot.
  const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  const HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  // Tip at (250, 60), back corners at x 290, 15 units above and below it, and a notch at x 280 on
  // the line.
  const POINT head[4] = {{250, 60}, {290, 75}, {280, 60}, {290, 45}};
  MoveToEx(dc, 250, 60, nullptr);
  LineTo(dc, 400, 60);
  Polygon(dc, head, 4);
  // A 16 by 16 box, so the dot is centred at (338, 98).
  Ellipse(dc, 330, 90, 346, 106);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);

  // Four faces give rows at 130, 160, 190 and 220, above the symbol row at 260.
  int y = 130;
  for (const Face& f : kFaces) {
    text(dc, f.name, -20, 0, 20, y, QString::fromLatin1(f.text), RGB(0, 0, 0));
    y += 30;
  }
  // 900 turns the text 90 degrees, 450 turns it 45 and 2700 turns it 270.
  text(dc, "Arial Narrow", -18, 900, 300, 300, QStringLiteral("Up 900"), RGB(0, 0, 0));
  text(dc, "Times New Roman", -18, 450, 340, 300, QStringLiteral("Slant 450"), RGB(200, 0, 0));
  text(dc, "Arial Narrow", -18, 2700, 460, 130, QStringLiteral("Down 2700"), RGB(0, 0, 0));

  // Symbol glyphs by their byte codes: alpha beta gamma delta pi, circled plus;
  // circles, square, diamond; triangles; a pointing hand.
  text(dc, "Symbol", -22, 0, 20, 260, QStringLiteral("abgdp") + QChar(0xC5), RGB(0, 0, 255));
  text(dc, "Wingdings 2", -22, 0, 20, 300, QString() + QChar(0x98) + QChar(0x99) + QChar(0xA3) + QChar(0xBF), RGB(0, 0, 255));
  text(dc, "Wingdings 3", -22, 0, 140, 300, QString() + QChar(0x72) + QChar(0x73), RGB(0, 0, 255));
  text(dc, "Wingdings", -22, 0, 200, 300, QString() + QChar(0x46), RGB(0, 0, 255));
}

} // namespace sample
