/*
 * Checks the RTF reader against files written by several word processors, and against small
 * snippets for character formats, escapes, code pages, skipped groups, tables, page geometry,
 * paragraph marks and damaged input. Most tests read a string through the read helper and compare
 * the raw text, the paragraphs or the formats found at a piece of text. The last tests read each
 * text in small parts with RtfReading and require the same document that readRtf builds at once.
 */
#include "RichTextTesting.h"

#include "platform/richtext/LayoutUnits.h"
#include "platform/richtext/LinkFields.h"
#include "platform/richtext/RtfReader.h"
#include "platform/vb/Trap.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <functional>
#include <gtest/gtest.h>

using namespace richtext;
using namespace richtext::testing;

namespace {

// \line reads as U+2028, which stays inside one paragraph of paragraphs().
const QString kLineBreak{QChar(QChar::LineSeparator)};

// The header the database supplies when it holds none.
const QByteArray kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033";

} // namespace

TEST(RtfReader, ReadsWhatWordPadWrites) {
  const auto doc = read(fixture(QStringLiteral("wordpad.rtf")));
  EXPECT_EQ(paragraphs(*doc),
            QStringList({QStringLiteral("The Fe-C system: bold, italic, underlined and struck words."),
                         QStringLiteral("Centred red heading"),
                         QStringLiteral("Right: H2O and x2, caf\u00e9 \u20ac 5"),
                         QStringLiteral("\tTabbed\ttext") + kLineBreak + QStringLiteral("second line")}));

  // formatOf checks only the first character of the match, here the "T".
  const QTextCharFormat plain = formatOf(*doc, QStringLiteral("The Fe"));
  EXPECT_EQ(familyOf(plain), QStringLiteral("Calibri"));
  EXPECT_EQ(plain.fontPointSize(), 11);
  EXPECT_EQ(plain.fontWeight(), QFont::Normal);
  EXPECT_EQ(formatOf(*doc, QStringLiteral("bold")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(formatOf(*doc, QStringLiteral("italic")).fontItalic());
  EXPECT_TRUE(formatOf(*doc, QStringLiteral("underlined")).fontUnderline());
  // This checks the space after "underlined", so the underline must stop at the end of the word.
  EXPECT_FALSE(formatOf(*doc, QStringLiteral(" and")).fontUnderline());
  EXPECT_TRUE(formatOf(*doc, QStringLiteral("struck")).fontStrikeOut());

  const QTextCharFormat heading = formatOf(*doc, QStringLiteral("Centred"));
  EXPECT_EQ(familyOf(heading), QStringLiteral("Arial"));
  EXPECT_EQ(heading.fontPointSize(), 14);
  EXPECT_EQ(formatOf(*doc, QStringLiteral("red heading")).foreground().color(), QColor(255, 0, 0));
  // "red heading" checks the "r" and " heading" checks the space after "red". The red covers that
  // word only, and NoBrush means no colour is set.
  EXPECT_EQ(formatOf(*doc, QStringLiteral(" heading")).foreground().style(), Qt::NoBrush);
  // The mask drops any vertical alignment bits that the format may carry.
  EXPECT_EQ(paragraphOf(*doc, QStringLiteral("Centred")).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(paragraphOf(*doc, QStringLiteral("Centred")).bottomMargin(), twipsToLayout(200));

  const QTextBlockFormat right = paragraphOf(*doc, QStringLiteral("Right"));
  EXPECT_EQ(right.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(right.leftMargin(), twipsToLayout(720));
  EXPECT_EQ(right.rightMargin(), twipsToLayout(360));
  // A negative first-line indent is a hanging indent against the 720-twip left margin.
  EXPECT_EQ(right.textIndent(), twipsToLayout(-360));
  EXPECT_EQ(right.lineHeightType(), QTextBlockFormat::ProportionalHeight);
  // The line height is proportional, in percent: 115 means 1.15 times the normal line.
  EXPECT_DOUBLE_EQ(right.lineHeight(), 115);
  EXPECT_EQ(familyOf(formatOf(*doc, QStringLiteral("Right"))), QStringLiteral("Times New Roman"));
  // "2O" finds the 2 of H2O and "2," the 2 of x2. "O and" checks that the O after the subscript is
  // normal again.
  EXPECT_EQ(formatOf(*doc, QStringLiteral("2O")).verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(formatOf(*doc, QStringLiteral("2,")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(formatOf(*doc, QStringLiteral("O and")).verticalAlignment(), QTextCharFormat::AlignNormal);
  EXPECT_EQ(paragraphOf(*doc, QStringLiteral("Tabbed")).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
}

TEST(RtfReader, ReadsWhatWordWrites) {
  PageGeometry page;
  const auto doc = read(fixture(QStringLiteral("word.rtf")), &page);
  // The header, the footnote, the picture and the document information are
  // not part of the text; list bullets and table rows are.
  EXPECT_EQ(paragraphs(*doc),
            QStringList({QStringLiteral("Al\u2013Cu phase diagram"),
                         QStringLiteral("The \u03b1-phase and the \u03b8-phase (Al2Cu) meet at 548\u00b0C; see the "
                                        "web page."),
                         QStringLiteral("\u2022\tFirst point"), QStringLiteral("\u2022\tSecond point"), QString(),
                         QStringLiteral("Phase\tTemperature"), QStringLiteral("Liquid\t660\u00b0C"),
                         QStringLiteral("Green closing line.")}));
  // The fields run width, height, left, top, right, bottom, as the page-size test shows. Word's
  // page here is 11906 by 16838, with 1417 on three sides and 1134 at the bottom.
  EXPECT_EQ(page, (PageGeometry{11906, 16838, 1417, 1417, 1417, 1134}));

  const QTextCharFormat title = formatOf(*doc, QStringLiteral("Al"));
  EXPECT_EQ(familyOf(title), QStringLiteral("Arial"));
  EXPECT_EQ(title.fontWeight(), QFont::Bold);
  EXPECT_EQ(title.fontPointSize(), 14);
  EXPECT_EQ(paragraphOf(*doc, QStringLiteral("Al")).topMargin(), twipsToLayout(240));
  EXPECT_EQ(familyOf(formatOf(*doc, QStringLiteral("The"))), QStringLiteral("Times New Roman"));
  EXPECT_EQ(formatOf(*doc, QStringLiteral("2Cu")).verticalAlignment(), QTextCharFormat::AlignSubScript);

  const QTextCharFormat link = formatOf(*doc, QStringLiteral("web page"));
  EXPECT_EQ(link.anchorHref(), QStringLiteral("http://www.example.org/alcu.html"));
  EXPECT_TRUE(link.fontUnderline());
  EXPECT_EQ(link.foreground().color(), QColor(0, 0, 255));
  // The field covers its whole shown result, "the web page". start and end are offsets into
  // toPlainText, with end past the last character.
  const QList<LinkField> links = linkFields(*doc);
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(doc->toPlainText().mid(links[0].start, links[0].end - links[0].start), QStringLiteral("the web page"));

  // A list item hangs its bullet at -360 and has a tab stop at the 720 margin, so the text after
  // the bullet's tab lines up.
  const QTextBlockFormat item = paragraphOf(*doc, QStringLiteral("First point"));
  EXPECT_EQ(item.leftMargin(), twipsToLayout(720));
  EXPECT_EQ(item.textIndent(), twipsToLayout(-360));
  ASSERT_EQ(item.tabPositions().size(), 1);
  EXPECT_EQ(item.tabPositions()[0].position, twipsToLayout(720));
  // The "P" of the table's header row is bold.
  EXPECT_EQ(formatOf(*doc, QStringLiteral("Phase\t")).fontWeight(), QFont::Bold);
  EXPECT_EQ(formatOf(*doc, QStringLiteral("Green")).foreground().color(), QColor(0, 128, 0));
}

TEST(RtfReader, ReadsWhatLibreOfficeWrites) {
  PageGeometry page;
  const auto doc = read(fixture(QStringLiteral("libreoffice.rtf")), &page);
  EXPECT_EQ(paragraphs(*doc),
            QStringList({QStringLiteral("Cu\u2013Ni: complete solubility"),
                         QStringLiteral("Copper and nickel form a continuous solid solution \u03b1 below the solidus; "
                                        "the liquidus meets Ni at 1455 \u00b0C. Bold and dark red text. Chinese: "
                                        "\u4e2d\u6587."),
                         QStringLiteral("Second page, right aligned, Small Caps and raised.")}));
  // LibreOffice's page here has 1134 on all four sides.
  EXPECT_EQ(page, (PageGeometry{11906, 16838, 1134, 1134, 1134, 1134}));
  EXPECT_EQ(familyOf(formatOf(*doc, QStringLiteral("Cu"))), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(familyOf(formatOf(*doc, QStringLiteral("Copper"))), QStringLiteral("Liberation Serif"));
  EXPECT_TRUE(formatOf(*doc, QStringLiteral("\u03b1")).fontItalic());
  EXPECT_EQ(formatOf(*doc, QStringLiteral("dark")).foreground().color(), QColor(128, 0, 0));
  EXPECT_EQ(formatOf(*doc, QStringLiteral("Small")).fontCapitalization(), QFont::SmallCaps);
  // Raised text has a positive baseline offset and its own size of 9 points.
  EXPECT_GT(formatOf(*doc, QStringLiteral("raised")).baselineOffset(), 0);
  EXPECT_EQ(formatOf(*doc, QStringLiteral("raised")).fontPointSize(), 9);
  const QTextBlockFormat second = paragraphOf(*doc, QStringLiteral("Second page"));
  // The break policy is a set of flags, so only the always-before bit is tested.
  EXPECT_TRUE(second.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_EQ(second.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(RtfReader, ReadsHyperlinkFieldsAsLinks) {
  const auto doc = read(fixture(QStringLiteral("disclaimer.rtf")));
  const QList<LinkField> fields = linkFields(*doc);
  // The fields are numbered 1 to 3 in the order they occur in the text, and each keeps its target.
  // This holds for a mail address, a web address and an anchor within the document alike.
  ASSERT_EQ(fields.size(), 3);
  const QString text = doc->toPlainText();
  const QStringList targets = {QStringLiteral("mailto:info@example.org"), QStringLiteral("http://www.example.org/"),
                               QStringLiteral("#terms")};
  const QStringList shown = {QStringLiteral("info@example.org"), QStringLiteral("our web site"),
                             QStringLiteral("the terms below")};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fields[i].id, i + 1);
    EXPECT_EQ(fields[i].target, targets[i]);
    EXPECT_EQ(text.mid(fields[i].start, fields[i].end - fields[i].start), shown[i]);
  }
  // The link keeps the colour its RTF gives it, dark red, rather than a link colour.
  EXPECT_EQ(formatOf(*doc, QStringLiteral("our web")).foreground().color(), QColor(128, 0, 0));
  // A field that is no link shows its result as plain text.
  EXPECT_TRUE(text.endsWith(QStringLiteral("on page 1.")));
  EXPECT_FALSE(formatOf(*doc, QStringLiteral("1.")).isAnchor());
}

// Commentaries are stored without the RTF header; the commentary window puts
// the header in front and closing braces (and a NUL) behind.
TEST(RtfReader, ReadsCommentaryBodiesBehindTheHeader) {
  struct Case {
    const char* body;
    QByteArray tail;
  };
  // Each body is read with three braces and a NUL behind it, with three braces only, and with
  // nothing, so the reader must accept all three endings.
  for (const Case& c : {Case{"commentary-body-fonttbl.rtf", QByteArray("}}}", 3) + '\0'},
                        Case{"commentary-body-fonttbl.rtf", "}}}"}, Case{"commentary-body-fonttbl.rtf", ""},
                        Case{"commentary-body-plain.rtf", QByteArray("}}}", 3) + '\0'},
                        Case{"commentary-body-plain.rtf", ""}}) {
    // The trace names the body and the length of its tail, for example "commentary-body-plain.rtf
    // + 4 bytes".
    SCOPED_TRACE((c.body + QByteArray(" + ") + QByteArray::number(c.tail.size()) + " bytes").constData());
    // The space ends the header's last control word, so the body's first byte is not read as part
    // of it.
    QByteArray text = kHeader + ' ' + fixture(QString::fromLatin1(c.body)) + c.tail;
    // \fs counts half-points, so 24 becomes 18 (9 points) and 28 becomes 22 (11 points). The sizes
    // expected below follow from this.
    text.replace("\\fs24", "\\fs18").replace("\\fs28", "\\fs22");
    const auto doc = read(text);
    if (QByteArray(c.body) == "commentary-body-fonttbl.rtf") {
      EXPECT_EQ(paragraphs(*doc),
                QStringList({QStringLiteral("Ag-Au (Silver-Gold)"),
                             QStringLiteral("The system shows complete miscibility in the liquid and in the solid. "
                                            "The solidus and liquidus lie within 6 K"),
                             QStringLiteral("of each other [1983Oka]. Melting points: Ag 961.93 \u00b0C, Au 1064.43 "
                                            "\u00b0C.")}));
      const QTextCharFormat title = formatOf(*doc, QStringLiteral("Ag-Au"));
      EXPECT_EQ(familyOf(title), QStringLiteral("Arial"));
      EXPECT_EQ(title.fontPointSize(), 11);
      EXPECT_EQ(title.fontWeight(), QFont::Bold);
      EXPECT_EQ(familyOf(formatOf(*doc, QStringLiteral("The system"))), QStringLiteral("Times New Roman"));
      // A body text at \fs18 reads as 9 points.
      EXPECT_EQ(formatOf(*doc, QStringLiteral("The system")).fontPointSize(), 9);
      EXPECT_TRUE(formatOf(*doc, QStringLiteral("1983Oka")).fontItalic());
    } else {
      EXPECT_EQ(paragraphs(*doc),
                QStringList({QStringLiteral("Cu-Zn (Copper-Zinc)"),
                             QStringLiteral("Phases: \u00b5, \u03b2, \u03b3 and \u03b5 brass; ordered \u03b2' below "
                                            "454 \u00b0C.")}));
      // No font table: the text takes the control's font, at the size given.
      EXPECT_EQ(familyOf(formatOf(*doc, QStringLiteral("Cu-Zn"))), QString());
      EXPECT_EQ(formatOf(*doc, QStringLiteral("Cu-Zn")).fontPointSize(), 9);
      EXPECT_EQ(formatOf(*doc, QStringLiteral("Phases")).fontWeight(), QFont::Bold);
    }
  }
}

TEST(RtfReader, ReadsCharacterFormatting) {
  using Check = std::function<bool(const QTextCharFormat&)>;
  struct Case {
    const char* rtf; // the run "x" is checked
    Check check;
  };
  // \plain resets to the default, 12 points. A group's end restores the bold from before it. \fs15
  // is 7.5 points. At \fs20, \dn4 lowers the text by 2 of its 10 points, a baseline offset of -20
  // percent.
  const Case cases[] = {
      {"\\b x", [](auto& f) { return f.fontWeight() == QFont::Bold; }},
      {"\\b\\b0 x", [](auto& f) { return f.fontWeight() == QFont::Normal; }},
      {"\\b\\plain x", [](auto& f) { return f.fontWeight() == QFont::Normal && f.fontPointSize() == 12; }},
      {"{\\b a}x", [](auto& f) { return f.fontWeight() == QFont::Normal; }},
      {"\\i x", [](auto& f) { return f.fontItalic(); }},
      {"\\uldb x", [](auto& f) { return f.fontUnderline(); }},
      {"\\ul\\ul0 x", [](auto& f) { return !f.fontUnderline(); }},
      {"\\striked1 x", [](auto& f) { return f.fontStrikeOut(); }},
      {"\\caps x", [](auto& f) { return f.fontCapitalization() == QFont::AllUppercase; }},
      {"\\fs15 x", [](auto& f) { return f.fontPointSize() == 7.5; }},
      {"\\super x", [](auto& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
      {"\\sub\\nosupersub x", [](auto& f) { return f.verticalAlignment() == QTextCharFormat::AlignNormal; }},
      {"\\fs20\\dn4 x", [](auto& f) { return f.baselineOffset() == -20; }},
      {"\\cf2 x", [](auto& f) { return f.foreground().color() == QColor(0, 0, 255); }},
      {"\\cf9 x", [](auto& f) { return f.foreground().style() == Qt::NoBrush; }},
      {"\\f1 x", [](auto& f) { return f.fontFamilies().toStringList() == QStringList{"Courier New"}; }},
      {"\\f7 x", [](auto& f) { return f.fontFamilies().toStringList() == QStringList{"Arial"}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    // Colour 0 is the empty entry, 1 is red and 2 is blue, so \cf2 is blue and \cf9 lies past the
    // table and sets no colour. \f7 is not in the font table and falls back to \deff0, Arial.
    const QByteArray rtf = QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fmodern Courier New;}}"
                                      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}") +
                           c.rtf + "}";
    const auto doc = read(rtf);
    // The run x must end the text, so formatOf finds this x and no other.
    EXPECT_TRUE(doc->toPlainText().endsWith(QLatin1Char('x')));
    EXPECT_TRUE(c.check(formatOf(*doc, QStringLiteral("x"))));
  }
}

TEST(RtfReader, ReadsCharactersInEveryEscape) {
  struct Case {
    const char* rtf;
    QString text;
  };
  const Case cases[] = {
      {"\\'80\\'e9\\'9f", QStringLiteral("\u20ac\u00e9\u0178")},
      {"\\u8364?", QStringLiteral("\u20ac")},
      {"\\u8364\\'80", QStringLiteral("\u20ac")},       // the fallback is skipped
      {"\\uc2\\u8364 xyz", QStringLiteral("\u20acz")},  // two fallback characters
      {"\\uc0\\u8364 x", QStringLiteral("\u20acx")},
      {"{\\uc3\\u8364}abc", QStringLiteral("\u20acabc")}, // the group's end ends the fallback
      {"\\u-10179?\\u-8704?", QStringLiteral("\U0001F600")},
      {"\\uc0\\u-10179 x", QStringLiteral("\ufffdx")},   // half a surrogate pair
      {"\\u64257?", QStringLiteral("\ufb01")},
      {"{\\f1\\'b9}", QStringLiteral("\u0105")},        // the font's character set (Central European)
      {"{\\f2 a}b{\\f2\\'b0}", QStringLiteral("\u03b1b\u00b0")}, // a symbol face's pictures: Greek alpha, degree
      {"\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
       QStringLiteral("\u2014\u2013\u2022\u2018\u2019\u201c\u201d")},
      {"a\\~b\\-c\\_d", QStringLiteral("a\u00a0b\u00adc\u2011d")},
      {"\\\\\\{\\}", QStringLiteral("\\{}")},
      {"a\\tab b\\line c", QStringLiteral("a\tb\u2028c")},
      {"a\r\nb\nc", QStringLiteral("abc")},
      {"\\unknownword12 visible", QStringLiteral("visible")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    // Escapes read by code page 1252, except where \f1 (character set 238) or the symbol font \f2
    // is set.
    const auto doc =
        read(QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}"
                              "{\\f2\\fcharset2 Symbol;}}") +
             c.rtf + "}");
    // toRawText keeps U+00A0, U+2028 and U+2029 as stored, where toPlainText would turn them into
    // spaces or newlines.
    EXPECT_EQ(doc->toRawText(), c.text);
  }
}

// A run in the Symbol face reads as the Greek letters it shows, in a font
// that has them: the installed font named "Symbol" is symbol-encoded and
// would show nothing for them.
TEST(RtfReader, SymbolFaceRunsShowTheirLetters) {
  const auto doc = read("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f2\\fcharset2 Symbol;}}"
                        "\\f0 {\\f2 d}-ferrite and {\\f2 a}}");
  EXPECT_EQ(doc->toRawText(), QStringLiteral("\u03b4-ferrite and \u03b1"));
  // The first fragment of the first block is the delta run.
  const QTextCharFormat delta = doc->begin().begin().fragment().charFormat();
  const QFontMetricsF metrics(delta.font());
  // inFont checks the font that the format resolves to. On failure, the message lists the families
  // the run asked for.
  EXPECT_TRUE(metrics.inFont(QChar(0x03b4))) << delta.fontFamilies().toStringList().join(',').toStdString();
}

// Texts of the multi-byte code pages, by the document's page or a font's
// character set; a trail byte may come as text or as an escaped symbol. A
// page this build cannot decode is read as 1252 and logged once.
TEST(RtfReader, ReadsMultiByteCodePages) {
  struct Case {
    const char* head;
    const char* body;
    QString text;
  };
  const Case cases[] = {
      {"\\ansicpg932 ", "\\'82\\'a0\\'88\\'9f", QStringLiteral("\u3042\u4e9c")}, // Shift-JIS hiragana a, kanji a
      {"\\ansicpg932 ", "\\'83A \\'95\\\\", QStringLiteral("\u30a2 \u8868")},     // trail bytes A and backslash
      {"\\ansicpg936 ", "\\'d6\\'d0\\'ce\\'c4", QStringLiteral("\u4e2d\u6587")},
      {"\\ansicpg949 ", "\\'c7\\'d1 x", QStringLiteral("\ud55c x")},
      {"\\ansicpg950 ", "\\'a4\\'a4", QStringLiteral("\u4e2d")},
      {"\\ansicpg1252{\\fonttbl{\\f1\\fcharset128 MS Mincho;}}", "a{\\f1\\'82\\'a0}\\'e9",
       QStringLiteral("a\u3042\u00e9")},
      {"\\ansicpg932 ", "\\'82\\par x", QStringLiteral("\ufffd") + QChar(QChar::ParagraphSeparator) + "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // The head goes right after \ansi, so \ansicpgN or the font table comes before the body.
    EXPECT_EQ(read(QByteArray("{\\rtf1\\ansi") + c.head + c.body + "}")->toRawText(), c.text);
  }

  QStringList logged;
  // The lambda reaches the list through a static, so it captures nothing.
  static QStringList* log = nullptr;
  log = &logged;
  vb::setErrorLogWriter([](const QString& entry) { *log << entry; });
  const auto johab = read("{\\rtf1\\ansi\\ansicpg1361 \\'e9 \\'e9\\'80}");
  // The writer is reset before the local list goes out of scope, so later log entries do not reach
  // it.
  vb::setErrorLogWriter(nullptr);
  // Code page 1361 is read as 1252, so the three escapes give two é and a €.
  EXPECT_EQ(johab->toRawText(), QStringLiteral("\u00e9 \u00e9\u20ac"));
  // Three undecodable bytes give only one entry.
  ASSERT_EQ(logged.size(), 1);
  EXPECT_TRUE(logged[0].contains(QStringLiteral("code page 1361"))) << logged[0].toStdString();
}

TEST(RtfReader, SkipsWhatIsNotShown) {
  const auto doc = read(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Title}{\\author A}}"
      "{\\*\\generator Tool;}{\\*\\unknown {nested} text}{\\pict\\pngblip 89504e47}{\\header Header}"
      "{\\footer Footer}{\\*\\bkmkstart mark}a{\\*\\bkmkend mark}{\\footnote Note}b\\v hidden\\v0 c"
      "{\\object{\\*\\objdata 0102}{\\result {\\pict 00}}}d}");
  // Only a, b, c and d remain. The font table, style sheet, document information, pictures,
  // headers, footers, bookmarks and footnote are dropped, as are the \v hidden text and the object
  // with its result.
  EXPECT_EQ(doc->toPlainText(), QStringLiteral("abcd"));
}

TEST(RtfReader, ReadsTableRowsAsTabbedLines) {
  const auto doc = read(
      "{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell b\\par c\\cell d\\cell\\row"
      "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl\\cell e\\cell\\cell\\row\\pard after\\par}");
  // Cells are joined by tabs and each row is one paragraph. A \par inside a cell becomes a line
  // break, so row one is "a\tb", a break, then "c\td". Row two has empty, e and empty cells,
  // giving "\te": tabs go only between cells.
  EXPECT_EQ(paragraphs(*doc), QStringList({QStringLiteral("a\tb") + kLineBreak + QStringLiteral("c\td"),
                                           QStringLiteral("\te"), QStringLiteral("after")}));
}

TEST(RtfReader, ReadsPageSizeAndMargins) {
  struct Case {
    const char* rtf;
    PageGeometry page;
  };
  const Case cases[] = {
      {"", kRtfDefaultPage},
      {"\\paperw16838\\paperh11906\\margl720\\margr720\\margt360\\margb360", {16838, 11906, 720, 360, 720, 360}},
      {"\\paperw0\\paperh99999999\\margl-5", kRtfDefaultPage}, // out of range: not taken
      {"\\pgwsxn10000\\marglsxn0", {10000, 15840, 0, 1440, 1800, 1440}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    PageGeometry page;
    // The text after the control words gives the document a body.
    read(QByteArray("{\\rtf1\\ansi") + c.rtf + " text}", &page);
    EXPECT_EQ(page, c.page);
  }
}

TEST(RtfReader, SkipsTheLastParagraphMarkAndKeepsEmptyParagraphs) {
  // The \par before the closing brace adds no empty paragraph. A second one does, and a leading
  // one gives an empty first paragraph.
  EXPECT_EQ(paragraphs(*read("{\\rtf1 a\\par}")), QStringList({"a"}));
  EXPECT_EQ(paragraphs(*read("{\\rtf1 a\\par\\par}")), QStringList({"a", ""}));
  EXPECT_EQ(paragraphs(*read("{\\rtf1 \\par a}")), QStringList({"", "a"}));
  // An empty paragraph keeps the size of its paragraph mark.
  const auto doc = read("{\\rtf1 a\\par\\fs40\\par b\\par}");
  // \fs40 is 20 points. Block 1 is the empty paragraph, and its block char format carries the size
  // of its mark.
  EXPECT_EQ(doc->findBlockByNumber(1).charFormat().fontPointSize(), 20);
}

// Whatever the bytes, the reader returns with what it could read.
TEST(RtfReader, SurvivesDamagedInput) {
  QByteArray deep = "{\\rtf1 before ";
  // The groups are 100000 deep. The expected "before  after" keeps both spaces around the groups,
  // and "deep" is not between them.
  deep += QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + " after}";
  QByteArray table = "{\\rtf1\\ansi ";
  // There are 3000 rows of 20 cells, 60000 cells in all.
  for (int row = 0; row < 3000; ++row) {
    table += "\\trowd\\cellx100\\pard\\intbl ";
    for (int cell = 0; cell < 20; ++cell) table += "c" + QByteArray::number(cell) + "\\cell ";
    table += "\\row ";
  }
  table += "end}";
  QByteArray noise;
  // The seed is fixed, so the noise is the same on every run.
  unsigned state = 12345;
  for (int i = 0; i < 200000; ++i) {
    state = state * 1103515245u + 12345u;
    // The index is taken mod 19, the length of the literal without its terminating NUL, so every
    // character comes from the listed set and none is a NUL.
    noise += char("{}\\'ubinpar0123 x*-"[(state >> 16) % 19]);
  }

  struct Case {
    const char* name;
    QByteArray rtf;
    QString expected; // part of the text read
  };
  // An empty expected text matches any result, so those cases only require the reader to return.
  // In the "\bin with braces" case, \bin3 takes the three bytes after the space, "}}}", as data.
  // The next brace then closes the picture group, and b is read as text, giving "ab".
  const Case cases[] = {
      {"missing closing braces", "{\\rtf1 {\\b bold {\\i text", QStringLiteral("bold text")},
      {"extra closing braces", "{\\rtf1 a}}}}} b", QStringLiteral("a b")},
      {"trailing NUL", QByteArray("{\\rtf1 text}\0", 13), QStringLiteral("text")},
      {"NUL inside", QByteArray("{\\rtf1 te\0xt}", 13), QStringLiteral("text")},
      {"nesting 100000 deep", deep, QStringLiteral("before  after")},
      {"open groups only", QByteArray(200000, '{') + "x", QString()},
      {"\\bin past the end", "{\\rtf1 a\\bin999999999 xyz", QStringLiteral("a")},
      {"\\bin with braces", "{\\rtf1 a{\\pict\\bin3 }}}}b}", QStringLiteral("ab")},
      {"negative \\bin", "{\\rtf1 a\\bin-5 b}", QStringLiteral("ab")},
      {"truncated hex", "{\\rtf1 a\\'4", QStringLiteral("a")},
      {"truncated control word", "{\\rtf1 a\\", QStringLiteral("a")},
      {"huge numbers", "{\\rtf1 \\fs99999999999\\li-99999999999\\sl2147483647 x{\\uc99999999\\u99999999 z}y}",
       QStringLiteral("xy")},
      {"hyperlink without result", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}} a}", QStringLiteral("a")},
      {"result without field", "{\\rtf1 {\\fldrslt a}}", QStringLiteral("a")},
      {"unterminated font table", "{\\rtf1{\\fonttbl{\\f0 Arial", QString()},
      {"enormous table", table, QStringLiteral("c0\tc1\tc2")},
      {"not RTF at all", "plain text", QStringLiteral("plain text")},
      {"noise", noise, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto doc = read(c.rtf);
    // Computing the size forces a layout, so the document that a damaged input yields must lay out
    // as well.
    doc->documentLayout()->documentSize(); // and it lays out
    // left(200) keeps the failure message short for large inputs.
    EXPECT_TRUE(doc->toPlainText().contains(c.expected)) << qPrintable(doc->toPlainText().left(200));
  }
}

// A long text is read a part at a time; parts end between any two tokens,
// so a run of text, a two-byte character, a \\u with its fallback or a
// field may be cut anywhere. Read a token or so at a time, every fixture
// reads as at once.
TEST(RtfReader, ReadsTheSameInPartsAsAtOnce) {
  const QStringList names = {"wordpad.rtf", "word.rtf", "libreoffice.rtf", "disclaimer.rtf",
                             "commentary-body-fonttbl.rtf", "damaged/broken-escapes.rtf",
                             "damaged/unbalanced.rtf", "damaged/bin-past-end.rtf"};
  QList<QByteArray> texts;
  for (const QString& name : names) texts << fixture(name);
  texts << "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0{\\uc2\\u8364\\'80\\'81 x}{\\field{\\*\\fldinst HYPERLINK "
           "\"http://example.org/\"}{\\fldrslt {\\b li}nk}}\\page\\pard\\sb120 end}";
  for (const QByteArray& rtf : texts) {
    SCOPED_TRACE(rtf.left(60).toStdString());
    QTextDocument atOnce, inParts;
    const PageGeometry page = readRtf(rtf, atOnce);
    RtfReading reading(rtf, inParts);
    int parts = 1;
    // readOn is called until it returns false, and the loop counts the parts it took.
    for (; reading.readOn(1); ++parts) {
    }
    // More than one part shows that the text was in fact read in parts.
    EXPECT_GT(parts, 1);
    // Comparing the HTML covers the formats as well as the text.
    EXPECT_EQ(inParts.toHtml(), atOnce.toHtml());
    EXPECT_EQ(linkFields(inParts).size(), linkFields(atOnce).size());
    EXPECT_TRUE(reading.page() == page);
  }
}

// A reading in parts reads the text it was given, though the caller's bytes
// that it was given without a copy (QByteArray::fromRawData) change or go
// once the first part is read.
TEST(RtfReader, ReadsInPartsTheTextGivenThoughTheCallersBytesChange) {
  QByteArray bytes = kHeader + " First words.\\par Last words.}";
  QTextDocument doc;
  // fromRawData wraps bytes without copying them, so the reading's input still points into bytes.
  RtfReading reading(QByteArray::fromRawData(bytes.constData(), bytes.size()), doc);
  // The first part is read while the bytes are still intact.
  reading.readOn(1);
  // Every byte the reading was given is overwritten before the rest is read.
  bytes.fill('x');
  while (reading.readOn(1)) {
  }
  // The text expected is the original one, so after its first part the reading no longer depends
  // on the caller's bytes.
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("First words.\nLast words."));
}
