/*
 * Two small path helpers. One gives the system temporary folder with a trailing slash. The other
 * maps a volume label to the folder code its diagram files are kept under, using a fixed table.
 */
#include "data/FileHelpers.h"

#include <QDir>
#include <array>
#include <utility>

namespace File_CD {

QString GetSystemTempPath() {
  QString path = QDir::tempPath();
  // An empty temp path stays empty instead of becoming "/", which would point at the filesystem
  // root.
  if (path.isEmpty()) return QString();
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path;
}

QString GetVolumeFolderName(const QString& label) {
  // Exact comparison, first match wins.
  static const std::array<std::pair<const char*, const char*>, 30> table{{
      {"01", "VOL1"},       {"02", "VOL2"},          {"03", "VOL3"},          {"04", "VOL4"},
      {"05", "VOL5"},       {"06", "VOL6"},          {"07", "VOL7"},          {"08", "VOL8"},
      {"09", "VOL9"},       {"10", "VOL10"},         {"11", "VOL11"},         {"12", "VOL12"},
      {"13", "VOL13"},      {"14", "VOL14"},         {"15", "VOL15"},         {"16", "VOL16"},
      {"INFO", "INFO"},     {"ZR", "ZR"},            {"BORIDES", "BORIDES"},  {"CARBIDES", "CARBIDES"},
      {"NITRIDES", "NITRIDES"}, {"SULFIDES", "SULFIDES"}, {"HALIDES", "HALIDES"},
      {"Annual 91", "ANN91"}, {"Annual 92", "ANN92"}, {"Annual 93", "ANN93"}, {"Annual 94", "ANN94"},
      {"Zirconia", "ZRO2"}, {"High Tc", "HITC"},     {"Electronic", "ELEC"},
  }};
  // The comparison is exact and case-sensitive, so "annual 91" or " 01" finds no row.
  for (const auto& [volume, folder] : table)
    if (label == QLatin1String(volume)) return QString::fromLatin1(folder);
  // An unknown label is its own folder name, e.g. "17" comes back as "17".
  return label;
}

} // namespace File_CD
