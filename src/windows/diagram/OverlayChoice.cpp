/*
 * Checks the overlay choice in a fixed order: a missing choice first, then a type mismatch, then
 * the same diagram as the base.
 */
#include "windows/diagram/OverlayChoice.h"

namespace diagramwindow {

std::optional<QString> overlayRefusal(const DiagramIdentity& base, const std::optional<DiagramIdentity>& chosen) {
  if (!chosen) return QStringLiteral("Please Select a Diagram For Overlay!");
  if (chosen->type != base.type) return QStringLiteral("Diagram Type Has To Be the Same as Base Diagram For Overlay!");
  // The types already match here, so equal volume, figure and order mean the base diagram itself.
  if (chosen->volume == base.volume && chosen->figure == base.figure && chosen->order == base.order)
    return QStringLiteral("Please Select Other than the Original Diagram For Overlay!");
  return std::nullopt;
}

} // namespace diagramwindow
