// The writer of slanted labels: along the anchor segment, or at the fixed
// angle of a rotation code. The pen only ever steps along the segment or
// across it; the text is turned by the label font's escapement (metafile,
// screen) or by rotated printing (printer).

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "diagram/labels/LabelReader.h"
#include "diagram/labels/LabelWalk.h"

#include <array>
#include <cmath>

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {

// A constant per output mode, in the order screen, printer, metafile.
struct ByTarget {
  double screen, printer, metafile;
  // Any mode other than these three gives 0, so a move scaled by it leaves the pen where it is.
  double of(OutputTarget mode) const {
    return mode == Screen ? screen : mode == Printer ? printer : mode == Metafile ? metafile : 0;
  }
};

// The start shift: a step along by a multiple of L, then up (-1) or down (1) by a multiple of U.
struct StartShift {
  double along;
  int16_t side;
  double across;
};

// Picks the row by shiftCase 'A' to 'C' and the column by free or fixed angle, from the table of
// the output mode. For example, a screen label of case B at a fixed angle steps 0.5 L along, then
// 1.4 U up (side -1).
StartShift startShift(OutputTarget mode, char shiftCase, bool freeAngle) {
  // Rows A, B, C; free angle first, fixed angle second.
  static const std::array<std::array<StartShift, 2>, 3> screen = {{
      {{{0.5, -1, 1.4}, {0.03, -1, 1.8}}},
      {{{1.2, 1, 1.8}, {0.5, -1, 1.4}}},
      {{{0.4, -1, 1}, {0.05, -1, 1.4}}},
  }};
  static const std::array<std::array<StartShift, 2>, 3> printer = {{
      {{{4.5, -1, 1.15}, {4.5, -1, 1.3}}},
      {{{4.5, 1, 1}, {4.5, -1, 1}}},
      {{{6, -1, 1}, {6, -1, 1}}},
  }};
  static const std::array<std::array<StartShift, 2>, 3> metafile = {{
      {{{50, -1, 4}, {45, -1, 1.3}}},
      {{{45, 1, 1}, {45, -1, 1}}},
      {{{50, -1, 4}, {20, -1, 1}}},
  }};
  // Any mode other than these three gets no shift at all.
  const auto* table = mode == Screen ? &screen : mode == Printer ? &printer : mode == Metafile ? &metafile : nullptr;
  if (!table) return {0, 0, 0};
  // shiftCase must be 'A', 'B' or 'C'. shiftStart only calls with these, so the row index stays in
  // 0 to 2.
  return (*table)[std::size_t(shiftCase - 'A')][freeAngle ? 0 : 1];
}

} // namespace

// Writes one slanted label. write fixes the angle, the anchor segment, the measures and the start
// point, then hands the text to LabelReader's read. The overrides below write the pieces and move
// the pen X_, Y_, which only steps along or across the segment from x1_, y1_ to x2_, y2_.
class DiagramLabels::AngleWriter : public LabelReader {
public:
  // ob1 is the metafile's surface and measure, ob2 the screen's or printer's; the reader gets ob2.
  AngleWriter(DiagramLabels& owner, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode)
      : LabelReader(owner, false, ob2, mode, mmDC), ob1_(ob1), ob2_(ob2) {}

  // The steps run in a fixed order. The angle and the far anchor must be final before the
  // direction and the measures are taken, since the screen's L is the segment's length. The line
  // start is recorded only after the start shift and alignment, so line breaks return there. x2
  // and y2 are written back to the caller when they are computed.
  void write(QString& text, float x1, float y1, float& x2, float& y2, int32_t rotation, int16_t secondAnchor) {
    // Rotation 0 takes the angle from the segment. Any other rotation is used as the angle itself,
    // and without a second anchor the far end is computed from the first anchor, the text and that
    // angle.
    if (rotation == 0) {
      angle_ = o_.getAngleAPI(x1, y1, x2, y2);
    } else {
      angle_ = rotation;
      if (!secondAnchor) {
        x2 = float(o_.getXYVfollowAngle(ob1_, ob2_, text, mode_, angle_, x1, y1, 0));
        y2 = float(o_.getXYVfollowAngle(ob1_, ob2_, text, mode_, angle_, x1, y1, 1));
      }
    }
    direction_ = o_.getDirectionAPI(x1, y1, x2, y2);
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    X_ = x1, Y_ = y1;
    takeMeasures();
    shiftStart(rotation == 0);
    align(text);
    lineX_ = X_, lineY_ = Y_;
    read(text);
  }

private:
  int32_t escapement() const override { return angle_; }
  surface::Surface* measureObject() const { return mode_ == Metafile ? ob1_ : ob2_; }

  // U steps across for the start shift and superscripts, V across for subscripts and line breaks,
  // and L along for the start shift. On the screen U is the width of "O", and L is the segment's
  // length: a segment from (0, 0) to (30, 40) gives L = 50, so a 0.5 L shift moves 25.
  void takeMeasures() {
    const QString O = QStringLiteral("O");
    if (mode_ == Metafile) {
      U_ = V_ = float(2 * ob1_->TextHeight(O));
      L_ = float(ob1_->TextWidth(O));
    } else if (mode_ == Screen) {
      U_ = float(ob2_->TextWidth(O));
      V_ = float(ob2_->TextHeight(O));
      L_ = float(std::sqrt(double(x1_ - x2_) * (x1_ - x2_) + double(y1_ - y2_) * (y1_ - y2_)));
    } else if (mode_ == Printer) {
      U_ = V_ = float(ob2_->TextHeight(O));
      L_ = float(ob2_->TextWidth(O));
    }
  }

  // Steps d from the pen in the anchor segment's direction; nextXY gets 1 for the x coordinate and
  // 0 for the y.
  void along(double d) {
    X_ = o_.nextXY(float(d), X_, x1_, y1_, x2_, y2_, 1);
    Y_ = o_.nextXY(float(d), Y_, x1_, y1_, x2_, y2_, 0);
  }
  // Side -1 moves up and 1 moves down, as the start shift table uses them.
  void across(double d, int16_t side) { o_.MoveXYUDAPI(X_, Y_, X_, Y_, x1_, x2_, y1_, y2_, d, side); }

  // Case A is a positive direction with x1 < x2 and y1 > y2, case B a positive direction with x1 >
  // x2 and y1 > y2, and case C any negative direction. Any other run, direction 0 included, keeps
  // the pen at the anchor.
  void shiftStart(bool freeAngle) {
    char shiftCase = 0;
    if (direction_ > 0 && x1_ < x2_ && y1_ > y2_) shiftCase = 'A';
    else if (direction_ > 0 && x1_ > x2_ && y1_ > y2_) shiftCase = 'B';
    else if (direction_ < 0) shiftCase = 'C';
    if (!shiftCase) return;
    const StartShift s = startShift(mode_, shiftCase, freeAngle);
    along(s.along * L_);
    across(s.across * U_, s.side);
  }

  // After an alignment the label starts again in Arial Narrow at size class 4, rebuilt into
  // labelPair_.
  void resetFace() {
    face_ = kArialNarrow;
    size_ = 4;
    makeFont(labelPair_, face_, size_);
  }

  // A right and a centre marker can both be present. Each measures its text along the angle and
  // moves the start, so both shifts add up. The centre length is that of centrePart when the judge
  // fills it, else that of the whole text. A marker either judge finds malformed is dropped before
  // the walk.
  void align(QString& text) {
    bool malformed = false;
    QString centrePart;
    if (o_.isRightJudgeAPI(text, malformed)) {
      const float length = o_.getTxtLenFollowAngle(measureObject(), text, mode_, mmDC_);
      o_.setNewStartStrAngleAPI(X_, Y_, length, x1_, y1_, x2_, y2_, QStringLiteral("R"), mode_);
      resetFace();
    }
    if (o_.isCenterJudgeAPI(text, centrePart, malformed)) {
      const float length =
          o_.getTxtLenFollowAngle(measureObject(), centrePart.isEmpty() ? text : centrePart, mode_, mmDC_);
      o_.setNewStartStrAngleAPI(X_, Y_, length, x1_, y1_, x2_, y2_, QStringLiteral("C"), mode_);
      resetFace();
    }
    if (malformed) dropMalformedMarker(text);
  }


  // Text at the pen in the font that is set.
  void putRaw(const QString& text, const QString& face) {
    // Any other mode writes nothing. Only the printer is given the face and the angle, since it
    // turns the text itself.
    if (mode_ == Metafile) o_.textOutAt(ob1_, mmDC_, X_, Y_, text);
    else if (mode_ == Screen) o_.printTextAt(ob2_, text, X_, Y_);
    else if (mode_ == Printer) o_.printRotatedText(ob2_, face, angle_, text, X_, Y_);
  }
  void printerFont(float sizeClass, const QString& face) {
    if (mode_ == Printer) o_.WriteTextToPrinter(ob2_, sizeClass, face);
  }
  void printerFontBack() {
    if (mode_ == Printer) o_.restorePrinterFont(ob2_);
  }
  // Text at the pen; on the printer in a printer font of the face and size class.
  void put(const QString& text, const QString& face, float sizeClass) {
    // Each printer font set here is restored right after its piece, so printer fonts never stack
    // between pieces.
    printerFont(sizeClass, face);
    putRaw(text, face);
    printerFontBack();
  }
  void put(const QString& text) { put(text, face_, size_); }

  void plainLabel() override { put(text_); }

  // The part before the size change keeps the old size class. The pen steps past it by its width
  // as ob2 measures it, in every mode. The rest gets the new font, which is given back afterwards.
  void sizeOnlyLabel(const QString& before, const QString& after, float previousSize) override {
    if (!before.isEmpty()) {
      put(before, face_, previousSize);
      along(ob2_->TextWidth(before));
    }
    makeFont(labelPair_, face_, size_);
    put(after);
    giveBack(labelPair_);
  }

  // A line's step across the text on the metafile: its text is ten times the
  // size the reference box measures, so its lines step by twelve "O" heights
  // of the box, as those of the horizontal writer do; the steps of the
  // other targets would lay the metafile's lines over each other.
  double metafileLine() const { return 6.0 * V_; }

  // The first part is written on the current line only when a second part follows; otherwise it
  // goes alone onto the new line. The pen returns to the line start and steps down kind times the
  // line step, so on the screen kind 2 moves 4 U. The line start itself does not move.
  void breakOnlyLabel(const QString& first, const QString& second, int16_t kind) override {
    if (!second.isEmpty()) put(first);
    X_ = lineX_, Y_ = lineY_;
    across(kind * (mode_ == Metafile ? metafileLine() : mode_ == Printer ? U_ : 2.0 * U_), 1);
    put(second.isEmpty() ? first : second);
  }

  // The parts before and after the glyph use the face saved before glyphFor runs. The glyph uses
  // the symbol pair in symbol mode, else the label pair. In symbol mode on the screen or metafile
  // it is blue, and the old colour is restored afterwards.
  void glyphOnlyLabel(const QString& before, const QString& after, int16_t code) override {
    savedFace_ = face_;
    const bool symbols = o_.symbolMode;
    QString glyph;
    o_.glyphFor(code, face_, glyph);
    // How far the pen steps past a piece: a multiple of its width.
    const double factor = symbols ? 1 : mode_ == Metafile ? 10.5 : mode_ == Screen ? 1.05 : 1;
    auto past = [&](const QString& piece) { along(factor * measureObject()->TextWidth(piece)); };
    if (!before.isEmpty()) {
      put(before, savedFace_, size_);
      past(before);
    }
    FontPair& pair = symbols ? symbolGlyphPair_ : labelPair_;
    gdi::COLORREF previousColour = kBlackText;
    if (symbols && fontModes()) previousColour = o_.setLabelColour(ob2_, mmDC_, mode_, kBlueText);
    makeFont(pair, face_, size_);
    put(glyph);
    // The pen steps past the glyph when text follows; with nothing after, it steps only outside
    // symbol mode on the screen and metafile.
    if (!after.isEmpty() || (!symbols && mode_ != Printer)) past(glyph);
    giveBack(pair);
    if (symbols && fontModes()) o_.setLabelColour(ob2_, mmDC_, mode_, previousColour);
    if (!after.isEmpty()) put(after, savedFace_, size_);
  }

  // --- The walk -------------------------------------------------------------------
  void sizeChanged() override { makeFont(labelPair_, face_, size_); }

  void symbolModeEnded() override { makeFont(labelPair_, face_, size_); }
  void scriptFaceBegun() override { makeFont(labelPair_, face_, size_); }
  void scriptFaceEnded() override { makeFont(labelPair_, face_, size_); }

  // The side scripts go to: below the text, whichever way it runs.
  void updateScriptSide(int16_t belowWhenRising) {
    // Only a run with direction > 0 and y1 > y2, or direction <= 0 and y1 < y2, sets the side, by
    // its x sense. For a subscript, x1 < x2 gives 1 and x1 > x2 gives -1. Otherwise, and when x1
    // equals x2, the side from the last script stays (0 before any).
    const bool yCondition = (direction_ > 0 && y1_ > y2_) || (direction_ <= 0 && y1_ < y2_);
    if (!yCondition) return;
    if (x1_ < x2_) scriptSide_ = belowWhenRising;
    else if (x1_ > x2_) scriptSide_ = int16_t(-belowWhenRising);
  }

  // Subscripts move across by multiples of V and superscripts by multiples of U, and each level is
  // counted for closeScripts. On the screen, a subscript that is neither size class 7 nor nested
  // moves 0.4 V. The face becomes Arial Narrow and the old one goes into savedFace_. The font is
  // made only when the level is not nested.
  void script(bool sub) override {
    openScriptSize();
    if (sub) {
      ++subCount_;
      updateScriptSide(1);
      const ByTarget move = size_ == 7 ? ByTarget{0.3, 0.6, 1.5}
                            : nested_  ? ByTarget{0.4, 0.3, 1.5}
                                       : ByTarget{0.4, 0.6, 1.5};
      across(move.of(mode_) * V_, scriptSide_);
    } else {
      ++superCount_;
      updateScriptSide(-1);
      const ByTarget move = size_ == 7 ? ByTarget{1, 1, 1} : nested_ ? ByTarget{1, 1, 0.3} : ByTarget{0.4, 0.1, 0.3};
      across(move.of(mode_) * U_, scriptSide_);
    }
    savedFace_ = face_;
    face_ = kArialNarrow;
    if (!nested_) makeFont(labelPair_, face_, size_);
  }

  // After every character and glyph; the closing moves are their own, not
  // the mirror of the opening ones.
  void closeScripts(bool afterGlyph) {
    const int16_t back = int16_t(-scriptSide_);
    if (subCount_ > 0) {
      giveBack(labelPair_);
      for (int k = 1; k <= subCount_; ++k) {
        const ByTarget move = size_ == 7             ? ByTarget{0.3, 0.6, 1.5}
                              : nested_ && k == 1    ? ByTarget{0.4, 0.6, 1.5}
                              : nested_              ? ByTarget{0.4, 0.3, 1.5}
                                                     : ByTarget{0.4, 0.6, 1.5};
        across(move.of(mode_) * V_, back);
      }
      subCount_ = 0;
    } else if (superCount_ > 0) {
      giveBack(labelPair_);
      for (int k = 1; k <= superCount_; ++k) {
        const ByTarget move = size_ == 7          ? ByTarget{1, 1, 1}
                              : nested_ && k == 1 ? ByTarget{1, 0.1, 1}
                              : nested_           ? ByTarget{1, 1, 1}
                              : afterGlyph        ? ByTarget{1, 0.1, 1}
                                                  : ByTarget{0.4, 0.1, 1};
        across(move.of(mode_) * U_, back);
      }
      superCount_ = 0;
    } else {
      // With no level open, neither the font nor the script size is touched.
      return;
    }
    closeScriptSize();
  }

  // The pen steps by a multiple of the width that depends on the mode: 1.1 on the screen, 1 on the
  // printer and 11 on the metafile. A metafile character 30 wide therefore moves it 330.
  void character(const QString& c) override {
    printerFont(size_, face_);
    putRaw(c, face_);
    along(ByTarget{1.1, 1, 11}.of(mode_) * measureObject()->TextWidth(c));
    printerFontBack();
    closeScripts(false);
  }

  // The glyph is shifted before and after writing by getSymbolShiftFollowAngle (phases 0 and 1),
  // then by getGxxShiftFollowAngle. The face, font pair and colour are then put back. Scripts
  // close with afterGlyph set, which picks the superscript closing row.
  void glyph(int pos) override {
    const int16_t code = readGlyphCode(text_, pos, 0, false);
    savedFace_ = face_;
    const bool symbols = o_.symbolMode;
    QString glyphChar;
    o_.glyphFor(code, face_, glyphChar);
    gdi::COLORREF previousColour = kBlackText;
    if (symbols && fontModes()) previousColour = o_.setLabelColour(ob2_, mmDC_, mode_, kBlueText);
    FontPair& pair = symbols ? symbolGlyphPair_ : glyphPair_;
    makeFont(pair, face_, size_);
    printerFont(size_, face_);
    surface::Surface* m = measureObject();
    const float startX = X_, startY = Y_;
    o_.getSymbolShiftFollowAngle(mode_, code, face_, X_, Y_, size_, float(m->TextWidth(glyphChar)), 0, angle_, x1_,
                                 x2_, y1_, y2_);
    putRaw(glyphChar, face_);
    o_.getSymbolShiftFollowAngle(mode_, code, face_, X_, Y_, size_, float(m->TextWidth(glyphChar)), 1, angle_, x1_,
                                 x2_, y1_, y2_);
    o_.getGxxShiftFollowAngle(ob1_, mode_, code, face_, X_, Y_, glyphChar, size_, x1_, y1_, x2_, y2_);
    // A glyph that none of the corrections moved past is stepped past like a character.
    if (X_ == startX && Y_ == startY) along(ByTarget{1.1, 1, 11}.of(mode_) * m->TextWidth(glyphChar));
    printerFontBack();
    face_ = savedFace_;
    giveBack(pair);
    if (symbols && fontModes()) o_.setLabelColour(ob2_, mmDC_, mode_, previousColour);
    closeScripts(true);
  }

  // The pen returns to the line start and steps down one line: V, or 6 V on the metafile. At the
  // text's first return it steps further + 1 lines, so on the screen further 2 gives 3 V. The new
  // point becomes the line start.
  void lineBreak(int pos, int further) override {
    X_ = lineX_, Y_ = lineY_;
    const int steps = o_.itisFirstReturn(text_) == pos ? further + 1 : 1;
    for (int k = 0; k < steps; ++k) across(mode_ == Metafile ? metafileLine() : V_, 1);
    lineX_ = X_, lineY_ = Y_;
  }

  surface::Surface* ob1_;
  surface::Surface* ob2_;

  // The anchor segment; x2_, y2_ may be the computed far end.
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  // X_, Y_ is the pen; lineX_, lineY_ is where the current line began.
  float X_ = 0, Y_ = 0, lineX_ = 0, lineY_ = 0;
  float U_ = 0, V_ = 0, L_ = 0;
  int32_t angle_ = 0;
  int16_t direction_ = 0;
  int subCount_ = 0, superCount_ = 0;
  int16_t scriptSide_ = 0;
  FontPair labelPair_, symbolGlyphPair_, glyphPair_;
};

// Each call builds a new writer, so no pen, measure or script state carries from one label to the
// next; the write runs inside vb::trap with this routine's label trap.
void DiagramLabels::writeAngleLetter(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, QString& text,
                                     float x1, float y1, float& x2, float& y2, const QString& face, OutputTarget mode,
                                     int16_t isPrint, int16_t setKind, int16_t further, int32_t rotation,
                                     int16_t secondAnchor) {
  vb::trap(labelTrap(QStringLiteral("writeAngleLetter")),
           [&] { AngleWriter(*this, ob1, ob2, mmDC, mode).write(text, x1, y1, x2, y2, rotation, secondAnchor); });
}

} // namespace diagram
