#pragma once
// Adding a component to a typed chemical system, as the component list and
// the element picker do.

#include <QString>

namespace search {

// The system trimmed of blanks and outer hyphens, then with the component
// appended behind a "-" unless it is already one of its items (whole items,
// case-sensitive: C is not in Ca-O). An empty system becomes the component.
QString appendComponent(const QString& system, const QString& component);

} // namespace search
