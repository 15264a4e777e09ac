/*
 * Round-trip tests for writeRtf. Each fixture is read into a QTextDocument, written as RTF and
 * read back. The result is compared by raw text, by a per-character format listing, by page
 * geometry and by link-field count. Writing the re-read document must give the same bytes again.
 * Other tests check the escapes of single characters, the header and page control words, and that
 * the external unrtf tool reads the output and its link fields.
 */
#include "RichTextTesting.h"

#include "platform/richtext/LinkFields.h"
#include "platform/richtext/RtfWriter.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace richtext;
using namespace richtext::testing;

namespace {

// What a reader of the document sees of a character's format.
QString describe(const QTextDocument& doc, const QTextCharFormat& f) {
  // Only the first listed family counts. An unset family or point size falls back to the
  // document's default font, so an unset value and one set to the default describe alike.
  const QStringList families = f.fontFamilies().toStringList();
  return QStringLiteral("%1 %2pt w%3 i%4 u%5 s%6 c%7 v%8 r%9 %10 %11")
      .arg(families.isEmpty() ? doc.defaultFont().family() : families.first())
      .arg(f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF())
      .arg(f.fontWeight() >= QFont::DemiBold)
      .arg(f.fontItalic())
      .arg(f.fontUnderline())
      .arg(f.fontStrikeOut())
      .arg(f.fontCapitalization())
      .arg(f.verticalAlignment())
      .arg(qRound(f.baselineOffset()))
      .arg(f.foreground().style() == Qt::NoBrush ? QStringLiteral("auto") : f.foreground().color().name())
      .arg(f.anchorHref());
}

// Alignment is masked to its horizontal bits. Tab stops print as position/type pairs in their
// stored order, so an added, lost or reordered stop changes the string.
QString describe(const QTextBlockFormat& f) {
  QStringList tabs;
  for (const QTextOption::Tab& t : f.tabPositions()) tabs << QStringLiteral("%1/%2").arg(t.position).arg(t.type);
  return QStringLiteral("a%1 l%2 r%3 i%4 t%5 b%6 h%7/%8 p%9 [%10]")
      .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
      .arg(f.leftMargin())
      .arg(f.rightMargin())
      .arg(f.textIndent())
      .arg(f.topMargin())
      .arg(f.bottomMargin())
      .arg(f.lineHeightType())
      .arg(f.lineHeight())
      .arg(int(f.pageBreakPolicy()))
      .arg(tabs.join(QLatin1Char(' ')));
}

// Every paragraph's format and every character's format, line by line.
QStringList layoutOf(const QTextDocument& doc) {
  QStringList lines;
  // Each block gives one line for its paragraph format and then one line per character. A
  // paragraph "ab" thus gives three lines, and a gtest diff points at the exact character whose
  // format differs.
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    lines << describe(block.blockFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it)
      for (const QChar c : it.fragment().text()) lines << QString(c) + QLatin1Char(' ') + describe(doc, it.fragment().charFormat());
  }
  return lines;
}

} // namespace

TEST(RtfWriter, WritesWhatTheReaderReadsBack) {
  for (const char* name : {"wordpad.rtf", "word.rtf", "libreoffice.rtf", "disclaimer.rtf"}) {
    SCOPED_TRACE(name);
    PageGeometry page;
    // read also fills page from the page control words it finds in the fixture.
    const auto original = read(fixture(QString::fromLatin1(name)), &page);
    const QByteArray rtf = writeRtf(*original, page);
    PageGeometry pageAgain;
    const auto again = read(rtf, &pageAgain);
    EXPECT_EQ(again->toRawText(), original->toRawText());
    EXPECT_EQ(layoutOf(*again), layoutOf(*original));
    EXPECT_EQ(pageAgain, page);
    EXPECT_EQ(linkFields(*again).size(), linkFields(*original).size());
    // The second write must be byte-identical to the first, so the writer's output does not drift
    // over repeated round trips.
    EXPECT_EQ(writeRtf(*again, page), rtf);
  }
}

TEST(RtfWriter, WritesEveryCharacter) {
  QTextDocument doc;
  // The text mixes characters the writer treats differently: RTF's own backslash and braces,
  // code-page-1252 letters, characters outside that code page, a CJK character, a non-BMP emoji, a
  // no-break space, a soft hyphen, a non-breaking hyphen, a tab and a QChar::LineSeparator.
  const QString text = QStringLiteral("ASCII \\{} caf\u00e9 \u20ac \u03b1\u03b2 \u4e2d \U0001F600 a\u00a0b\u00adc\u2011d\te") +
                       QChar(QChar::LineSeparator) + QStringLiteral("f");
  QTextCursor(&doc).insertText(text);
  const QByteArray rtf = writeRtf(doc, PageGeometry{});
  EXPECT_TRUE(rtf.contains("caf\\'e9 \\'80 \\u945?\\u946? \\u20013? \\u-10179?\\u-8704?")) << rtf.constData();
  // In the C string, "\\\\\\{\\}" is the RTF text \\\{\}: each of the three characters is escaped
  // with a backslash.
  EXPECT_TRUE(rtf.contains("ASCII \\\\\\{\\}"));
  EXPECT_EQ(read(rtf)->toRawText(), text);
}

TEST(RtfWriter, WritesPageAndEmptyDocument) {
  QTextDocument doc;
  // Values in twips: 12240 by 15840 is 8.5 by 11 inches, with 1.5-inch margins.
  const PageGeometry page{12240, 15840, 2160, 2160, 2160, 2160};
  const QByteArray rtf = writeRtf(doc, page);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
  EXPECT_TRUE(rtf.contains("\\paperw12240\\paperh15840\\margl2160\\margr2160\\margt2160\\margb2160"));
  PageGeometry read;
  // An empty document reads back as empty text, yet its page still round-trips.
  EXPECT_EQ(richtext::testing::read(rtf, &read)->toRawText(), QString());
  EXPECT_EQ(read, page);
}

// unrtf, which we did not write, reads our text and its formatting.
TEST(RtfWriter, IsReadByUnrtf) {
  PageGeometry page;
  const auto doc = read(fixture(QStringLiteral("wordpad.rtf")), &page);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.rtf"));
  // unrtf reads a file, so the bytes go to a temporary directory that is removed when dir goes out
  // of scope.
  testsupport::writeFile(path, writeRtf(*doc, page));

  const QString html = run(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
  for (const char* expected :
       {"The Fe-C system: ", "<b>bold</b>", "<i>italic</i>", "<u>underlined</u>", "<s>struck</s>",
        "<font color=\"#ff0000\">red</font>", "<sub>2</sub>", "<sup>2</sup>", "caf&eacute;", "&euro;",
        "<font face=\"Calibri\">", "<font face=\"Arial\">", "<font face=\"Times New Roman\">", "<center>",
        "second line"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(html);
}

// Link fields keep their shown text in unrtf, a place in the document keeps
// its switch, and a web address with a blank stays one address.
TEST(RtfWriter, WritesLinkFieldsOtherReadersKeep) {
  PageGeometry page;
  const auto doc = read(fixture(QStringLiteral("disclaimer.rtf")), &page);
  QTextCursor end(doc.get());
  end.movePosition(QTextCursor::End);
  QTextCharFormat spaced;
  spaced.setAnchor(true);
  spaced.setAnchorHref(QStringLiteral("http://example.org/phase diagrams.html"));
  // The explicit empty format keeps the plain words from taking the format at the end of the
  // fixture, which could itself be a link.
  end.insertText(QStringLiteral(" See the spaced link."), QTextCharFormat());
  end.insertText(QStringLiteral("spaced link"), spaced);
  const QByteArray rtf = writeRtf(*doc, page);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("links.rtf"));
  testsupport::writeFile(path, rtf);

  const QString text = run(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
  for (const char* shown : {"info@example.org", "our web site", "the terms below", "spaced link"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << qPrintable(text);
  // Only each field's shown result may reach unrtf's plain text. The HYPERLINK instruction and its
  // addresses must not.
  EXPECT_FALSE(text.contains(QStringLiteral("HYPERLINK"))) << qPrintable(text);
  EXPECT_FALSE(text.contains(QStringLiteral("http://"))) << qPrintable(text);

  const QList<LinkField> fields = linkFields(*read(rtf));
  // Three fields come from the fixture and one from the appended link.
  ASSERT_EQ(fields.size(), 4);
  EXPECT_EQ(fields[2].target, QStringLiteral("#terms"));
  // The blank is written as %20, so the address stays one quoted token in the field instruction.
  EXPECT_EQ(fields[3].target, QStringLiteral("http://example.org/phase%20diagrams.html"));
  // "\\\\l" in C is the RTF text \\l: the instruction's \l switch with its backslash escaped.
  EXPECT_TRUE(rtf.contains("HYPERLINK \\\\l \"terms\""));
}
