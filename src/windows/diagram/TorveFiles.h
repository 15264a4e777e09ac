#pragma once
// The rules of the diagram file check window: the folder a chosen file lies
// in, the sub-folders of the root folder (one per volume), the ".PD" files
// of one of them, and the size column of the file list.

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

namespace diagramwindow {

// The folder part of a file name with its trailing separator ("/" or "\");
// empty when the name has no separator.
QString folderOfFileName(const QString& fileName);

// The names of the folder's sub-folders, ordered by name with case ignored
// (as the old file system listed them). Raises 76 when the folder does not
// exist.
QStringList subFolderNames(const QString& folder);

// The diagram files of a folder: those whose name ends in ".PD", in upper
// case only, ordered as the sub-folders are. Raises 76 when the folder does
// not exist.
QList<QFileInfo> diagramFilesIn(const QString& folder);

// A size in kilobytes as the list shows it: bytes / 1024 with two decimals
// and no leading zero ("####.00": 512 bytes ".50", 2048 bytes "2.00").
QString kilobytesText(qint64 bytes);

} // namespace diagramwindow
