#include "diagram/labels/LabelFontScope.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObjects.h"

#include <algorithm>

namespace diagram {

using enum OutputTarget;

namespace {
gdi::HGDIOBJ selectedFont(gdi::HDC dc) {
  const gdi::DeviceContext* context = gdi::DeviceContext::find(dc);
  return context ? context->selected(gdi::ObjectKind::Font) : 0;
}
} // namespace

LabelFontScope::LabelFontScope(DiagramLabels& owner, surface::Surface* target, gdi::HDC mmDC, OutputTarget mode)
    : owner_(owner), firstMade_(owner.madeFonts_.size()) {
  if (mode == Printer) {
    printer_ = target;
    const surface::SurfaceFont& f = target->Font();
    name_ = f.Name();
    size_ = f.Size();
    bold_ = f.Bold();
    italic_ = f.Italic();
    strikethrough_ = f.Strikethrough();
    underline_ = f.Underline();
  } else {
    dc_ = mode == Metafile ? mmDC : target->hDC();
    font_ = selectedFont(dc_);
  }
}

LabelFontScope::~LabelFontScope() {
  try {
    if (dc_ && font_ && selectedFont(dc_) != font_) gdi::SelectObject(dc_, font_);
    // A font still selected somewhere (the font this scope began with was
    // deleted meanwhile) stays on the list for the scope around this one.
    auto& made = owner_.madeFonts_;
    const auto kept = std::remove_if(made.begin() + std::ptrdiff_t(firstMade_), made.end(), [](gdi::HFONT f) {
      return gdi::DeleteObject(f) || !gdi::objects::find(f);
    });
    made.erase(kept, made.end());
    std::erase_if(owner_.replacements_, [](const DiagramLabels::Replacement& r) { return !gdi::objects::find(r.font); });
    std::erase_if(owner_.lostFonts_, [](gdi::HFONT f) { return !gdi::objects::find(f); });
    if (printer_) {
      surface::SurfaceFont& f = printer_->Font();
      if (f.Name() != name_) f.setName(name_);
      if (f.Size() != size_) f.setSize(size_);
      if (f.Bold() != bold_) f.setBold(bold_);
      if (f.Italic() != italic_) f.setItalic(italic_);
      if (f.Strikethrough() != strikethrough_) f.setStrikethrough(strikethrough_);
      if (f.Underline() != underline_) f.setUnderline(underline_);
    }
  } catch (...) {
    // Giving fonts back cannot fail in a way the label could still mend.
  }
}

} // namespace diagram
