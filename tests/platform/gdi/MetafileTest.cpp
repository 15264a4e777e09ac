/*
 * Checks metafiles written through the GDI-style API. Each test draws into a context from
 * CreateMetaFileA, closes it, deletes the handle, and reads the file back with wmftest::read so
 * its records can be examined by function number and parameter words. The tests cover the header
 * against the records, conversion to SVG, reuse of object-table slots, pen styles, font and text
 * records, refusal of values outside 16 bits, and the failure returns of the create, close and
 * delete calls.
 */
#include "SampleDrawing.h"
#include "support/WmfFile.h"

#include "platform/gdi/BitmapDC.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/WmfFormat.h"
#include "platform/vb/VbError.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace gdi;
using testsupport::errorOf;

namespace {

// Every metafile is written to the test support's application folder.
QString pathOf(const QString& name) { return testsupport::appFolder() + QLatin1Char('/') + name; }

// Draws with `body` into a new metafile and reads the file back.
template <class Body>
wmftest::File drawMetafile(const QString& name, Body&& body) {
  // EXPECT_NE does not stop the test, so body still runs on a zero handle if creation fails.
  const HDC dc = CreateMetaFileA(pathOf(name));
  EXPECT_NE(dc, 0);
  body(dc);
  const HMETAFILE mf = CloseMetaFile(dc);
  EXPECT_NE(mf, 0);
  // DeleteMetaFile releases only the handle; the file stays on disk for wmftest::read, as a later
  // test also checks.
  EXPECT_TRUE(DeleteMetaFile(mf));
  return wmftest::read(pathOf(name));
}

} // namespace

TEST(Metafile, HeaderFieldsMatchTheRecordsAndTheReaderDrawsThem) {
  const wmftest::File f = drawMetafile(QStringLiteral("sample.wmf"), [](HDC dc) { sample::draw(dc); });
  wmftest::expectHeaderMatchesRecords(f);
  // The window extent record holds the height before the width.
  const auto extent = f.withFunction(wmf::META_SETWINDOWEXT);
  ASSERT_EQ(extent.size(), 1);
  EXPECT_EQ(extent[0].word(0), sample::kHeight);
  EXPECT_EQ(extent[0].word(1), sample::kWidth);

  // toSvg returns an empty array when the converter cannot read the file.
  const QByteArray svg = wmftest::toSvg(pathOf(QStringLiteral("sample.wmf")));
  ASSERT_FALSE(svg.isEmpty()) << "wmf2svg could not read the metafile";
  // Each sample text is searched for in the SVG as Latin-1 bytes.
  for (const QString& text : sample::texts()) EXPECT_TRUE(svg.contains(text.toLatin1())) << text.toStdString();
  EXPECT_TRUE(svg.contains("stroke-dasharray:20")) << "the dashed pen";
  EXPECT_TRUE(svg.contains("matrix(0.000000 -1.000000 1.000000 0.000000")) << "text turned by 90 degrees";
  EXPECT_TRUE(svg.contains("<polygon")) << "the arrowhead";
  EXPECT_TRUE(svg.contains("<ellipse")) << "the dot";
}

TEST(Metafile, ObjectTableReusesTheSlotOfADeletedObject) {
  const wmftest::File f = drawMetafile(QStringLiteral("slots.wmf"), [](HDC dc) {
    const HPEN red = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    const HGDIOBJ stockPen = SelectObject(dc, red);       // red into slot 0
    SelectObject(dc, stockPen);                          // the stock pen into slot 1
    EXPECT_TRUE(DeleteObject(red));                      // slot 0 freed
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    const HGDIOBJ stockBrush = SelectObject(dc, blue);   // slot 0 again
    SelectObject(dc, stockBrush);                        // slot 2
    EXPECT_TRUE(DeleteObject(blue));
  });
  QList<QPair<int, int>> sequence; // function, first parameter for table records
  for (const auto& r : f.records)
    if (r.function == wmf::META_SELECTOBJECT || r.function == wmf::META_DELETEOBJECT) sequence.append({r.function, r.word(0)});
  const QList<QPair<int, int>> expected = {{wmf::META_SELECTOBJECT, 0}, {wmf::META_SELECTOBJECT, 1},
                                           {wmf::META_DELETEOBJECT, 0}, {wmf::META_SELECTOBJECT, 0},
                                           {wmf::META_SELECTOBJECT, 2}, {wmf::META_DELETEOBJECT, 0}};
  EXPECT_EQ(sequence, expected);
  // Slots 0, 1 and 2 were used, so the header's object count is three.
  EXPECT_EQ(f.objects, 3);
  const auto brushes = f.withFunction(wmf::META_CREATEBRUSHINDIRECT);
  // Two brush records: the blue brush, and the default brush selected back into slot 2.
  ASSERT_EQ(brushes.size(), 2);
  EXPECT_EQ(brushes[0].word(0), 0);                 // solid
  EXPECT_EQ(brushes[0].dword(1), RGB(0, 0, 255));
}

TEST(Metafile, PensKeepWidthColourCapsAndTheRhythmOfAUserStyle) {
  struct Case {
    QList<int32_t> pattern;
    int style;
  };
  // The style number depends on the pattern's rhythm, not its lengths: 3,1 and 2,1 both expect
  // 0x201.
  const QList<Case> cases = {
      {{3, 1}, 0x201}, {{2, 1}, 0x201}, {{1, 1}, 0x202}, {{3, 1, 1, 1, 3, 1, 1, 1}, 0x203}, {{3, 1, 1, 1, 1, 1}, 0x204},
  };
  const wmftest::File f = drawMetafile(QStringLiteral("pens.wmf"), [&](HDC dc) {
    const LOGBRUSH brush{BS_SOLID, RGB(0, 0, 255), 4};
    for (const Case& c : cases) {
      // These pens are never deleted. Each SelectObject replaces the previous pen, and each pen
      // still writes one create record.
      const HPEN pen = ExtCreatePen(PS_USERSTYLE | PS_ENDCAP_FLAT, 2, brush, uint32_t(c.pattern.size()), c.pattern.data());
      SelectObject(dc, pen);
    }
    // Two more pens end the list: a solid pen with flat ends and width 5, then a dotted pen from
    // CreatePen.
    SelectObject(dc, ExtCreatePen(PS_SOLID | PS_ENDCAP_FLAT, 5, brush, 0, nullptr));
    SelectObject(dc, CreatePen(PS_DOT, 1, RGB(0, 255, 0)));
  });
  const auto pens = f.withFunction(wmf::META_CREATEPENINDIRECT);
  // One pen record per case plus the two extra pens. The default pen is never selected back here,
  // so it adds no record.
  ASSERT_EQ(pens.size(), cases.size() + 2);
  for (int i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(pens[i].word(0), cases[i].style) << i;
    // Every user-styled pen keeps width 2 and its blue colour.
    EXPECT_EQ(pens[i].word(1), 2) << i;
    EXPECT_EQ(pens[i].dword(3), RGB(0, 0, 255)) << i;
  }
  EXPECT_EQ(pens[cases.size()].word(0), 0x200);
  EXPECT_EQ(pens[cases.size()].word(1), 5);
  EXPECT_EQ(pens[cases.size() + 1].word(0), 2);
  EXPECT_EQ(pens[cases.size() + 1].dword(3), RGB(0, 255, 0));
}

TEST(Metafile, FontAndTextRecordsKeepTheWindowsFaceEscapementAndBytes) {
  const wmftest::File f = drawMetafile(QStringLiteral("text.wmf"), [](HDC dc) {
    // The record keeps the arguments in order: height -110 in word 0, escapement 900 in word 2,
    // the fourth argument 700 in word 3. Underline and character set are read as single bytes.
    SelectObject(dc, CreateFontA(-110, 0, 900, 700, 0, 0, 1, 0, 2, 7, 0, 2, 4, QStringLiteral("Wingdings 2")));
    SetTextColor(dc, RGB(0, 0, 255));
    SetBkMode(dc, TRANSPARENT);
    const QString glyphs = QString() + QChar(0x98) + QChar(0x2026); // bytes 0x98 and 0x85
    TextOutA(dc, 120, -45, glyphs, int(glyphs.size()));
  });
  const auto fonts = f.withFunction(wmf::META_CREATEFONTINDIRECT);
  ASSERT_EQ(fonts.size(), 1);
  const wmftest::Record& font = fonts[0];
  // 3 header words, 9 words of fixed fields, and 16 words (32 bytes) of face name.
  EXPECT_EQ(font.words, 3u + 9u + 16u);
  EXPECT_EQ(font.word(0), -110);
  EXPECT_EQ(font.word(2), 900);
  EXPECT_EQ(font.word(3), 700);
  EXPECT_EQ(font.params.at(11), 1); // underline
  EXPECT_EQ(font.params.at(13), 2); // character set
  // The name is padded with zeros to 32 bytes: 11 characters and 21 zeros.
  EXPECT_EQ(font.params.mid(18), QByteArray("Wingdings 2").append(QByteArray(21, '\0')));

  const auto colours = f.withFunction(wmf::META_SETTEXTCOLOR);
  ASSERT_EQ(colours.size(), 1);
  EXPECT_EQ(colours[0].dword(0), RGB(0, 0, 255));
  const auto modes = f.withFunction(wmf::META_SETBKMODE);
  ASSERT_EQ(modes.size(), 1);
  EXPECT_EQ(modes[0].word(0), TRANSPARENT);
  const auto texts = f.withFunction(wmf::META_TEXTOUT);
  ASSERT_EQ(texts.size(), 1);
  // META_TEXTOUT stores the byte count first, then the bytes padded to whole words. Two bytes fill
  // one word, so y and x follow in words 2 and 3.
  EXPECT_EQ(texts[0].word(0), 2);
  EXPECT_EQ(texts[0].params.mid(2, 2), QByteArray("\x98\x85", 2));
  EXPECT_EQ(texts[0].word(2), -45);
  EXPECT_EQ(texts[0].word(3), 120);
}

TEST(Metafile, ValuesOutsideTheSixteenBitRangeRaiseAndWriteNothing) {
  const wmftest::File f = drawMetafile(QStringLiteral("range.wmf"), [](HDC dc) {
    MoveToEx(dc, 10, 20, nullptr);
    try {
      // 40000 exceeds 32767, so LineTo throws a VbError with number 6, and its description names
      // the value.
      LineTo(dc, 40000, 5);
      ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.number(), 6);
      EXPECT_TRUE(e.description().contains(QStringLiteral("40000"))) << e.description().toStdString();
    }
    // errorOf returns the error number thrown inside the lambda. Each value here is one past a
    // bound: -32769 and 32768.
    EXPECT_EQ(errorOf([&] { MoveToEx(dc, 0, -32769, nullptr); }), 6);
    EXPECT_EQ(errorOf([&] { Ellipse(dc, 0, 0, 10, 32768); }), 6);
    const POINT far[2] = {{0, 0}, {70000, 0}};
    EXPECT_EQ(errorOf([&] { Polygon(dc, far, 2); }), 6);
    // The font's height is out of range, so neither a font record nor an object slot is written.
    EXPECT_EQ(errorOf([&] { SelectObject(dc, CreateFontA(-40000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QStringLiteral("Arial"))); }), 6);
    POINT previous;
    // The exact bounds -32768 and 32767 are accepted.
    MoveToEx(dc, -32768, 32767, &previous);
    EXPECT_EQ(previous, (POINT{10, 20})) << "a refused call leaves the position";
    LineTo(dc, 0, 0);
  });
  // Only the final LineTo reached the file; the refused one wrote nothing.
  ASSERT_EQ(f.withFunction(wmf::META_LINETO).size(), 1);
  EXPECT_EQ(f.withFunction(wmf::META_LINETO)[0].word(1), 0);
  EXPECT_TRUE(f.withFunction(wmf::META_ELLIPSE).isEmpty());
  EXPECT_TRUE(f.withFunction(wmf::META_CREATEFONTINDIRECT).isEmpty());
  EXPECT_EQ(f.objects, 0);
  // Two moves are recorded, to (10, 20) and to the extreme point, whose y of 32767 is in word 0.
  ASSERT_EQ(f.withFunction(wmf::META_MOVETO).size(), 2);
  EXPECT_EQ(f.withFunction(wmf::META_MOVETO)[1].word(0), 32767);
  // The file is still readable by the converter after the refused calls.
  EXPECT_FALSE(wmftest::toSvg(pathOf(QStringLiteral("range.wmf"))).isEmpty());
}

TEST(Metafile, CreatingClosingAndDeletingReportFailure) {
  const QString unwritable = pathOf(QStringLiteral("no such folder/x.wmf"));
  // A missing folder gives a null handle, and MetafileError names the path and the system's error
  // text.
  EXPECT_EQ(CreateMetaFileA(unwritable), 0);
  EXPECT_TRUE(MetafileError().contains(unwritable) && MetafileError().contains(QLatin1String("No such file or directory")))
      << MetafileError().toStdString();
  // An empty path also fails.
  EXPECT_EQ(CreateMetaFileA(QString()), 0);
  EXPECT_EQ(CloseMetaFile(0), 0);
  BitmapDC screen(QSize(10, 10));
  EXPECT_EQ(CloseMetaFile(screen.handle()), 0) << "not a metafile";
  EXPECT_FALSE(DeleteMetaFile(0));

  const HDC dc = CreateMetaFileA(pathOf(QStringLiteral("once.wmf")));
  ASSERT_NE(dc, 0);
  const HMETAFILE mf = CloseMetaFile(dc);
  EXPECT_NE(mf, 0);
  EXPECT_EQ(CloseMetaFile(dc), 0) << "closed already";
  // Once closed, the context handle no longer accepts drawing calls.
  EXPECT_FALSE(LineTo(dc, 1, 1)) << "the context is gone";
  EXPECT_TRUE(DeleteMetaFile(mf));
  EXPECT_FALSE(DeleteMetaFile(mf));
  EXPECT_TRUE(QFile::exists(pathOf(QStringLiteral("once.wmf"))));
  EXPECT_EQ(wmftest::read(pathOf(QStringLiteral("once.wmf"))).records.size(), 1) << "only the end record";
}
