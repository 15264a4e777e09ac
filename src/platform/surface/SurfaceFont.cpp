/*
 * Each setter stores its value and then calls changed, which passes the change to the owning
 * surface's fontChanged, so every property change reaches the surface at once.
 */
#include "platform/surface/SurfaceFont.h"

#include "platform/surface/Surface.h"
#include "platform/vb/VbError.h"

namespace surface {

void SurfaceFont::changed() { owner_.fontChanged(); }

void SurfaceFont::setName(const QString& name) {
  name_ = name;
  changed();
}

void SurfaceFont::setSize(double points) {
  // The negated test also rejects NaN; the raise comes before size_ is touched, so the old size
  // stays.
  if (!(points > 0)) vb::Raise(kInvalidPropertyValue);
  size_ = points;
  changed();
}

void SurfaceFont::setBold(bool bold) {
  weight_ = bold ? 700 : 400;
  changed();
}

void SurfaceFont::setWeight(int weight) {
  weight_ = weight;
  changed();
}

void SurfaceFont::setItalic(bool italic) {
  italic_ = italic;
  changed();
}

void SurfaceFont::setUnderline(bool underline) {
  underline_ = underline;
  changed();
}

void SurfaceFont::setStrikethrough(bool strikethrough) {
  strikethrough_ = strikethrough;
  changed();
}

} // namespace surface
