/*
 * Checks the reg wrappers and the AppSettings helpers. Strings and DWORDs keep their own types,
 * the two roots hold separate keys, and a deleted value reads as missing again. Settings return
 * their default until they are saved and an empty string once they are deleted.
 */
#include "platform/registry/AppSettings.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

using namespace reg;

TEST(Registry, StringsAndNumbersStayApart) {
  const QString key = QStringLiteral("Software\\Zentrik\\QORCDRom");
  RegistryValue value;
  // The value has not been set, so the query gives ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(queryValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("Missing"), value), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(setValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("ShowDisclaimer"), {REG_SZ, QStringLiteral("Yes"), 0}),
            ERROR_SUCCESS);
  // A negative number checks that a DWORD value keeps its sign when it is read back.
  EXPECT_EQ(setValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("Count"), {REG_DWORD, QString(), -12}), ERROR_SUCCESS);
  // The same value object is reused for each query, so each check shows what that query wrote.
  ASSERT_EQ(queryValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("ShowDisclaimer"), value), ERROR_SUCCESS);
  EXPECT_EQ(value.type, REG_SZ);
  EXPECT_EQ(value.text, "Yes");
  ASSERT_EQ(queryValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("Count"), value), ERROR_SUCCESS);
  EXPECT_EQ(value.type, REG_DWORD);
  EXPECT_EQ(value.number, -12);
  EXPECT_TRUE(keyExists(HKEY_LOCAL_MACHINE, key));
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, key)); // roots are separate
  EXPECT_EQ(deleteValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("Count")), ERROR_SUCCESS);
  EXPECT_EQ(queryValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("Count"), value), ERROR_FILE_NOT_FOUND);
}

// The default is returned only while nothing is saved, and after DeleteSetting the call with no
// default gives an empty string.
TEST(AppSettings, DefaultsUntilSaved) {
  EXPECT_EQ(GetSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"), QStringLiteral("d")), "d");
  SaveSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"), QStringLiteral("/data/"));
  EXPECT_EQ(GetSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath")), "/data/");
  DeleteSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath"));
  EXPECT_EQ(GetSetting(QStringLiteral("RUZOZE"), QStringLiteral("Database"), QStringLiteral("DiagramPath")), "");
}
