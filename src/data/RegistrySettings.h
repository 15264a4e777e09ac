#pragma once
// The program's registry values and its diagram-path setting.

#include <QString>
#include <QVariant>
#include <cstdint>

namespace Reg_CD {

// Status of the last registry call (0 success).
extern long gRegStatus;

// A string value as text, a 32-bit number value as a number (int), anything
// else, a missing value or a missing key as the empty string. Reports nothing.
QVariant ReadRegistryValue(uint32_t root, const QString& subKey, const QString& valueName);

// Stores a number, or text that reads as a number, as a 32-bit number;
// anything else as text without its outer blanks. Creates the key when
// missing. Reports nothing; a number beyond 32 bits raises Overflow (6).
void WriteRegistryValue(uint32_t root, const QString& subKey, const QString& valueName, const QVariant& value);

// The root folder of the diagram files, ending in "/". Without the setting
// it warns (every call) and gives the network-share default.
QString GetDiagramPath();

// The default of the diagram root when the setting is missing.
QString defaultDiagramPath();

} // namespace Reg_CD
