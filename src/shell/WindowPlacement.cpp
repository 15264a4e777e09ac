/*
 * Pure rectangle helpers for placing windows. decorationsOf measures a window's frame margins,
 * fitsWithin adds those margins to a client size and compares the result with the available area,
 * and placeOver centres a window and clamps it inside that area.
 */
#include "shell/WindowPlacement.h"

#include <QWidget>
#include <algorithm>

namespace shell {
namespace {
// Larger than the title bar and borders of the usual desktops, at any scale.
constexpr QMargins kDecorationEstimate(8, 40, 8, 8);
} // namespace

QMargins decorationsOf(const QWidget& window) {
  const QRect outer = window.frameGeometry(), inner = window.geometry();
  const QMargins own(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
  // Before the first show, frameGeometry equals geometry, so all four margins are zero and the
  // estimate is used instead.
  return own.isNull() ? kDecorationEstimate : own;
}

bool fitsWithin(const QSize& size, const QRect& available, const QMargins& decorations) {
  const QSize outer = size.grownBy(decorations);
  return outer.width() <= available.width() && outer.height() <= available.height();
}

QRect placeOver(const QSize& size, const QRect& anchor, const QRect& available, const QMargins& decorations) {
  const QRect room = available.marginsRemoved(decorations);
  // The size is first shrunk to the room: 900 by 700 in a room 800 by 600 becomes 800 by 600.
  QRect placed(QPoint(0, 0), size.boundedTo(room.size()));
  placed.moveCenter(anchor.center());
  // Because the size never exceeds the room, the clamp's upper bound is never below its lower one.
  // With room left 8, right 1911 and width 400, the left edge stays between 8 and 1512.
  placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() + 1 - placed.width()));
  placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() + 1 - placed.height()));
  return placed;
}

} // namespace shell
