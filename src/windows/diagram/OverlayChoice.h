#pragma once
// Whether the diagram chosen in the overlay picker may be laid over the
// open one: it must be chosen, of the same type, and another diagram.

#include <QString>
#include <optional>

namespace diagramwindow {

struct DiagramIdentity {
  QString volume, figure, order, type;
};

// The message that refuses the choice, or nothing when it is accepted.
// Comparisons are exact ("B" and "b" differ). The same figure and order in
// another volume is another diagram.
std::optional<QString> overlayRefusal(const DiagramIdentity& base, const std::optional<DiagramIdentity>& chosen);

} // namespace diagramwindow
