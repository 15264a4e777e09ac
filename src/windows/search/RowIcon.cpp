/*
 * Reads the file in the application folder; when that gives a null image, it uses the copy built
 * into the program's resources.
 */
#include "windows/search/RowIcon.h"

#include "platform/vb/App.h"

#include <QImage>

namespace search {

QIcon rowIcon() {
  QImage picture(vb::App::file(kRowIconFile));
  if (picture.isNull()) picture = QImage(QStringLiteral(":/search/") + kRowIconFile);
  return QIcon(QPixmap::fromImage(picture));
}

} // namespace search
