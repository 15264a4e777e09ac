// The rich text a commentary window loads, from its header and body.

#include "data/Queries.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "windows/search/CommentaryText.h"
#include "windows/search/frmCommentary_CD.h"

#include <QDir>
#include <QFile>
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

// The bytes the control loads for each demo commentary, worked out on the
// files' bytes: the header's prefix reduced, the body after a blank, six
// closing braces and a zero byte, every size a step smaller.
TEST(CommentaryText, DemoCommentariesLoadTheirFilesBytes) {
  QFile headerFile(testsupport::sourcePath(QStringLiteral("data/demo/header.rtf")));
  ASSERT_TRUE(headerFile.open(QIODevice::ReadOnly));
  QByteArray header = headerFile.readAll();
  while (header.endsWith('\n') || header.endsWith('\r')) header.chop(1);
  QByteArray head = header;
  head.replace("\\plain\\f0\\fs18 \\par\\par\\nowidctlpar\\pard ", "\\nowidctlpar\\pard ");
  const QDir dir(testsupport::sourcePath(QStringLiteral("data/demo/commentaries")));
  const QStringList files = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray body = file.readAll();
    QByteArray expected = head + ' ' + body + "}}}";
    expected.replace("\\fs24", "\\fs18").replace("\\fs28", "\\fs22");
    expected += QByteArray("}}}") + '\0';
    EXPECT_EQ(commentaryBytes(assembleCommentary(QString::fromLatin1(header), QString::fromLatin1(body))), expected);
  }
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
  EXPECT_EQ(commentaryBytes(QStringLiteral("{\\rtf1 1850 \u00b0C \u2013 \u20ac \u4e00}")),
            QByteArray("{\\rtf1 1850 \xb0" "C \x96 \x80 ?}}}}") + '\0');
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
