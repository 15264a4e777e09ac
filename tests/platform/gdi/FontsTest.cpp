/*
 * Checks the font layer. symbolToUnicode and decodeFaceText turn byte codes of symbol-encoded
 * faces into Unicode characters. encodingOf and qfontFor turn a LOGFONT into a face encoding and a
 * QFont of an installed family, and substituteFace passes unknown names through unchanged. toAnsi
 * and fromAnsi convert between QString and single-byte ANSI text. The family checks depend on the
 * fonts installed, since QFontInfo reports the family actually matched.
 */
#include "platform/gdi/AnsiText.h"
#include "platform/gdi/FontSubstitution.h"
#include "platform/gdi/SymbolEncodings.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

using namespace gdi;

TEST(Fonts, SymbolFacesDrawTheirCodesAsUnicodeShapes) {
  const struct {
    FaceEncoding face;
    unsigned char code;
    char32_t expected;
  } cases[] = {
      {FaceEncoding::Symbol, 'a', 0x03B1},     {FaceEncoding::Symbol, 'p', 0x03C0},
      {FaceEncoding::Symbol, 'W', 0x03A9},     {FaceEncoding::Symbol, 0xB0, 0x00B0},
      {FaceEncoding::Symbol, 0xC5, 0x2295},    {FaceEncoding::Symbol, 0xAA, 0x2660},
      {FaceEncoding::Symbol, 0xA7, 0x2663},    {FaceEncoding::Symbol, 0xD6, 0x221A},
      {FaceEncoding::Wingdings2, 152, 0x25CF}, {FaceEncoding::Wingdings2, 153, 0x25CB},
      {FaceEncoding::Wingdings2, 163, 0x25A1}, {FaceEncoding::Wingdings2, 191, 0x2BC1},
      {FaceEncoding::Wingdings3, 114, 0x25B3}, {FaceEncoding::Wingdings3, 115, 0x25BD},
      {FaceEncoding::Wingdings, 70, 0x261E},   {FaceEncoding::Wingdings, 94, 0x2648},
      {FaceEncoding::Ansi, 0x85, 0x2026},      {FaceEncoding::Ansi, 'a', 'a'},
  };
  // The failure message prints the face and the code as integers, so a failing row can be found.
  for (const auto& c : cases)
    EXPECT_EQ(symbolToUnicode(c.face, c.code), c.expected) << int(c.face) << " " << int(c.code);
  // decodeFaceText applies the same per-byte mapping to a whole byte string: two bytes give two
  // characters.
  EXPECT_EQ(decodeFaceText(FaceEncoding::Symbol, "ab"), QString::fromUcs4(U"\u03B1\u03B2"));
}

TEST(Fonts, WindowsFacesMapToInstalledStandIns) {
  const struct {
    const char* face;
    const char* family;
    FaceEncoding encoding;
  } cases[] = {
      {"Arial Narrow", "Liberation Sans Narrow", FaceEncoding::Ansi},
      {"arial narrow", "Liberation Sans Narrow", FaceEncoding::Ansi},
      {"Times New Roman", "Liberation Serif", FaceEncoding::Ansi},
      {"Arial", "Liberation Sans", FaceEncoding::Ansi},
      {"Courier", "Liberation Mono", FaceEncoding::Ansi},
      {"Freestyle Script", "Z003", FaceEncoding::Ansi},
      {"Symbol", "Liberation Serif", FaceEncoding::Symbol}, // Greek; the signs it lacks come from the URW face
      {"Wingdings", "Symbola", FaceEncoding::Wingdings},
      {"Wingdings 2", "Symbola", FaceEncoding::Wingdings2},
      {"Wingdings 3", "Symbola", FaceEncoding::Wingdings3},
  };
  // lfHeight -20 asks for a character height of 20 pixels, and qfontFor must carry that into
  // pixelSize.
  for (const auto& c : cases) {
    LOGFONT lf;
    lf.lfHeight = -20;
    // The lowercase row shows that face names match regardless of case.
    lf.lfFaceName = c.face;
    EXPECT_EQ(encodingOf(lf), c.encoding) << c.face;
    const QFont font = qfontFor(lf, true);
    // QFontInfo gives the family actually resolved. A prefix match also accepts families whose
    // names extend the expected one.
    EXPECT_TRUE(QFontInfo(font).family().startsWith(QLatin1String(c.family))) << c.face << " gave " << QFontInfo(font).family().toStdString();
    EXPECT_EQ(font.pixelSize(), 20);
  }
  LOGFONT symbol;
  symbol.lfHeight = -20;
  symbol.lfFaceName = "Symbol";
  EXPECT_TRUE(QFontMetrics(qfontFor(symbol, true)).inFontUcs4(0x03B1)) << "the Symbol stand-in has Greek letters";
  // A face with no mapping keeps its own name as the only family.
  EXPECT_EQ(substituteFace(QStringLiteral("Some Face")).families, QStringList{QStringLiteral("Some Face")});
}

TEST(Fonts, CellHeightAndCharacterHeight) {
  LOGFONT lf;
  lf.lfFaceName = "Times New Roman";
  // A negative height is the character height and becomes the pixel size exactly.
  lf.lfHeight = -83;
  EXPECT_EQ(qfontFor(lf, true).pixelSize(), 83);
  lf.lfHeight = 83; // the cell: ascent plus descent
  const QFontMetrics cell(qfontFor(lf, true));
  EXPECT_NEAR(cell.ascent() + cell.descent(), 83, 2);
  // A positive 83 counts the whole cell, so the character height drops below 83 while ascent plus
  // descent stays within 2 of it.
  EXPECT_LT(qfontFor(lf, true).pixelSize(), 83);
}

TEST(Fonts, AnsiRoundTrip) {
  QByteArray all;
  // All 256 byte values survive fromAnsi followed by toAnsi.
  for (int b = 0; b < 256; ++b) all.append(char(b));
  EXPECT_EQ(toAnsi(fromAnsi(all)), all);
  // U+20AC maps to byte 0x80, and a character with no ANSI byte becomes '?'.
  EXPECT_EQ(toAnsi(QString(QChar(0x20AC))), QByteArray("\x80"));
  EXPECT_EQ(toAnsi(QString(QChar(0x3B1))), QByteArray("?"));
}
