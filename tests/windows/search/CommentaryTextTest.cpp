// The rich text a commentary window loads, from its header and body.

#include "data/Queries.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/CommentaryText.h"
#include "windows/search/frmCommentary_CD.h"

#include <gtest/gtest.h>

using namespace commentary;

namespace {

const QString kHeader = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\plain\\f0\\fs18 \\par\\par\\nowidctlpar\\pard ");

} // namespace

TEST(CommentaryText, CommentaryHeaderPrefixReducedAndSizesOneStepSmaller) {
  const QString text = assembleCommentary(kHeader, QStringLiteral("{\\fs28 Title}\\fs24 Body \\fs240 large}"));
  EXPECT_EQ(text, QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\nowidctlpar\\pard "
                                 " {\\fs22 Title}\\fs18 Body \\fs180 large}}}}"));
  const QByteArray bytes = commentaryBytes(text);
  EXPECT_TRUE(bytes.endsWith(QByteArray("large}}}}}}}") + '\0')); // six closing braces and a zero byte
  EXPECT_EQ(bytes.count('\0'), 1);
}

TEST(CommentaryText, ReferenceKeepsHeaderAndBodyAsTheyAre) {
  const QString text = assembleInfoRef(kHeader, QStringLiteral("\\fs24 Reference}"));
  EXPECT_EQ(text, kHeader + QStringLiteral(" \\fs24 Reference}}}}"));
  const QByteArray bytes = infoRefBytes(text);
  EXPECT_TRUE(bytes.endsWith("Reference}}}}")); // three closing braces, no zero byte
  EXPECT_FALSE(bytes.contains('\0'));
}

TEST(CommentaryText, BytesAreInTheAnsiCodePage) {
  EXPECT_EQ(infoRefBytes(QStringLiteral("{\\rtf1 1850 \u00b0C \u2013 \u20ac}")), QByteArray("{\\rtf1 1850 \xb0" "C \x96 \x80}"));
}

// Without a header row the text starts with the default header; a commentary
// or reference that is not there gives only what the header produces.
TEST(CommentaryText, DefaultHeaderAndMissingBodies) {
  datatest::openDatabase([](db::DatabaseBuilder& builder) {
    builder.execFile(testsupport::sourcePath(QStringLiteral("data/demo/schema.sql")));
    builder.exec(QStringLiteral("INSERT INTO InfoRef (Related_Citation_No, Reference) VALUES ('O''Neil-1', '\\fs24 Cited}');"));
  });
  frmCommentary_CD window;
  EXPECT_EQ(window.GetRTFCommentary(4711), QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033 }}}"));
  EXPECT_EQ(window.GetRTFInfoRef(QStringLiteral("none")), QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033 }}}"));
  // A citation with an apostrophe reaches its query as a value.
  EXPECT_EQ(window.GetRTFInfoRef(QStringLiteral("O'Neil-1")),
            QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033 \\fs24 Cited}}}}"));
  EXPECT_TRUE(testsupport::messages().calls.empty());
  datatest::closeConnection();
}
