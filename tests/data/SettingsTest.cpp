/*
 * Tests how registry values are written and read back under the local-machine hive. Numbers and
 * numeric text become DWORDs, other text is trimmed and stored as a string, and missing keys or
 * values read as empty text with a not-found status. The disclaimer flag is written under the
 * program key. The diagram path setting gains a trailing separator, or falls back to a default
 * with a warning each time it is missing. All cases share one test key and the global gRegStatus,
 * which each read or write leaves behind.
 */
#include "data/ProgramKey.h"
#include "data/RegistrySettings.h"
#include "platform/registry/AppSettings.h"
#include "platform/registry/Registry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Reg_CD;

namespace {
const uint32_t HKLM = reg::HKEY_LOCAL_MACHINE;
const QString kKey = QStringLiteral("Software\\Zentrik\\SettingsTest");

// Reads the raw stored type, text and number, bypassing ReadRegistryValue's conversion; the
// query's status is discarded.
reg::RegistryValue stored(const QString& name) {
  reg::RegistryValue value;
  reg::queryValue(HKLM, kKey, name, value);
  return value;
}
} // namespace

TEST(RegistryValues, ProgramKeyIsTheCompanyAndProduct) {
  EXPECT_EQ(Module_Main_CD::ProgramKey(), "Software\\Zentrik\\QORCDRom");
}

TEST(RegistryValues, NumbersAndNumericTextAreStoredAsNumbers) {
  struct Case {
    QVariant written;
    int type;
    QString text;
    int32_t number;
  };
  // Text is trimmed before the type is chosen, so "  No  " stays a string as "No" and " -7 "
  // becomes -7. Halves round to even: 2.5 stores 2 and "3.5" stores 4.
  const Case cases[] = {
      {QStringLiteral("Yes"), reg::REG_SZ, QStringLiteral("Yes"), 0},
      {QStringLiteral("  No  "), reg::REG_SZ, QStringLiteral("No"), 0},
      {QStringLiteral("12"), reg::REG_DWORD, QString(), 12},
      {QStringLiteral(" -7 "), reg::REG_DWORD, QString(), -7},
      {2.5, reg::REG_DWORD, QString(), 2},
      {QStringLiteral("3.5"), reg::REG_DWORD, QString(), 4},
      {42, reg::REG_DWORD, QString(), 42},
  };
  for (const Case& c : cases) {
    // Every case rewrites the same value name, so each one also checks that a write replaces the
    // earlier type, not just the content; a DWORD case expects empty text.
    WriteRegistryValue(HKLM, kKey, QStringLiteral("Value"), c.written);
    EXPECT_EQ(gRegStatus, reg::ERROR_SUCCESS);
    const reg::RegistryValue value = stored(QStringLiteral("Value"));
    EXPECT_EQ(value.type, c.type) << qPrintable(c.written.toString());
    EXPECT_EQ(value.text, c.text);
    EXPECT_EQ(value.number, c.number);
    // Read back with the type it was stored as.
    const QVariant read = ReadRegistryValue(HKLM, kKey, QStringLiteral("Value"));
    // Strings come back as QString and DWORDs as int, so the expected variant is built to match
    // the stored type.
    EXPECT_EQ(read, c.type == reg::REG_DWORD ? QVariant(c.number) : QVariant(c.text));
  }
  // Numeric text beyond the signed 32-bit range is not stored; the write raises error 6, which
  // errorOf reports.
  EXPECT_EQ(testsupport::errorOf([] { WriteRegistryValue(HKLM, kKey, QStringLiteral("Value"), QStringLiteral("3000000000")); }),
            6);
}

TEST(RegistryValues, MissingKeysAndValuesReadAsEmptyText) {
  // A missing key and a missing value under an existing key both read as an empty string, with the
  // not-found status left in gRegStatus.
  EXPECT_EQ(ReadRegistryValue(HKLM, QStringLiteral("Software\\Nobody"), QStringLiteral("x")), QVariant(QString()));
  EXPECT_EQ(gRegStatus, reg::ERROR_FILE_NOT_FOUND);
  WriteRegistryValue(HKLM, kKey, QStringLiteral("Present"), QStringLiteral("x"));
  EXPECT_EQ(ReadRegistryValue(HKLM, kKey, QStringLiteral("Absent")), QVariant(QString()));
  EXPECT_EQ(gRegStatus, reg::ERROR_FILE_NOT_FOUND);
  // A string with an embedded NUL is written directly; the read keeps only the text before the
  // first NUL.
  reg::setValue(HKLM, kKey, QStringLiteral("Nul"), {reg::REG_SZ, QStringLiteral("Yes") + QChar(0) + QStringLiteral("junk"), 0});
  EXPECT_EQ(ReadRegistryValue(HKLM, kKey, QStringLiteral("Nul")), QVariant(QStringLiteral("Yes")));
}

TEST(RegistryValues, UpdateDisclaimerRegWritesShowDisclaimer) {
  Module_Main_CD::UpdateDisclaimerReg(QStringLiteral("No"));
  EXPECT_EQ(ReadRegistryValue(HKLM, Module_Main_CD::ProgramKey(), QStringLiteral("ShowDisclaimer")), QVariant("No"));
  Module_Main_CD::UpdateDisclaimerReg(QStringLiteral("Yes"));
  EXPECT_EQ(ReadRegistryValue(HKLM, Module_Main_CD::ProgramKey(), QStringLiteral("ShowDisclaimer")), QVariant("Yes"));
}

TEST(DiagramPath, EndsWithASeparator) {
  const QString app = QStringLiteral("RUZOZE"), section = QStringLiteral("Database"), key = QStringLiteral("DiagramPath");
  // A path without a separator gets one appended, and one that already ends in a separator is not
  // doubled; no message box is shown while the setting exists.
  reg::SaveSetting(app, section, key, QStringLiteral("/data/diagrams"));
  EXPECT_EQ(GetDiagramPath(), "/data/diagrams/");
  reg::SaveSetting(app, section, key, QStringLiteral("/data/diagrams/"));
  EXPECT_EQ(GetDiagramPath(), "/data/diagrams/");
  EXPECT_TRUE(testsupport::messages().calls.empty());
  // Deleted so that the missing-setting test below finds no stored path.
  reg::DeleteSetting(app, section, key);
}

TEST(DiagramPath, MissingSettingWarnsOnEveryCall) {
  // Two calls show the warning is not remembered: each call without the setting adds exactly one
  // more message box, with the same prompt, style and caption.
  for (int call = 1; call <= 2; ++call) {
    EXPECT_EQ(GetDiagramPath(), defaultDiagramPath());
    ASSERT_EQ(testsupport::messages().calls.size(), std::size_t(call));
    const auto& box = testsupport::messages().calls.back();
    EXPECT_EQ(box.prompt, "WARNING: The Registry setting for 'RUZOZE, Database, DiagramPath' is missing.\r\nUsing default " +
                              defaultDiagramPath());
    EXPECT_EQ(box.style, 48);
    EXPECT_EQ(box.caption, "RUZOZE");
  }
  EXPECT_TRUE(defaultDiagramPath().endsWith(QStringLiteral("/QOR Diagrams/TORVE_HPGL/DIAGRAMS/")));
}
