#pragma once
// The faces, size classes, colours and error trap the label code shares.

#include "diagram/model/PenTrap.h"
#include "platform/gdi/GdiTypes.h"

#include <QString>
#include <cstdint>

namespace diagram::labels {

inline const QString kArialNarrow = QStringLiteral("Arial Narrow");
inline const QString kSymbol = QStringLiteral("Symbol");
inline const QString kFreestyleScript = QStringLiteral("Freestyle Script");
inline const QString kWingdings = QStringLiteral("Wingdings");
inline const QString kWingdings2 = QStringLiteral("Wingdings 2");
inline const QString kWingdings3 = QStringLiteral("Wingdings 3");

// The faces the tables know, in the order of their columns; -1 for any other
// (names compare exactly, case included).
int faceColumn(const QString& face);
bool isWingdingsFace(const QString& face);

// The size classes the markup can switch to and the tables index.
bool isSizeClass(float sizeClass);

// The quote code: the stored diagram text cannot hold a double quote inside
// a quoted string, so labels carry this character for it.
constexpr char16_t kQuoteCode = 162;

constexpr gdi::COLORREF kBlackText = 0;
constexpr gdi::COLORREF kBlueText = 0xFF0000;

// The trap of every label procedure: labels are written while a diagram is
// painted, so a failure goes to the error log only.
inline vb::TrapSite labelTrap(const QString& procedure) { return penTrap(procedure).logOnly(); }

} // namespace diagram::labels
