#pragma once
// Pictures of what the program draws, checked against reference pictures in
// the source tree (below tests/data/drawings) within the tolerance of
// RasterComparison.h. scripts/record-drawings.sh sets VEDUZ_RECORD_DRAWINGS
// to write the references with the code it runs on instead.

#include <QImage>
#include <QString>
#include <string>

namespace testsupport {

// True while scripts/record-drawings.sh records the references.
bool recordingDrawings();

// Checks `picture` against the reference picture `file` (a path below the
// source tree), or writes it there while recording. A picture that differs
// is left as `stem`.png beside `stem`-reference.png and `stem`-difference.png
// to look at. Returns how it differs, empty when it is as recorded.
std::string checkReferencePicture(const QImage& picture, const QString& file, const QString& stem);

} // namespace testsupport
