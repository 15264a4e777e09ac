/*
 * Checks a drawn picture against its stored reference or, while recording, stores it as the new
 * reference.
 */
#include "support/ReferencePictures.h"

#include "support/RasterComparison.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace testsupport {

bool recordingDrawings() { return !qEnvironmentVariableIsEmpty("VEDUZ_RECORD_DRAWINGS"); }

std::string checkReferencePicture(const QImage& picture, const QString& file, const QString& stem) {
  const QString path = sourcePath(file);
  if (recordingDrawings()) {
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, losslessPng(picture));
    // Recording always passes, since the picture just written is the reference.
    return {};
  }
  // A missing reference loads as a null image; its size differs, so it is reported below.
  const QImage reference(path);
  const RasterDifference difference = compareRasters(picture, reference);
  if (difference.same()) return {};
  // The three pictures are saved beside stem so they can be looked at.
  QDir().mkpath(QFileInfo(stem).path());
  picture.save(stem + QStringLiteral(".png"));
  reference.save(stem + QStringLiteral("-reference.png"));
  differenceImage(picture, reference).save(stem + QStringLiteral("-difference.png"));
  return (reference.isNull() ? std::string(" has no reference picture")
                             : " draws otherwise than its reference: " + difference.describe()) +
         "; now in " + stem.toStdString() + ".png";
}

} // namespace testsupport
