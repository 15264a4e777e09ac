#pragma once
// A small drawing that uses every call of the device-context layer: lines in
// each dash style, an arrowhead, a dot, text in each face at several angles,
// and symbol glyphs. The tests draw it on each backend.

#include "platform/gdi/GdiTypes.h"

#include <QStringList>

namespace sample {

constexpr int kWidth = 480;
constexpr int kHeight = 360;

void draw(gdi::HDC dc);

// The plain texts the drawing writes (one per face), for text searches in the output.
QStringList texts();

} // namespace sample
