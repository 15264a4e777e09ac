/*
 * Builds the program's registry path and writes the disclaimer flag under it in the machine-wide
 * hive. Failures are caught by the module's trap.
 */
#include "data/ProgramKey.h"

#include "data/RegistrySettings.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Trap.h"

namespace Module_Main_CD {

QString ProgramKey() {
  const QString company = QStringLiteral("Zentrik");
  const QString product = QStringLiteral("QORCDRom");
  return QStringLiteral("Software\\") + company + QStringLiteral("\\") + product;
}

// A write under HKEY_LOCAL_MACHINE may be refused without administrator rights. A refusal ends in
// the trap.
void UpdateDisclaimerReg(const QString& value) {
  vb::trap(vb::TrapSite::module(QStringLiteral("UpdateDisclaimerReg")),
           [&] { Reg_CD::WriteRegistryValue(reg::HKEY_LOCAL_MACHINE, ProgramKey(), kShowDisclaimer, value); });
}

} // namespace Module_Main_CD
