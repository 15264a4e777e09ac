// The drawn length of a label, for right alignment and centring. A measurer
// reads the markup as its writer does and adds up the width of every piece
// in the face and size class the writer uses; a line break starts the count
// again, so the length is that of the last line. It leaves the glyph mode,
// the fonts and the printer as it found them, so the writer that measured
// draws the label from the same state.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "diagram/labels/LabelFontScope.h"
#include "diagram/labels/LabelReader.h"
#include "diagram/labels/LabelWalk.h"

namespace diagram {

using namespace labels;
using enum OutputTarget;

namespace {
enum class Direction { X, Y, Angle };
}

class DiagramLabels::Measurer : public LabelReader {
public:
  Measurer(DiagramLabels& owner, surface::Surface* target, OutputTarget mode, gdi::HDC mmDC, Direction direction)
      : LabelReader(owner, direction != Direction::Angle, target, mode, mmDC), target_(target), direction_(direction) {}

  float measure(const QString& text) {
    if (!isDrawingTarget(mode_)) return 0;
    read(text);
    return length_;
  }

private:
  // The width of one piece in face F: with a font of its own where the
  // writer switches fonts, else in the font that is selected; on the
  // printer always in its printer font.
  float piece(const QString& text, const QString& face, float sizeClass, bool switchFont) {
    if (mode_ == Printer) {
      o_.WriteTextToPrinter(target_, sizeClass, face);
      const float w = float(target_->TextWidth(text));
      o_.restorePrinterFont(target_);
      return w;
    }
    if (!switchFont) return float(target_->TextWidth(text));
    FontPair pair;
    makeFont(pair, face, sizeClass);
    const float w = float(target_->TextWidth(text));
    giveBack(pair);
    return w;
  }

  // --- The short paths ------------------------------------------------------------
  void plainLabel() override { length_ = piece(text_, kArialNarrow, 4, true); }

  void sizeOnlyLabel(const QString& before, const QString& after, float previousSize) override {
    length_ = before.isEmpty() ? 0 : piece(before, face_, previousSize, false);
    length_ += piece(after, face_, size_, true);
  }

  void breakOnlyLabel(const QString& first, const QString&, int16_t) override {
    length_ = piece(first, face_, size_, false);
  }

  void glyphOnlyLabel(const QString& before, const QString& after, int16_t code) override {
    QString glyphFace = face_, glyph;
    o_.glyphFor(code, glyphFace, glyph);
    length_ = before.isEmpty() ? 0 : piece(before, face_, size_, false);
    length_ += piece(glyph, glyphFace, size_, true);
    if (!after.isEmpty()) length_ += piece(after, face_, size_, false);
  }

  // --- The walk -------------------------------------------------------------------
  // At "{fGM" the slanted measurer selects a font of the face brought back.
  // At "{FSR" the horizontal and slanted measurers select a font of the face
  // brought back, as their writers write in it (after a glyph the script
  // face itself); the vertical one gives the script face's font back, as its
  // writer does.
  void symbolModeEnded() override {
    if (direction_ == Direction::Angle) makeFont(facePair_, face_, size_);
  }
  void scriptFaceBegun() override { makeFont(facePair_, face_, size_); }
  void scriptFaceEnded() override {
    if (direction_ == Direction::Y) giveBack(facePair_);
    else makeFont(facePair_, face_, size_);
  }

  void glyph(int pos) override {
    glyphCode_ = readGlyphCode(text_, pos, glyphCode_, direction_ == Direction::X);
    savedFace_ = face_;
    QString glyph;
    o_.glyphFor(glyphCode_, face_, glyph);
    length_ += piece(glyph, face_, size_, true);
    face_ = savedFace_;
    endScripts();
  }

  void lineBreak(int, int) override { length_ = 0; }

  void character(const QString& c) override {
    // The horizontal writer puts plain characters of symbol mode in the
    // label face at the normal size.
    if (direction_ == Direction::X && o_.symbolMode) length_ += piece(c, kArialNarrow, 4, true);
    else length_ += piece(c, face_, size_, false);
    endScripts();
  }

  void sizeChanged() override {
    const bool switches = direction_ == Direction::X ? mode_ == Screen : fontModes();
    if (!switches) return;
    if (size_ == 4 && direction_ != Direction::Angle) giveBack(sizePair_);
    else makeFont(sizePair_, face_, size_);
  }

  void script(bool sub) override {
    openScriptSize();
    if (sub) ++subCount_;
    else ++superCount_;
    if (direction_ != Direction::X) {
      savedFace_ = face_;
      face_ = kArialNarrow;
    }
    if (!nested_) makeFont(scriptPair_, face_, size_);
  }

  void endScripts() {
    if (subCount_ > 0) subCount_ = 0;
    else if (superCount_ > 0) superCount_ = 0;
    else return;
    giveBack(scriptPair_);
    closeScriptSize();
  }

  surface::Surface* target_;
  Direction direction_;

  float length_ = 0;
  int subCount_ = 0, superCount_ = 0;
  int16_t glyphCode_ = 0;
  FontPair scriptPair_, sizePair_, facePair_;
};

float DiagramLabels::measureLabel(surface::Surface* target, const QString& text, OutputTarget mode, gdi::HDC mmDC,
                                  const QString& name, int direction) {
  float length = 0;
  const bool glyphMode = symbolMode;
  vb::trap(labelTrap(name), [&] {
    LabelFontScope fonts(*this, target, mmDC, mode);
    length = Measurer(*this, target, mode, mmDC, Direction(direction)).measure(text);
  });
  symbolMode = glyphMode;
  return length;
}

float DiagramLabels::getTxtLenFollowX(surface::Surface* target, const QString& text, OutputTarget mode, gdi::HDC mmDC) {
  return measureLabel(target, text, mode, mmDC, QStringLiteral("getTxtLenFollowX"), int(Direction::X));
}

float DiagramLabels::getTxtLenFollowY(surface::Surface* target, const QString& text, OutputTarget mode, gdi::HDC mmDC) {
  return measureLabel(target, text, mode, mmDC, QStringLiteral("getTxtLenFollowY"), int(Direction::Y));
}

float DiagramLabels::getTxtLenFollowAngle(surface::Surface* target, const QString& text, OutputTarget mode,
                                          gdi::HDC mmDC) {
  return measureLabel(target, text, mode, mmDC, QStringLiteral("getTxtLenFollowAngle"), int(Direction::Angle));
}

} // namespace diagram
