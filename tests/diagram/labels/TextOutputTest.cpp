// The font and text primitives the writers share.

#include "LabelFixture.h"
#include "platform/gdi/DeviceContext.h"

using labeltest::Piece;

namespace {

using enum diagram::OutputTarget;

// The shared targets fixture is used unchanged. Each test reads back what the pen selected into
// the picture box, the metafile or the printer.
class TextOutput : public labeltest::Targets {};

TEST_F(TextOutput, LabelFontsOfTheScreenAndTheMetafile) {
  // Both handles start at 0. CreateFontOb fills font with the new font and previous with the font
  // the box held before.
  gdi::HFONT font = 0;
  gdi::HGDIOBJ previous = 0;
  const gdi::HGDIOBJ boxFont = gdi::DeviceContext::find(box->hDC())->selected(gdi::ObjectKind::Font);
  pen.CreateFontOb(box.get(), Screen, 0, "Arial Narrow", 4, font, previous, 0);
  EXPECT_EQ(previous, boxFont);
  const gdi::LOGFONT& made = gdi::DeviceContext::find(box->hDC())->font();
  EXPECT_EQ(made.lfEscapement, 3600) << "escapement 0 is asked for as 3600";
  // Size class 4 gives an 11-pixel label font, asked for as the negative character height -11.
  EXPECT_EQ(made.lfHeight, -11);
  EXPECT_EQ(made.lfFaceName, "Arial Narrow");
  pen.CreateFontOb(box.get(), Screen, 900, "Arial Narrow", 8, font, previous, 0);
  EXPECT_EQ(gdi::DeviceContext::find(box->hDC())->font().lfHeight, -11) << "size class 8 keeps the last height";
  EXPECT_EQ(gdi::DeviceContext::find(box->hDC())->font().lfEscapement, 900);
  // restoreFontOb puts previous back into the box and returns the handle to 0, so it must be
  // called once for each CreateFontOb.
  pen.restoreFontOb(box.get(), 0, Screen, font, previous);
  EXPECT_EQ(font, 0);

  // The metafile font goes into mmDC(), not the box, and size class 30 there is 500 units high.
  pen.CreateFontOb(box.get(), Metafile, 450, "Symbol", 30, font, previous, mmDC());
  EXPECT_EQ(metafile->font().lfHeight, -500);
  EXPECT_EQ(metafile->font().lfEscapement, 450);
  pen.restoreFontOb(box.get(), mmDC(), Metafile, font, previous);
  EXPECT_EQ(metafile->font().lfFaceName, "System");
}

TEST_F(TextOutput, PrinterFontsBySizeClass) {
  struct Case {
    QString face;
    float size;
    double points; // 0: the printer keeps its font
  } cases[] = {{"Freestyle Script", 12, 0}, {"Freestyle Script", 30, 10}, {"Symbol", 30, 55},
               {"Arial Narrow", 30, 8},     {"Wingdings 3", 1, 9},          {"wingdings", 1, 0},
               {"Arial Narrow", 8, 0}};
  for (const Case& c : cases) {
    pen.WriteTextToPrinter(printer.get(), c.size, c.face);
    // A case with 0 points expects the 8.25 that the end of each pass restores.
    EXPECT_EQ(printer->FontSize(), c.points ? c.points : 8.25) << c.face.toStdString() << " " << c.size;
    if (c.points) {
      EXPECT_EQ(printer->FontName(), c.face);
    }
    pen.restorePrinterFont(printer.get());
    EXPECT_EQ(printer->FontName(), "Arial");
    // This reset keeps one case's size from carrying into the next.
    printer->setFontSize(8.25);
  }
  // savePrinterFont clears bold. restorePrinterFont brings bold back and rounds the saved 8.5 to
  // 8.
  printer->setFontSize(8.5);
  printer->Font().setBold(true);
  pen.savePrinterFont(printer.get(), "Symbol", 13);
  EXPECT_FALSE(printer->Font().Bold());
  pen.restorePrinterFont(printer.get());
  EXPECT_EQ(printer->FontSize(), 8) << "given back in whole points";
  EXPECT_TRUE(printer->Font().Bold());
}

TEST_F(TextOutput, RotatedPrinting) {
  struct Case {
    QString face;
    int32_t escapement;
    // 455 comes out as 460. Wingdings 2 is printed straight, while the lower-case "wingdings"
    // keeps its turn.
    int expected; // escapement of the font the text is written in
  } cases[] = {{"Arial Narrow", 2700, 2700}, {"Arial Narrow", 455, 460}, {"Wingdings 2", 900, 0},
               {"wingdings", 900, 900}};
  for (const Case& c : cases) {
    // The log is cleared so that each case counts only its own single piece.
    printerLog.clear();
    printer->setFontName(c.face);
    pen.printRotatedText(printer.get(), c.face, c.escapement, "x", 100, 200);
    const QList<Piece> pieces = labeltest::piecesOf(printerLog);
    ASSERT_EQ(pieces.size(), 1) << c.face.toStdString();
    EXPECT_EQ(pieces[0].escapement, c.expected) << c.face.toStdString() << " " << c.escapement;
  }
}

TEST_F(TextOutput, TextRunsOnThePrinter) {
  // The last argument 0 in the next call writes nothing, so only "s" and "w" become pieces.
  pen.DrawTextToPrinter(printer.get(), "s", 100, 200, 900, 3, 1);
  pen.DrawTextToPrinter(printer.get(), "n", 100, 200, 900, 4, 0); // no size: nothing
  pen.DrawTextToPrinter(printer.get(), "w", 100, 200, 900, 4, 2);
  const QList<Piece> pieces = labeltest::piecesOf(printerLog);
  ASSERT_EQ(pieces.size(), 2);
  EXPECT_EQ(pieces[0].face, "Symbol");
  EXPECT_EQ(pieces[0].height, 50) << "6 points at 600 dpi";
  EXPECT_EQ(pieces[0].escapement, 900);
  EXPECT_EQ(pieces[1].face, "Wingdings 2");
  EXPECT_EQ(pieces[1].height, -250) << "30 points, printed straight";
  EXPECT_EQ(pieces[1].escapement, 0);
}

} // namespace
