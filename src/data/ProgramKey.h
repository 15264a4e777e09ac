#pragma once
// The program's registry key and its "ShowDisclaimer" value.

#include <QString>

namespace Module_Main_CD {

// "Software\Zentrik\QORCDRom" (under HKEY_LOCAL_MACHINE).
QString ProgramKey();
inline const QString kShowDisclaimer = QStringLiteral("ShowDisclaimer");

// Writes "ShowDisclaimer" under the program key.
void UpdateDisclaimerReg(const QString& value);

} // namespace Module_Main_CD
