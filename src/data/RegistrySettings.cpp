/*
 * Reads and writes single registry values and gives the diagram root folder, every registry call
 * leaving its status in gRegStatus for callers to inspect. ReadRegistryValue tests the key before
 * querying, so a missing key and a missing value both give empty text, told apart only by the
 * status. WriteRegistryValue chooses a number or a text value from the input, creates the key and
 * only then sets the value. GetDiagramPath reads the saved setting inside vb::trap and falls back
 * to a fixed default folder.
 */
#include "data/RegistrySettings.h"

#include "platform/registry/AppSettings.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Trap.h"

namespace Reg_CD {

long gRegStatus = 0;

QVariant ReadRegistryValue(uint32_t root, const QString& subKey, const QString& valueName) {
  if (!reg::keyExists(root, subKey)) {
    gRegStatus = reg::ERROR_FILE_NOT_FOUND;
    return QString();
  }
  reg::RegistryValue value;
  gRegStatus = reg::queryValue(root, subKey, valueName, value);
  if (gRegStatus != reg::ERROR_SUCCESS) return QString();
  switch (value.type) {
  case reg::REG_SZ: {
    // A string can carry NUL characters in its text; everything from the first one on is cut, so
    // "abc" followed by a NUL and padding reads as "abc".
    const int nul = value.text.indexOf(QChar(0));
    return nul < 0 ? value.text : value.text.left(nul);
  }
  case reg::REG_DWORD: return int(value.number);
  default: return QString();
  }
}

void WriteRegistryValue(uint32_t root, const QString& subKey, const QString& valueName, const QVariant& value) {
  const bool isNumber = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
                        value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
  const bool numeric = isNumber || vb::IsNumeric(value.toString());
  reg::RegistryValue data;
  if (numeric) {
    data.type = reg::REG_DWORD;
    data.number = isNumber ? vb::CLng(value.toDouble()) : vb::CLng(value.toString());
  } else {
    data.type = reg::REG_SZ;
    data.text = vb::Trim(value.toString());
  }
  // When the create fails, gRegStatus keeps createKey's status and no value is set.
  gRegStatus = reg::createKey(root, subKey);
  if (gRegStatus != reg::ERROR_SUCCESS) return;
  gRegStatus = reg::setValue(root, subKey, valueName, data);
}

QString defaultDiagramPath() { return QStringLiteral("//veduz-server/QOR Diagrams/TORVE_HPGL/DIAGRAMS/"); }

QString GetDiagramPath() {
  QString path;
  vb::TrapSite site = vb::TrapSite::module(QStringLiteral("GetDiagramPath")).withCaption(QStringLiteral("RUZOZE"));
  site.firstLine = QStringLiteral("error in GetDiagramPath ");
  vb::trap(site, [&] {
             path = reg::GetSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"));
             if (!path.isEmpty()) {
               // A trailing '/' is added so file names can be appended: "D:/diag" becomes
               // "D:/diag/".
               if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
               return;
             }
             path = defaultDiagramPath();
             ui::MsgBox(QStringLiteral("WARNING: The Registry setting for 'RUZOZE, Database, DiagramPath' is missing.") +
                            QStringLiteral("\r\nUsing default ") + path,
                        ui::vbExclamation, QStringLiteral("RUZOZE"));
           });
  return path;
}

} // namespace Reg_CD
