#pragma once
// Placing top-level windows on the screen so that each opens whole: inside
// the screen's available area, title bar and borders included.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace shell {

// The title bar and borders the desktop draws around `window`: its own once
// it has been shown, before that a generous estimate (a window placed with
// it fits whatever decorations the desktop then adds).
QMargins decorationsOf(const QWidget& window);

// Whether a window of client size `size`, with its decorations, fits inside
// `available`.
bool fitsWithin(const QSize& size, const QRect& available, const QMargins& decorations);

// The client geometry of a window of `size` centred over `anchor`, shrunk
// and moved as far as needed for the window and its decorations to lie
// inside `available`.
QRect placeOver(const QSize& size, const QRect& anchor, const QRect& available, const QMargins& decorations);

} // namespace shell
