// The pieces each writer puts out, on the recording targets with text
// measured at 0.5 em a character and 1 em a line. The label font of the
// screen is 11 pixels high (H = 11, "H" 6 pixels wide), so every expected
// position below is the anchor moved by the writer's multiples of H and of
// the written widths.

#include "LabelFixture.h"
#include "platform/vb/Conversions.h"
#include "support/TestSupport.h"

using labeltest::Piece;

namespace {

using enum diagram::OutputTarget;

constexpr uint32_t kBlack = 0, kBlue = 0xFF0000;
const QString AN = QStringLiteral("Arial Narrow"), SY = QStringLiteral("Symbol"),
              FS = QStringLiteral("Freestyle Script"), WD2 = QStringLiteral("Wingdings 2");
QString chr(int code) { return QString(QChar(code)); }

class Writers : public labeltest::Targets {
protected:
  void SetUp() override {
    Targets::SetUp();
    plotUnitsAsDiagramValues();
  }

  // Writes the labels in one pass and gives the pieces the target received.
  QList<Piece> write(diagram::OutputTarget mode, const QStringList& texts, QList<std::array<float, 4>> anchors) {
    vb::VbArray<QString> text(1, int(texts.size()));
    vb::VbArray<float> x1(1, int(texts.size())), y1(1, int(texts.size())), x2(1, int(texts.size())),
        y2(1, int(texts.size()));
    for (int i = 1; i <= texts.size(); ++i) {
      text(i) = texts[i - 1];
      const auto a = anchors[std::min<qsizetype>(i - 1, anchors.size() - 1)];
      x1(i) = a[0], y1(i) = a[1], x2(i) = a[2], y2(i) = a[3];
    }
    logOf(mode).clear();
    pen.startDrawing(mode);
    pen.writeLabelsAPI(box.get(), targetOf(mode), mmDC(), int16_t(texts.size()), text, x1, y1, x2, y2, mode, 0, 2, 0,
                       800, 0);
    return labeltest::piecesOf(logOf(mode));
  }
  QList<Piece> horizontal(diagram::OutputTarget mode, const QString& text) {
    return write(mode, {text}, {{100, 200, 300, 200}});
  }
};

// Screen, horizontal: the pen starts 0.125 H right of and 0.8 H above the anchor.
constexpr double H = 11, x0 = 100 + 0.125 * H, y0 = 200 - 0.8 * H;

TEST_F(Writers, ScreenHorizontalPieces) {
  struct Case {
    QString label;
    QList<Piece> pieces;
  } cases[] = {
      {"Liquid", {{"Liquid", x0, y0, AN, -11, 3600, kBlack}}},
      // A subscript 0.4 H down in the font of size class 1, then back on the line.
      {"H{-2O",
       {{"H", x0, y0, AN, -11, 3600, kBlack},
        {"2", x0 + 6, y0 + 0.4 * H, AN, -9, 3600, kBlack},
        {"O", x0 + 11, y0, AN, -11, 3600, kBlack}}},
      {"x{+2", {{"x", x0, y0, AN, -11, 3600, kBlack}, {"2", x0 + 6, y0 - 0.15 * H, AN, -9, 3600, kBlack}}},
      // Two levels: the second by the nested row, one closing back to the line.
      {"x{-{-2y",
       {{"x", x0, y0, AN, -11, 3600, kBlack},
        {"2", x0 + 6, y0 + 0.6 * H, AN, -9, 3600, kBlack},
        {"y", x0 + 11, y0, AN, -11, 3600, kBlack}}},
      // Both kinds before one character: only the subscript closes after it.
      {"a{+{-2b",
       {{"a", x0, y0, AN, -11, 3600, kBlack},
        {"2", x0 + 6, y0 - 0.15 * H + 0.2 * H, AN, -9, 3600, kBlack},
        {"b", x0 + 11, y0 - 0.15 * H, AN, -11, 3600, kBlack}}},
      // The size code: the second word in the font of size class 10.
      {"ab{S10cd", {{"ab", x0, y0, AN, -11, 3600, kBlack}, {"cd", x0 + 11, y0, AN, -15, 3600, kBlack}}},
      {"a{S03b{-2",
       {{"a", x0, y0, AN, -11, 3600, kBlack},
        {"b", x0 + 6, y0, AN, -10, 3600, kBlack},
        {"2", x0 + 11, y0 + 0.25 * H, AN, -9, 3600, kBlack}}},
      // A glyph alone: its face for the glyph, the label font around it.
      {"{g01-Fe", {{"a", x0, y0, SY, -11, 3600, kBlack}, {"-Fe", x0 + 6, y0, AN, -11, 3600, kBlack}}},
      {"{g01+{g02",
       {{"a", x0, y0, SY, -11, 3600, kBlack},
        {"+", x0 + 6, y0, AN, -11, 3600, kBlack},
        {"b", x0 + 12, y0, SY, -11, 3600, kBlack}}},
      // A glyph code whose second character is a letter reads its digit and drops the letter.
      {"{g2x!", {{"b", x0, y0, SY, -11, 3600, kBlack}, {"!", x0 + 6, y0, AN, -11, 3600, kBlack}}},
      {"{FCSab{FSRc",
       {{"a", x0, y0, FS, -13, 3600, kBlack},
        {"b", x0 + 7, y0, FS, -13, 3600, kBlack},
        {"c", x0 + 14, y0, AN, -11, 3600, kBlack}}},
      // Line breaks: the first run moves one line per "}", every later run one line.
      {"ab}}cd}}ef",
       {{"a", x0, y0, AN, -11, 3600, kBlack},
        {"b", x0 + 6, y0, AN, -11, 3600, kBlack},
        {"c", x0, y0 + 2 * H, AN, -11, 3600, kBlack},
        {"d", x0 + 6, y0 + 2 * H, AN, -11, 3600, kBlack},
        {"e", x0, y0 + 3 * H, AN, -11, 3600, kBlack},
        {"f", x0 + 6, y0 + 3 * H, AN, -11, 3600, kBlack}}},
      {"Liquid}}Solid",
       {{"Liquid", x0, y0, AN, -11, 3600, kBlack}, {"Solid", x0, y0 + 2 * 0.9 * H, AN, -11, 3600, kBlack}}},
      {"}Gas", {{"Gas", x0, y0 + 0.9 * H, AN, -11, 3600, kBlack}}},
      // The quote code, an unknown code and a rotation code inside the walk.
      {"a" + chr(162) + "{xb{R090c",
       {{"a", x0, y0, AN, -11, 3600, kBlack},
        {"\"", x0 + 6, y0, AN, -11, 3600, kBlack},
        {"b", x0 + 12, y0, AN, -11, 3600, kBlack},
        {"c", x0 + 18, y0, AN, -11, 3600, kBlack}}},
      // Symbol mode: the glyph from the second table in blue, its offset taken
      // back after it, then the colour back; plain characters in the label face, black.
      // The pen steps on by the width the glyph printed from where it stood
      // before the offset, not to where the box's pen ended: that would carry
      // the glyph's offset on into the rest of the label.
      {"{fSY{g16 A",
       {{chr(151), x0 - 0.1 * H, y0 + 0.15 * H, WD2, -10, 3600, kBlue},
        {" ", x0 + 5, y0, AN, -11, 3600, kBlack},
        {"A", x0 + 11, y0, AN, -11, 3600, kBlack}}},
      {"{fSY{g01{fGMx", {{chr(170), x0, y0, SY, -11, 3600, kBlue}, {"x", x0 + 6, y0, AN, -11, 3600, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label.toStdString());
    labeltest::expectPieces(horizontal(Screen, c.label), c.pieces);
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(Writers, SymbolModeIsStateOfOnePass) {
  // "{fSY" carries to the next label of the same pass: its lone glyph comes
  // from the second table, in blue, with the text before it kept.
  const auto pieces = write(Screen, {"{fSY", "X{g16Y"}, {{100, 200, 300, 200}});
  labeltest::expectPieces(pieces, {{"X", x0, y0, AN, -11, 3600, kBlack},
                                   {chr(151), x0 + 6 - 0.1 * H, y0 + 0.15 * H, WD2, -10, 3600, kBlue},
                                   {"Y", x0 + 11, y0, AN, -11, 3600, kBlack}});
  // The next pass starts without symbol mode and in black.
  labeltest::expectPieces(horizontal(Screen, "X{g16Y"), {{"X", x0, y0, AN, -11, 3600, kBlack},
                                                    {"p", x0 + 6, y0, SY, -11, 3600, kBlack},
                                                    {"Y", x0 + 12, y0, AN, -11, 3600, kBlack}});
}

TEST_F(Writers, MetafileHorizontalPieces) {
  // Measured on the picture box (H 11, "H" 6 wide), written in pixels of the
  // metafile: the pen starts 9 H above the anchor and steps by the metafile factors.
  const double mx = 100, my = 200 - 9 * H;
  auto px = [](double v) { return double(vb::CLng(v)); };
  struct Case {
    QString label;
    QList<Piece> pieces;
  } cases[] = {
      {"Liquid", {{"Liquid", mx, my, AN, -110, 3600, kBlack}}},
      {"H{-2O",
       {{"H", mx, my, AN, -110, 3600, kBlack},
        {"2", mx + 8 * 6, my + 2 * H, AN, -80, 3600, kBlack},
        {"O", mx + 8 * 6 + 8.5 * 6, my, AN, -110, 3600, kBlack}}},
      {"{g01-Fe",
       {{"a", mx, px(my - 2 * H), SY, -130, 3600, kBlack}, {"-Fe", mx + 10.5 * 6, my, AN, -110, 3600, kBlack}}},
      {"ab}}cd}}e",
       {{"a", mx, my, AN, -110, 3600, kBlack},
        {"b", mx + 48, my, AN, -110, 3600, kBlack},
        {"c", mx, my + 24 * H, AN, -110, 3600, kBlack},
        {"d", mx + 48, my + 24 * H, AN, -110, 3600, kBlack},
        {"e", mx, my + 36 * H, AN, -110, 3600, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label.toStdString());
    labeltest::expectPieces(horizontal(Metafile, c.label), c.pieces);
  }
}

TEST_F(Writers, PrinterPieces) {
  // Measured on the printer in its own font (69 pixels at 600 dpi: H 69,
  // "H" 35 wide); every piece in its printer font, written by the rotated
  // text class in a font of the printer's size at that escapement.
  const double px = 100 + 0.3 * 35, py = 200 - 0.8 * 69;
  auto at = [](double v) { return double(vb::CLng(v)); };
  labeltest::expectPieces(horizontal(Printer, "H{-2O"),
                          {{"H", at(px), at(py), AN, 91, 0, kBlack},
                           {"2", at(px + 0.9 * 46), at(py + 0.4 * 69), AN, 58, 0, kBlack},      // 11 pt, then 7 pt
                           {"O", at(px + 0.9 * 46 + 0.85 * 29), at(py), AN, 91, 0, kBlack}});
  labeltest::expectPieces(horizontal(Printer, "{g01-Fe"), {{"a", at(px), at(py - 0.18 * 69), SY, 108, 0, kBlack},
                                                     {"-Fe", at(px + 0.8 * 54), at(py), AN, 91, 0, kBlack}});
  // Reading up: 1.2 W left, 0.5 H up, turned by 90 degrees.
  const QList<Piece> up = write(Printer, {"Mol %"}, {{100, 200, 100, 400}});
  labeltest::expectPieces(up, {{"Mol %", at(100 - 1.2 * 35), at(200 - 0.5 * 69), AN, 91, 900, kBlack}});
  // The printer keeps its own font afterwards.
  EXPECT_EQ(printer->FontName(), "Arial");
  EXPECT_EQ(printer->FontSize(), 8.25);
}

TEST_F(Writers, ScreenVerticalPieces) {
  // Reading up (escapement 900): the pen starts 0.8 H left and 0.15 H below
  // the anchor, characters step up by 1.12 of their width, a subscript goes right.
  const double vx = 100 - 0.8 * H, vy = 200 + 0.15 * H;
  labeltest::expectPieces(write(Screen, {"Mol %"}, {{100, 200, 100, 400}}), {{"Mol %", vx, vy, AN, -11, 900, kBlack}});
  labeltest::expectPieces(write(Screen, {"a{-2b"}, {{100, 200, 100, 400}}),
                          {{"a", vx, vy, AN, -11, 900, kBlack},
                           {"2", vx + 0.3 * H, vy - 1.12 * 6, AN, -9, 900, kBlack},
                           {"b", vx, vy - 1.12 * 6 - 1.12 * 5, AN, -11, 900, kBlack}});
  // Reading down (a rotation code 270): 0.8 H right and 0.15 H above, a new
  // line one H to the left, back at the line's start.
  const double dx = 100 + 0.8 * H, dy = 200 - 0.15 * H;
  labeltest::expectPieces(write(Screen, {"{R270a}b"}, {{100, 200, 0, 0}}),
                          {{"a", dx, dy, AN, -11, 2700, kBlack}, {"b", dx - H, dy, AN, -11, 2700, kBlack}});
  // The break-only short path steps 0.9 H a line.
  labeltest::expectPieces(write(Screen, {"{R270}}b"}, {{100, 200, 0, 0}}),
                          {{"b", dx - 2 * 0.9 * H, dy, AN, -11, 2700, kBlack}});
}

TEST_F(Writers, ScreenAngledPieces) {
  // A free-angle label rising to the right at 45 degrees: the pen starts half
  // the anchor segment along it and 1.4 "O" widths above it.
  const double L = std::sqrt(2.0) * 300, s = std::sqrt(0.5), U = 6;
  const double sx = 100 + 0.5 * L * s - 1.4 * U * s, sy = 300 - 0.5 * L * s - 1.4 * U * s;
  labeltest::expectPieces(write(Screen, {"Liquid"}, {{100, 300, 400, 0}}), {{"Liquid", sx, sy, AN, -11, 450, kBlack}});
  // Characters one by one, stepping 1.1 widths along; the subscript 0.4 "O"
  // heights below the line, the closing step back by the same.
  const double step = 1.1 * 6 * s, down = 0.4 * H * s;
  labeltest::expectPieces(write(Screen, {"a{-2b"}, {{100, 300, 400, 0}}),
                          {{"a", sx, sy, AN, -11, 450, kBlack},
                           {"2", sx + step + down, sy - step + down, AN, -9, 450, kBlack},
                           {"b", sx + step + 1.1 * 5 * s, sy - step - 1.1 * 5 * s, AN, -11, 450, kBlack}});
  // In symbol mode a lone glyph keeps the text before it.
  const auto pieces = write(Screen, {"{fSY", "X{g16Y"}, {{100, 300, 400, 0}});
  ASSERT_EQ(pieces.size(), 3);
  EXPECT_EQ(pieces[0].text, "X");
  EXPECT_EQ(pieces[1].text, chr(151));
  EXPECT_EQ(pieces[1].colour, kBlue);
  EXPECT_EQ(pieces[2].text, "Y");
  EXPECT_EQ(pieces[2].colour, kBlack) << "the colour comes back after the blue glyph";
}

} // namespace

namespace {

TEST_F(Writers, AGlyphSavesTheFaceThatTheScriptFaceCodeBringsBack) {
  // "{FCS" saves the label face, the glyph then saves the script face in
  // the same slot: "{FSR" after the glyph leaves the script face in force.
  const QString label = QStringLiteral("{FCSa{g01b{FSRc");
  const struct {
    const char* writer;
    diagram::OutputTarget mode;
    std::array<float, 4> anchors;
  } cases[] = {
      {"horizontal, screen", Screen, {100, 200, 300, 200}},
      {"horizontal, printer", Printer, {100, 200, 300, 200}},
      {"vertical, printer", Printer, {100, 200, 100, 400}},
      {"slanted, screen", Screen, {100, 300, 400, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.writer);
    const QList<Piece> pieces = write(c.mode, {label}, {c.anchors});
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_EQ(pieces[1].face, SY);
    EXPECT_EQ(pieces[2].face, FS);
    EXPECT_EQ(pieces[3].face, FS) << "the face the glyph saved";
  }
}

} // namespace

namespace {

TEST_F(Writers, TheLinesOfARotatedLabelStackOnEveryTarget) {
  // The second line starts at least half a line across the writing
  // direction from the first, on the side a new line goes to.
  for (diagram::OutputTarget mode : {Metafile, Screen, Printer})
    for (const char* rotation : {"{R045", "{R090", "{R270", "{R300"})
      for (const char* lines : {"Two}Lines", "T{-2wo}Lines"}) {
        const QString label = QString::fromLatin1(rotation) + QString::fromLatin1(lines);
        SCOPED_TRACE(QStringLiteral("mode %1 %2").arg(int(mode)).arg(label).toStdString());
        const QList<Piece> pieces = write(mode, {label}, {{300, 300, 0, 0}});
        const auto second = std::find_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.text[0] == 'L'; });
        ASSERT_NE(second, pieces.end());
        const Piece& first = pieces.first();
        const double angle = first.escapement / 10.0 * M_PI / 180;
        // Across the text, downwards from its top: (sin, cos) with y growing down.
        const double across = (second->x - first.x) * std::sin(angle) + (second->y - first.y) * std::cos(angle);
        EXPECT_GT(across, 0.5 * std::abs(first.height)) << across;
      }
}

} // namespace

namespace {

// Where the writers depart from the letter of their rules on purpose.

// A glyph of the slanted writer that no position correction moves past (the
// screen corrects only size classes 3 and 5) is stepped past like a
// character, 1.1 of its width along the line: without the step the next
// character would be written over it.
TEST_F(Writers, ASlantedGlyphIsSteppedPastLikeACharacter) {
  const QList<Piece> slanted = write(Screen, {"a{g01b"}, {{100, 300, 400, 0}});
  ASSERT_EQ(slanted.size(), 3);
  const double along = ((slanted[2].x - slanted[1].x) - (slanted[2].y - slanted[1].y)) * std::sqrt(0.5);
  EXPECT_GT(along, 0.5 * 11) << "past the glyph's half em";
  EXPECT_NEAR(slanted[2].x - slanted[1].x, -(slanted[2].y - slanted[1].y), 0.01) << "along the line";
}

// "{FSR" with no face saved before it keeps the face in force, where a saved
// face that is still empty would leave the pieces without a face.
TEST_F(Writers, RestoringAFaceNeverSavedKeepsTheFaceInForce) {
  labeltest::expectPieces(horizontal(Screen, "x{FSRy"),
                          {{"x", x0, y0, AN, -11, 3600, kBlack}, {"y", x0 + 6, y0, AN, -11, 3600, kBlack}});
}

// Measuring a label leaves the glyph mode as it found it, so the writer that
// measured draws the label from the same mode: the first glyph of this
// right-aligned label comes from the first table, the second (after "{fSY")
// from the second, in blue.
TEST_F(Writers, MeasuringALabelLeavesItsGlyphModeAsItFoundIt) {
  const QList<Piece> right = write(Screen, {"{r{g16{fSY{g16"}, {{100, 200, 300, 200}});
  ASSERT_EQ(right.size(), 2);
  EXPECT_EQ(right[0].face, SY);
  EXPECT_EQ(right[0].text, "p");
  EXPECT_EQ(right[1].face, WD2);
  EXPECT_EQ(right[1].colour, kBlue);
}

} // namespace
