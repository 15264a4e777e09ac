// The horizontal and the vertical label writer: one walk over the markup,
// with the pen advancing along x (horizontal) or along y, upwards at
// escapement 900 and downwards at 2700 (vertical). Moves across the writing
// direction (scripts, line breaks) go down the page for horizontal labels,
// to the right for labels reading up and to the left for labels reading
// down. Every move is a multiple of the height H or width W of "H", with
// constants per output mode.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "diagram/labels/LabelReader.h"
#include "diagram/labels/LabelWalk.h"

#include <array>

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {

// A constant per output mode: metafile, screen, printer.
using PerMode = std::array<double, 3>;

// The index is the enum value itself, so every PerMode must list its values in the order of
// OutputTarget's values Metafile, Screen, Printer; other modes give 0.
double byMode(const PerMode& values, OutputTarget mode) {
  return isDrawingTarget(mode) ? values[std::size_t(mode)] : 0.0;
}

// Script moves in units of H: the row for size class 7, for a nested level,
// and otherwise.
struct ScriptMoves {
  PerMode size7, nested, otherwise;
};
// A horizontal subscript at size class 7 on the screen moves 0.25 H down.
constexpr ScriptMoves kHorizontalSub{{3, 0.25, 0.3}, {2.5, 0.2, 0.25}, {2, 0.4, 0.4}};
constexpr ScriptMoves kHorizontalSuper{{2, 0.07, 0.2}, {2, 0.1, 0.2}, {2, 0.15, 0.2}};
constexpr ScriptMoves kVerticalSub900{{2.5, 0.15, 0.35}, {2.5, 0.2, 0.3}, {3, 0.3, 0.5}};
// Labels reading down differ from labels reading up only in the screen subscript at size class 7:
// 1.5 H against 0.15 H.
constexpr ScriptMoves kVerticalSub2700{{2.5, 1.5, 0.35}, {2.5, 0.2, 0.3}, {3, 0.3, 0.5}};
constexpr ScriptMoves kVerticalSuper{{2, 0.3, 0.2}, {2, 0.1, 0.2}, {2, 0.15, 0.2}};

} // namespace

// Writes one horizontal or vertical label. write measures H and W, offsets the entry point and
// aligns, then hands the text to LabelReader's read. The overrides write each piece and move the
// pen x_, y_.
class DiagramLabels::AxisWriter : public LabelReader {
public:
  // A vertical writer reads down only at angle 2700 exactly, and every other angle reads up at
  // 900. A horizontal writer ignores the angle.
  AxisWriter(DiagramLabels& owner, surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode,
             bool vertical, int32_t angle)
      : LabelReader(owner, true, ob2, mode, mmDC), ob1_(ob1), ob2_(ob2), vertical_(vertical),
        E_(!vertical ? 0 : angle == 2700 ? 2700 : 900), measure_(mode == Metafile ? ob1 : ob2) {}

  void write(QString& text, float x, float y) {
    x_ = x;
    y_ = y;
    H_ = float(measure_->TextHeight(QStringLiteral("H")));
    W_ = float(measure_->TextWidth(QStringLiteral("H")));
    entryOffset();
    // A horizontal text for which hasTwoCtwoReturn holds starts 100 W to the left on the metafile,
    // or 10 W on the screen and printer.
    if (!vertical_ && o_.hasTwoCtwoReturn(text))
      x_ -= (mode_ == Metafile ? 100 : mode_ == Screen || mode_ == Printer ? 10 : 0) * W_;
    align(text);
    // The line start is recorded after the entry offset and alignment, so line breaks come back to
    // the aligned column.
    lineX_ = x_;
    lineY_ = y_;
    read(text);
  }

private:
  int32_t escapement() const override { return vertical_ ? E_ : 0; }
  // +1 where the text runs towards larger coordinates.
  float forward() const { return !vertical_ || E_ == 2700 ? 1.f : -1.f; }

  // The pen along the writing direction, and across it towards the next line.
  void along(double d) {
    // Reading up (900), y falls; reading down (2700), y rises; horizontally, x rises.
    if (vertical_) y_ = float(y_ + forward() * d);
    else x_ = float(x_ + d);
  }
  void across(double d) {
    // A positive d goes down for horizontal text, right at 900 and left at 2700.
    if (vertical_) x_ = float(x_ + (E_ == 2700 ? -d : d));
    else y_ = float(y_ + d);
  }
  // Only the coordinate along the text returns. The across position reached by line breaks stays,
  // so each line lies below the last.
  void backToLineStart() {
    if (vertical_) y_ = lineY_;
    else x_ = lineX_;
  }

  // Each mode and direction has its own entry point. With H = 16, a horizontal screen label starts
  // 2 to the right and 12.8 up. The printer at 2700 gets no offset.
  void entryOffset() {
    if (!vertical_) {
      if (mode_ == Metafile) y_ -= 9 * H_;
      else if (mode_ == Screen) x_ += 0.125f * H_, y_ -= 0.8f * H_;
      else if (mode_ == Printer) x_ += 0.3f * W_, y_ -= 0.8f * H_;
    } else if (E_ == 2700) {
      if (mode_ == Metafile) x_ += 5 * H_;
      else if (mode_ == Screen) x_ += 0.8f * H_, y_ -= 0.15f * H_;
    } else {
      if (mode_ == Metafile) x_ -= 5 * H_;
      else if (mode_ == Screen) x_ -= 0.8f * H_, y_ += 0.15f * H_;
      else if (mode_ == Printer) x_ -= 1.2f * W_, y_ -= 0.5f * H_;
    }
  }

  float measured(const QString& text) {
    return vertical_ ? o_.getTxtLenFollowY(measure_, text, mode_, mmDC_)
                     : o_.getTxtLenFollowX(measure_, text, mode_, mmDC_);
  }

  // After alignment the face goes back to Arial Narrow at size class 4. On the screen and metafile
  // the font is then rebuilt at the writer's escapement.
  void shiftStart(float length, const QString& code) {
    if (vertical_) o_.setNewStartStrYAPI(mode_, y_, length, code, E_);
    else o_.setNewStartStrXAPI(mode_, x_, length, code);
    face_ = kArialNarrow;
    size_ = 4;
    if (fontModes()) o_.CreateFontOb(ob2_, mode_, escapement(), kArialNarrow, 4, o_.curFont, o_.oldFontObject, mmDC_);
  }

  // Both markers may apply, and their shifts add. The centre length is that of centrePart when
  // filled, else that of the whole text. A malformed marker is dropped before the walk.
  void align(QString& text) {
    bool malformed = false;
    QString centrePart;
    if (o_.isRightJudgeAPI(text, malformed)) shiftStart(measured(text), QStringLiteral("R"));
    if (o_.isCenterJudgeAPI(text, centrePart, malformed))
      shiftStart(measured(centrePart.isEmpty() ? text : centrePart), QStringLiteral("C"));
    if (malformed) dropMalformedMarker(text);
  }

  // Returns the colour set before, for restoring.
  gdi::COLORREF colour(gdi::COLORREF c) { return o_.setLabelColour(ob2_, mmDC_, mode_, c); }

  // Text at the pen in the font that is set (on the printer: set by the caller).
  void put(const QString& text, const QString& face) {
    if (mode_ == Metafile) o_.textOutAt(ob1_, mmDC_, x_, y_, text);
    else if (mode_ == Screen) o_.printTextAt(ob2_, text, x_, y_);
    else if (mode_ == Printer) o_.printRotatedText(ob2_, face, escapement(), text, x_, y_);
  }
  // One piece: on the printer in its own printer font.
  void piece(const QString& text, float sizeClass, const QString& face) {
    if (mode_ == Printer) o_.WriteTextToPrinter(ob2_, sizeClass, face);
    put(text, face);
    if (mode_ == Printer) o_.restorePrinterFont(ob2_);
  }
  // Past a written piece by its width (the screen's horizontal pen follows the picture box).
  void advancePast(const QString& text) {
    // The horizontal screen pen moves to the picture box's CurrentX, where the printed text ended;
    // elsewhere it steps by the measured width.
    if (!vertical_ && mode_ == Screen) x_ = float(ob2_->CurrentX());
    else along(measure_->TextWidth(text));
  }
  void offset(int16_t code, int16_t phase) {
    if (vertical_) o_.getFontOffsetFollowY(mode_, code, face_, x_, y_, size_, H_, phase);
    else o_.getFontOffsetFollowX(mode_, code, face_, x_, y_, size_, H_, phase);
  }

  // A glyph between its offset and the way back. The screen's pen advances
  // by what the picture box printed, not by the offset that was taken back.
  void putGlyph(const QString& glyph, int16_t code) {
    // printedAt is taken after phase 0, so the width is what the picture box advanced while
    // printing. On the other targets it is 0.
    offset(code, 0);
    const double printedAt = x_;
    put(glyph, face_);
    printedWidth_ = mode_ == Screen ? ob2_->CurrentX() - printedAt : 0;
    offset(code, 1);
  }

  void plainLabel() override {
    // A horizontal screen label is set to black first.
    if (!vertical_ && mode_ == Screen) colour(kBlackText);
    piece(text_, size_, face_);
  }

  // The piece before the size change keeps the old size class. On the printer the new piece is
  // written one H lower (horizontal) or one H across (vertical), and the pen moves back after it.
  // On the screen and metafile, a horizontal piece at size class 2 shifts left and down by widths
  // of "O": 2 and 4 on the metafile, 0.2 and 0.4 on the screen.
  void sizeOnlyLabel(const QString& before, const QString& after, float previousSize) override {
    if (!before.isEmpty()) {
      piece(before, previousSize, face_);
      advancePast(before);
      if (!vertical_ && mode_ == Printer) y_ += H_;
    }
    if (fontModes()) {
      if (!vertical_ && size_ == 2) {
        const float T = float(measure_->TextWidth(QStringLiteral("O")));
        if (mode_ == Metafile) x_ -= 2 * T, y_ += 4 * T;
        else x_ -= 0.2f * T, y_ += 0.4f * T;
      }
      makeFont(writerPair_, face_, size_);
    }
    if (vertical_ && mode_ == Printer) across(H_);
    piece(after, size_, face_);
    giveBack(writerPair_);
    if (mode_ == Printer) {
      if (vertical_) across(-H_);
      else y_ -= H_;
    }
  }

  void breakOnlyLabel(const QString& first, const QString& second, int16_t kind) override {
    // On the screen kind 2 steps 1.8 H; metafile lines step 12 H vertically and 9 H horizontally.
    const double step = byMode(vertical_ ? PerMode{12, 0.9, 1.2} : PerMode{9, 0.9, 1.2}, mode_) * H_ * kind;
    if (!second.isEmpty()) piece(first, size_, face_);
    backToLineStart();
    across(step);
    piece(second.isEmpty() ? first : second, size_, face_);
  }

  // Outside symbol mode, a vertical glyph label first moves the pen back 9 W on the metafile or
  // 0.9 W on the screen. The part before the glyph advances differently in each mode. The glyph is
  // blue only for code 16 in symbol mode on the screen or metafile, and the part after it uses the
  // saved face.
  void glyphOnlyLabel(const QString& before, const QString& after, int16_t code) override {
    const bool symbols = o_.symbolMode;
    savedFace_ = face_;
    QString glyph;
    o_.glyphFor(code, face_, glyph);
    if (vertical_ && !symbols) along(-byMode({9, 0.9, 0}, mode_) * W_);
    if (!before.isEmpty()) {
      if (symbols && fontModes() && !vertical_) colour(kBlackText);
      if (mode_ == Printer) {
        offset(code, 0);
        piece(before, size_, symbols ? kArialNarrow : savedFace_);
        offset(code, 1);
      } else {
        piece(before, size_, face_);
      }
      if (vertical_ || mode_ == Screen) advancePast(before);
      else if (mode_ == Metafile) x_ = float(x_ + (symbols ? 1 : 8) * ob1_->TextWidth(before));
      else if (symbols) o_.getCharStepFollowX(ob2_, Printer, code, face_, x_, size_, before);
      else x_ = float(x_ + ob2_->TextWidth(before));
    }
    FontPair& pair = symbols ? lonePair_ : glyphPair_;
    gdi::COLORREF previousColour = kBlackText;
    const bool blue = symbols && code == 16 && fontModes();
    if (blue) previousColour = colour(kBlueText);
    makeFont(pair, face_, size_);
    if (mode_ == Printer) o_.WriteTextToPrinter(ob2_, size_, face_);
    putGlyph(glyph, code);
    // The pen steps past the glyph: vertically by its width or the printer's step, on the
    // horizontal screen by what was printed, and otherwise by getCharStepFollowX, with code 0 on
    // the metafile.
    if (vertical_) {
      if (mode_ == Printer) o_.getCharStepFollowY(ob2_, Printer, code, face_, y_, size_, glyph, E_);
      else along(measure_->TextWidth(glyph));
    } else if (mode_ == Screen) {
      x_ = float(x_ + printedWidth_);
    } else {
      o_.getCharStepFollowX(mode_ == Metafile ? ob1_ : ob2_, mode_, mode_ == Metafile ? 0 : code, face_, x_, size_,
                            glyph);
    }
    giveBack(pair);
    if (blue) colour(previousColour);
    if (mode_ == Printer) o_.restorePrinterFont(ob2_);
    if (!after.isEmpty()) {
      if (symbols && fontModes() && !vertical_) colour(kBlackText);
      piece(after, size_, savedFace_);
    }
  }

  // --- The walk -------------------------------------------------------------------
  void sizeChanged() override { makeFont(writerPair_, face_, size_); }

  // Vertically the symbol font is given back; horizontally, on the screen and metafile, black and
  // the label font return.
  void symbolModeEnded() override {
    if (vertical_) {
      giveBack(symbolPair_);
    } else if (fontModes()) {
      colour(kBlackText);
      makeFont(writerPair_, face_, size_);
    }
  }
  void scriptFaceBegun() override { makeFont(writerPair_, face_, size_); }
  void scriptFaceEnded() override {
    if (vertical_) giveBack(writerPair_);
    else makeFont(writerPair_, face_, size_);
  }

  // Vertical scripts switch to Arial Narrow, while horizontal ones keep the face. Subscripts move
  // across positively and superscripts negatively. Each move is added to subMoves_ or superMoves_,
  // so closeScripts takes all levels back in one move: screen subscripts of 0.4 H and then 0.2 H
  // nested come back by 0.6 H.
  void script(bool sub) override {
    openScriptSize();
    if (vertical_) {
      savedFace_ = face_;
      face_ = kArialNarrow;
    }
    const ScriptMoves& table = !vertical_ ? (sub ? kHorizontalSub : kHorizontalSuper)
                               : sub      ? (E_ == 2700 ? kVerticalSub2700 : kVerticalSub900)
                                          : kVerticalSuper;
    const double move = byMode(size_ == 7 ? table.size7 : nested_ ? table.nested : table.otherwise, mode_) * H_;
    if (sub) {
      ++subCount_;
      subMoves_ += move;
      across(move);
    } else {
      ++superCount_;
      superMoves_ += move;
      across(-move);
    }
    // Only a level that is not nested makes the font; nested levels write in it.
    if (!nested_) makeFont(writerPair_, face_, size_);
  }

  // After every written character and glyph: the subscript levels close if
  // there are any, else the superscript levels.
  void closeScripts() {
    // Subscripts close first, all levels at once, and one call closes only one kind; with none
    // open, the script size is left alone.
    if (subCount_ > 0) {
      giveBack(writerPair_);
      across(-subMoves_);
      subCount_ = 0;
      subMoves_ = 0;
    } else if (superCount_ > 0) {
      giveBack(writerPair_);
      across(superMoves_);
      superCount_ = 0;
      superMoves_ = 0;
    } else {
      return;
    }
    closeScriptSize();
  }

  // The pen steps across first, then returns along the text. At the first return the step counts
  // further + 1 lines. Horizontal size class 3 lines are closer: 0.75 H on the screen against 1 H.
  // A horizontal screen label at size class 4 with further 1 at its first return moves 2 H.
  void lineBreak(int pos, int further) override {
    const bool firstRun = o_.itisFirstReturn(text_) == pos;
    double step;
    if (vertical_) step = byMode({11, 1, 1.1}, mode_);
    else if (size_ == 3) step = byMode(firstRun ? PerMode{10, 0.75, 1} : PerMode{7.5, 0.75, 0.75}, mode_);
    else step = byMode({12, 1, 1.2}, mode_);
    across((firstRun ? further + 1 : 1) * step * H_);
    backToLineStart();
  }

  void character(const QString& c) override {
    // In symbol mode the horizontal writer puts plain characters in the
    // label face at the normal size, in black.
    const bool plainFace = o_.symbolMode && !vertical_;
    const QString face = plainFace ? kArialNarrow : face_;
    const float sizeClass = plainFace ? 4 : size_;
    FontPair plain;
    if (plainFace && fontModes()) {
      makeFont(plain, kArialNarrow, 4);
      colour(kBlackText);
    }
    if (mode_ == Printer) o_.WriteTextToPrinter(ob2_, sizeClass, face);
    put(c, face);
    giveBack(plain);
    // The vertical step uses the last glyph's code. The metafile and printer steps use code 0, and
    // the printer's step uses the piece's own face and size class.
    if (vertical_) o_.getCharStepFollowY(ob2_, mode_, glyphCode_, face_, y_, size_, c, E_);
    else if (mode_ == Screen) x_ = float(ob2_->CurrentX());
    else if (mode_ == Metafile) o_.getCharStepFollowX(ob1_, mode_, 0, face_, x_, size_, c);
    else o_.getCharStepFollowX(ob2_, mode_, 0, face, x_, sizeClass, c);
    if (mode_ == Printer) o_.restorePrinterFont(ob2_);
    closeScripts();
  }

  void glyph(int pos) override {
    // The previous code is passed on, and horizontal writers pass true.
    glyphCode_ = readGlyphCode(text_, pos, glyphCode_, !vertical_);
    savedFace_ = face_;
    const bool symbols = o_.symbolMode;
    o_.glyphFor(glyphCode_, face_, glyphChar_);
    // Outside symbol mode glyphs use glyphPair_; in symbol mode vertical ones use symbolPair_ and
    // horizontal ones the label pair.
    FontPair& pair = !symbols ? glyphPair_ : vertical_ ? symbolPair_ : writerPair_;
    // On the screen and metafile, horizontal symbol glyphs are always blue, vertical ones only for
    // code 16.
    const bool blue = symbols && fontModes() && (!vertical_ || glyphCode_ == 16);
    gdi::COLORREF previousColour = kBlackText;
    if (blue) previousColour = colour(kBlueText);
    makeFont(pair, face_, size_);
    if (mode_ == Printer) o_.WriteTextToPrinter(ob2_, size_, face_);
    putGlyph(glyphChar_, glyphCode_);
    if (vertical_) o_.getCharStepFollowY(ob2_, mode_, glyphCode_, face_, y_, size_, glyphChar_, E_);
    else if (mode_ == Screen) x_ = float(x_ + printedWidth_);
    else o_.getCharStepFollowX(ob2_, mode_, glyphCode_, face_, x_, size_, glyphChar_);
    giveBack(pair);
    if (blue) colour(previousColour);
    if (mode_ == Printer) o_.restorePrinterFont(ob2_);
    face_ = savedFace_;
    closeScripts();
  }

  surface::Surface* ob1_;
  surface::Surface* ob2_;
  bool vertical_;
  int32_t E_;
  surface::Surface* measure_;

  float x_ = 0, y_ = 0, lineX_ = 0, lineY_ = 0, H_ = 0, W_ = 0;
  int subCount_ = 0, superCount_ = 0;
  // The sums of the across moves of the open levels.
  double subMoves_ = 0, superMoves_ = 0;
  // Kept between glyphs and used for a vertical character's step.
  int16_t glyphCode_ = 0;
  QString glyphChar_;
  // How far the picture box advanced for the last glyph printed on the screen.
  double printedWidth_ = 0;
  FontPair writerPair_, glyphPair_, symbolPair_, lonePair_;
};

// Each call builds a new horizontal writer, so pen and script state never carry from one label to
// the next.
void DiagramLabels::writeLetterAPIXX(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, QString& text,
                                     float x, float y, int32_t angle, OutputTarget mode, int16_t setKind) {
  vb::trap(labelTrap(QStringLiteral("writeLetterAPIXX")),
           [&] { AxisWriter(*this, ob1, ob2, mmDC, mode, false, angle).write(text, x, y); });
}

// The vertical writer reads down at angle 2700 and up at any other angle.
void DiagramLabels::writeLetterAPIYY(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, QString& text,
                                     float x, float y, int32_t angle, OutputTarget mode, int16_t setKind) {
  vb::trap(labelTrap(QStringLiteral("writeLetterAPIYY")),
           [&] { AxisWriter(*this, ob1, ob2, mmDC, mode, true, angle).write(text, x, y); });
}

} // namespace diagram
