/*
 * Table-driven checks of the small text and file helpers: quote and hyphen trimming, whole-item
 * matching in hyphen-separated lists, file existence, volume folder names and the temp path.
 * Errors inside a helper surface as entries in testsupport::messages(), so tests also assert how
 * many were recorded.
 */
#include "data/FileHelpers.h"
#include "data/TextHelpers.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Module_Main_CD;

TEST(TextHelpers, TrimQuotations) {
  // Spaces are trimmed first; a quote is removed only when both ends have one, and spaces inside
  // the quotes are trimmed too; inner quotes stay.
  const struct { const char* in; const char* out; } cases[] = {
      {"  \"Fe-O\"  ", "Fe-O"}, {"  \"Fe-O  ", "\"Fe-O"}, {"\"\"", ""}, {"\" A, B \"", "A, B"},
      {"\"a\"b\"", "a\"b"}, {"plain", "plain"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimQuotations(QString::fromLatin1(c.in)), c.out) << c.in;
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(TextHelpers, TrimQuotationsOfALoneQuoteFailsInItsTrap) {
  // A lone quote is both the first and the last character; the call returns empty text and its
  // trap reports error 5.
  EXPECT_EQ(TrimQuotations(QStringLiteral("\"")), "");
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_EQ(testsupport::messages().calls[0].prompt.section("\r\n", 0, 1), "error in TrimQuotations() \r\nerr No.: 5");
  EXPECT_EQ(testsupport::messages().calls[0].style, 48);
}

TEST(TextHelpers, TrimHyphens) {
  // Hyphens and spaces are removed at both ends only; inner hyphens stay.
  const struct { const char* in; const char* out; } cases[] = {
      {"--Al-Ni-", "Al-Ni"}, {" - Fe - ", "Fe"}, {"---", ""}, {"", ""}, {"Cu", "Cu"},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimHyphens(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(TextHelpers, StringExistedComparesWholeItemsWithCase) {
  EXPECT_TRUE(StringExisted(QStringLiteral("Al-Ni-O"), QStringLiteral("Ni")));
  EXPECT_FALSE(StringExisted(QStringLiteral("Al-Ni-O"), QStringLiteral("ni")));
  EXPECT_FALSE(StringExisted(QStringLiteral("Al-Ni-O"), QStringLiteral("N")));
  // "Al--O" holds an empty item between its two hyphens, while an empty list holds no item at all.
  EXPECT_TRUE(StringExisted(QStringLiteral("Al--O"), QString()));
  EXPECT_FALSE(StringExisted(QString(), QString()));
}

TEST(TextHelpers, FileExistsOnlyForFiles) {
  const QString file = testsupport::appFolder() + QStringLiteral("/exists.txt");
  testsupport::writeFile(file, "x");
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(testsupport::appFolder()));
  EXPECT_FALSE(FileExists(file + QStringLiteral(".missing")));
  EXPECT_FALSE(FileExists(QString()));
}

TEST(FileHelpers, VolumeFolders) {
  // Two-digit labels 01 to 16 map to VOL without the leading zero; "7" and "17" pass unchanged,
  // "Annual 91" becomes ANN91 and other labels are kept as they are.
  const struct { const char* label; const char* folder; } cases[] = {
      {"01", "VOL1"}, {"07", "VOL7"}, {"10", "VOL10"}, {"16", "VOL16"}, {"7", "7"}, {"INFO", "INFO"},
      {"info", "info"}, {"Annual 91", "ANN91"}, {"17", "17"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(File_CD::GetVolumeFolderName(QString::fromLatin1(c.label)), c.folder) << c.label;
}

TEST(FileHelpers, TempPathEndsWithSeparator) {
  const QString path = File_CD::GetSystemTempPath();
  // The separator is already there, so a file name can be appended directly.
  EXPECT_TRUE(path.endsWith('/'));
  EXPECT_TRUE(QDir(path).exists());
}
