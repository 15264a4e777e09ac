/*
 * Folder and file helpers for the diagram file check window. They cut the folder off a chosen file
 * name, list sub-folders and ".PD" files in case-insensitive name order, and write a byte count as
 * kilobytes. Both listings raise error 76 through vb::Raise when the folder name is empty or the
 * folder is missing.
 */
#include "windows/diagram/TorveFiles.h"

#include "platform/vb/VbError.h"

#include <QDir>
#include <cmath>

namespace diagramwindow {
namespace {

constexpr int kPathNotFound = 76;

QDir existingFolder(const QString& folder) {
  QDir dir(folder);
  if (folder.isEmpty() || !dir.exists()) vb::Raise(kPathNotFound);
  return dir;
}

constexpr QDir::SortFlags kNameOrder = QDir::Name | QDir::IgnoreCase;

} // namespace

QString folderOfFileName(const QString& fileName) {
  // The cut is at whichever separator comes last, so "C:\a/b.PD" gives "C:\a/".
  const qsizetype cut = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
  return cut < 0 ? QString() : fileName.left(cut + 1);
}

QStringList subFolderNames(const QString& folder) {
  return existingFolder(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, kNameOrder);
}

QList<QFileInfo> diagramFilesIn(const QString& folder) {
  QList<QFileInfo> files;
  for (const QFileInfo& file : existingFolder(folder).entryInfoList(QDir::Files | QDir::Hidden, kNameOrder))
    if (file.fileName().endsWith(QLatin1String(".PD"))) files << file;
  return files;
}

QString kilobytesText(qint64 bytes) {
  // Rounded half away from zero, as the format rounds.
  const qint64 hundredths = qint64(std::floor(double(bytes) * 100 / 1024 + 0.5));
  // Below 100 hundredths the whole part is left out: 1000 bytes gives 97.66 + 0.5, floored to 98,
  // so ".98"; 1536 bytes gives 150, so "1.50".
  const QString whole = hundredths >= 100 ? QString::number(hundredths / 100) : QString();
  return whole + QLatin1Char('.') + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

} // namespace diagramwindow
