#pragma once
// The temporary folder and the folder code of each volume's diagram files.

#include <QString>

namespace File_CD {

// The system's temporary folder with a trailing separator.
QString GetSystemTempPath();

// The folder code of a volume label: "01" to "16" give "VOL1" to "VOL16",
// the named volumes their own codes; a label without a row comes back as it is.
QString GetVolumeFolderName(const QString& label);

} // namespace File_CD
