#pragma once
// The fonts of one label, caption or measurement. The writers make a font
// for every piece that changes face, size or angle, in pairs that nest and
// sometimes overlap; a label that ends early (an error, a malformed code)
// leaves some of them selected. The scope remembers the font the device
// context held when it began and, when it ends, selects that font again and
// deletes every label font made inside it. On the printer it gives the
// printer back the font it had.

#include "diagram/labels/DiagramLabels.h"

#include <QString>

namespace diagram {

class LabelFontScope {
public:
  LabelFontScope(DiagramLabels& owner, surface::Surface* target, gdi::HDC mmDC, OutputTarget mode);
  ~LabelFontScope();
  LabelFontScope(const LabelFontScope&) = delete;
  LabelFontScope& operator=(const LabelFontScope&) = delete;

private:
  DiagramLabels& owner_;
  gdi::HDC dc_ = 0;
  gdi::HGDIOBJ font_ = 0;
  std::size_t firstMade_;
  surface::Surface* printer_ = nullptr;
  QString name_;
  double size_ = 0;
  bool bold_ = false, italic_ = false, strikethrough_ = false, underline_ = false;
};

} // namespace diagram
