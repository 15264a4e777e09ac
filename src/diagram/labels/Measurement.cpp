// The drawn length of a label, for right alignment and centring. A measurer
// reads the markup as its writer does and adds up the width of every piece
// in the face and size class the writer uses; a line break starts the count
// again, so the length is that of the last line. It leaves the glyph mode,
// the fonts and the printer as it found them, so the writer that measured
// draws the label from the same state.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "diagram/labels/LabelFontScope.h"
#include "diagram/labels/LabelWalk.h"
#include "platform/vb/Strings.h"

namespace diagram {

using namespace labels;

namespace {
enum class Direction { X, Y, Angle };
}

class DiagramLabels::Measurer {
public:
  Measurer(DiagramLabels& owner, surface::Surface* target, int16_t mode, gdi::HDC mmDC, Direction direction)
      : o_(owner), target_(target), mode_(mode), mmDC_(mmDC), direction_(direction) {}

  float measure(const QString& text) {
    if (mode_ != kMetafile && mode_ != kScreen && mode_ != kPrinter) return 0;
    QString before, after, second;
    float previousSize = size_;
    int16_t kind = 0, code = 0;
    if (!o_.hasSpecilaChrValue(text)) return piece(text, kArialNarrow, 4, true);
    if (o_.hasSxxChrOnly(text, before, after, size_, previousSize)) {
      const float head = before.isEmpty() ? 0 : piece(before, face_, previousSize, false);
      return head + piece(after, face_, size_, true);
    }
    if (o_.hasCloseBraceOnly(text, before, second, kind)) return piece(before, face_, size_, false);
    if (o_.hasGxxChrOnly(text, before, after, code)) {
      QString glyphFace = face_, glyph;
      o_.glyphFor(code, glyphFace, glyph);
      float length = before.isEmpty() ? 0 : piece(before, face_, size_, false);
      length += piece(glyph, glyphFace, size_, true);
      if (!after.isEmpty()) length += piece(after, face_, size_, false);
      return length;
    }
    return walk(text);
  }

private:
  bool fontModes() const { return mode_ == kMetafile || mode_ == kScreen; }

  void makeFont(FontPair& pair, const QString& face, float sizeClass) {
    if (fontModes()) o_.CreateFontOb(target_, mode_, 0, face, sizeClass, pair.font, pair.previous, mmDC_);
  }
  void giveBack(FontPair& pair) {
    if (fontModes()) o_.restoreFontOb(target_, mmDC_, mode_, pair.font, pair.previous);
  }

  // The width of one piece in face F: with a font of its own where the
  // writer switches fonts, else in the font that is selected; on the
  // printer always in its printer font.
  float piece(const QString& text, const QString& face, float sizeClass, bool switchFont) {
    if (mode_ == kPrinter) {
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

  float walk(const QString& text) {
    const int n = int(text.size());
    const bool axisWriter = direction_ != Direction::Angle;
    float length = 0;
    int p = 1;
    while (p <= n) {
      const QChar c = text.at(p - 1);
      const QChar d = p < n ? text.at(p) : QChar();
      const QString two = vb::Mid(text, p + 2, 2);
      if (c == QLatin1Char('{') && (d == QLatin1Char('-') || d == QLatin1Char('+'))) {
        openScript(d == QLatin1Char('-'));
        p += 2;
      } else if (c == QLatin1Char('{') && d == QLatin1Char('S')) {
        size_ = readSizeClass(text, p);
        sizeFont();
        p += 4;
      } else if (c == QLatin1Char('{') && d == QLatin1Char('f')) {
        if (two == QLatin1String("SY")) {
          o_.symbolMode = true;
        } else if (two == QLatin1String("GM") && o_.symbolMode) {
          o_.symbolMode = false;
          face_ = restoredFace(savedFace_, face_);
          if (direction_ == Direction::Angle) makeFont(facePair_, face_, size_);
        }
        p += 4;
      } else if (c == QLatin1Char('{') && d == QLatin1Char('F')) {
        if (two == QLatin1String("CS")) {
          savedFace_ = face_;
          face_ = kFreestyleScript;
          makeFont(facePair_, face_, size_);
        } else if (two == QLatin1String("SR")) {
          face_ = restoredFace(savedFace_, face_);
          if (direction_ == Direction::Angle) makeFont(facePair_, face_, size_);
          else giveBack(facePair_);
        }
        p += 4;
      } else if (c == QLatin1Char('{') && d == QLatin1Char('g')) {
        glyphCode_ = readGlyphCode(text, p, glyphCode_, direction_ == Direction::X);
        const QString savedFace = face_;
        QString glyph;
        o_.glyphFor(glyphCode_, face_, glyph);
        length += piece(glyph, face_, size_, true);
        face_ = savedFace;
        endScripts();
        p += 4;
      } else if (c == QLatin1Char('{') && axisWriter) {
        // The horizontal and vertical writers skip a rotation code whole and
        // drop an unknown code with the character after it.
        p += d == QLatin1Char('R') ? 5 : 2;
      } else if (c == QLatin1Char('{')) {
        p += 1;
      } else if (c == QLatin1Char('}')) {
        length = 0;
        p += 1 + o_.numReturnV(text, p);
      } else {
        length += character(writtenCharacter(c));
        endScripts();
        p += 1;
      }
    }
    return length;
  }

  float character(const QString& c) {
    // The horizontal writer puts plain characters of symbol mode in the
    // label face at the normal size.
    if (direction_ == Direction::X && o_.symbolMode) return piece(c, kArialNarrow, 4, true);
    return piece(c, face_, size_, false);
  }

  void sizeFont() {
    const bool switches = direction_ == Direction::X ? mode_ == kScreen : fontModes();
    if (!switches) return;
    if (size_ == 4 && direction_ != Direction::Angle) giveBack(sizePair_);
    else makeFont(sizePair_, face_, size_);
  }

  void openScript(bool sub) {
    if (size_ == 1 || size_ == 7) nested_ = true;
    if (size_ == 4) size_ = 1;
    else if (size_ == 3) size_ = 7;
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
    nested_ = false;
    if (size_ == 1) size_ = 4;
    else if (size_ == 7) size_ = 3;
  }

  DiagramLabels& o_;
  surface::Surface* target_;
  int16_t mode_;
  gdi::HDC mmDC_;
  Direction direction_;

  QString face_ = kArialNarrow, savedFace_;
  float size_ = 4;
  int subCount_ = 0, superCount_ = 0;
  bool nested_ = false;
  int16_t glyphCode_ = 0;
  FontPair scriptPair_, sizePair_, facePair_;
};

float DiagramLabels::measureLabel(surface::Surface* target, const QString& text, int16_t mode, gdi::HDC mmDC,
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

float DiagramLabels::getTxtLenFollowX(surface::Surface* target, const QString& text, int16_t mode, gdi::HDC mmDC) {
  return measureLabel(target, text, mode, mmDC, QStringLiteral("getTxtLenFollowX"), int(Direction::X));
}

float DiagramLabels::getTxtLenFollowY(surface::Surface* target, const QString& text, int16_t mode, gdi::HDC mmDC) {
  return measureLabel(target, text, mode, mmDC, QStringLiteral("getTxtLenFollowY"), int(Direction::Y));
}

float DiagramLabels::getTxtLenFollowAngle(surface::Surface* target, const QString& text, int16_t mode,
                                          gdi::HDC mmDC) {
  return measureLabel(target, text, mode, mmDC, QStringLiteral("getTxtLenFollowAngle"), int(Direction::Angle));
}

} // namespace diagram
