// The format a file name chooses, the page record of the own format and the
// name the Save As dialog offers.

#include "platform/richtext/PageGeometry.h"
#include "windows/search/SaveFormats.h"

#include <gtest/gtest.h>

using File_CD::GetFileFormatByExtension;

// The cases show that the choice reads the end of the name, ignores letter case and needs no dot.
// "artf" chooses what ".rtf" does, while "a", "" and an unmatched ending such as ".docx" all give
// 1.
TEST(SaveFormats, TheEndOfTheNameChoosesTheFormat) {
  const struct {
    const char* name;
    int code;
  } cases[] = {
      {"a.RTF", 5},  {"a.rtf", 5},   {"a.html", 4}, {"a.htm", 4},  {"a.txt", 1},   {"a.pdf", 12},
      {"a", 1},      {"a.xtxm", 3},  {"a.txm", 3},  {"a.doc", 9},  {"a.DOC", 9},   {"a.xml", 10},
      {"a.css", 11}, {"artf", 5},    {"a.xhtml", 4}, {"a.docx", 1}, {"", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFileFormatByExtension(QString::fromLatin1(c.name)), c.code) << c.name;
}

TEST(SaveFormats, PageRecordOfACommentaryPage) {
  const QByteArray expected = QByteArray::fromHex("17000000"
                                                  "70080000700800007008000070080000"
                                                  "e03d0000d02f0000"
                                                  "0000");
  // The second record uses six different values, so each field's place among the bytes can be
  // seen.
  EXPECT_EQ(File_CD::pageRecord(richtext::PageGeometry{12240, 15840, 2160, 2160, 2160, 2160}), expected);
  // Margins left, top, right, bottom, then height and width.
  EXPECT_EQ(File_CD::pageRecord(richtext::PageGeometry{1, 2, 3, 4, 5, 6}).toHex(),
            QByteArray("17000000030000000400000005000000060000000200000001000000"
                       "0000"));
}

TEST(SaveFormats, InitialNameFollowsTheFirstNo) {
  EXPECT_EQ(File_CD::initialSaveName(QStringLiteral("Commentary For Fig. No. 00101")), QStringLiteral(" 00101"));
  // The text after the first "No.", matched in either letter case, is kept whole with its leading
  // blank, including any later "No.". A title without "No." gives an empty name.
  EXPECT_EQ(File_CD::initialSaveName(QStringLiteral("Commentary For Fig. no. 7 No. 8")), QStringLiteral(" 7 No. 8"));
  EXPECT_EQ(File_CD::initialSaveName(QStringLiteral("Information Reference only")), QString());
}
