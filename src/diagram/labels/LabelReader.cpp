/*
 * Reads a label for each of its readers. read keeps the text and takes the first short path whose
 * scanner matches; otherwise the text is walked left to right, and each code becomes a call of the
 * reader's step and a move past the code's fixed width. Symbol mode lives on the owner, so it
 * outlasts the label.
 */
#include "diagram/labels/LabelReader.h"

#include "diagram/labels/LabelFaces.h"
#include "diagram/labels/LabelWalk.h"
#include "platform/vb/Strings.h"

namespace diagram {

using namespace labels;

DiagramLabels::LabelReader::LabelReader(DiagramLabels& owner, bool axisRules, surface::Surface* fontTarget,
                                        OutputTarget mode, gdi::HDC mmDC)
    : o_(owner), mode_(mode), mmDC_(mmDC), face_(kArialNarrow), axisRules_(axisRules), fontTarget_(fontTarget) {}

void DiagramLabels::LabelReader::makeFont(FontPair& pair, const QString& face, float sizeClass) {
  if (fontModes()) o_.CreateFontOb(fontTarget_, mode_, escapement(), face, sizeClass, pair.font, pair.previous, mmDC_);
}

void DiagramLabels::LabelReader::giveBack(FontPair& pair) {
  if (fontModes()) o_.restoreFontOb(fontTarget_, mmDC_, mode_, pair.font, pair.previous);
}

// Only "SY" and "GM" act. "GM" ends symbol mode only while it is on, so a stray one leaves face_
// alone.
void DiagramLabels::LabelReader::glyphMode(const QString& code) {
  if (code == QLatin1String("SY")) {
    o_.symbolMode = true;
  } else if (code == QLatin1String("GM") && o_.symbolMode) {
    o_.symbolMode = false;
    face_ = restoredFace(savedFace_, face_);
    symbolModeEnded();
  }
}

void DiagramLabels::LabelReader::scriptFace(const QString& code) {
  if (code == QLatin1String("CS")) {
    savedFace_ = face_;
    face_ = kFreestyleScript;
    scriptFaceBegun();
  } else if (code == QLatin1String("SR")) {
    face_ = restoredFace(savedFace_, face_);
    scriptFaceEnded();
  }
}

// Size 4 becomes 1 and size 3 becomes 7. A level opened at 1 or 7 is marked nested, and other
// sizes stay as they are.
void DiagramLabels::LabelReader::openScriptSize() {
  if (size_ == 1 || size_ == 7) nested_ = true;
  if (size_ == 4) size_ = 1;
  else if (size_ == 3) size_ = 7;
}

void DiagramLabels::LabelReader::closeScriptSize() {
  nested_ = false;
  if (size_ == 1) size_ = 4;
  else if (size_ == 7) size_ = 3;
}

void DiagramLabels::LabelReader::dropMalformedMarker(QString& text) {
  vb::writeErrorLog(QStringLiteral("Error(s) found in ") + text);
  if (text.endsWith(QStringLiteral("{r"))) text.chop(2);
}

// The scanners run in this order and the first to match wins. hasSxxChrOnly writes the new class
// into size_ and the old one into previousSize.
void DiagramLabels::LabelReader::read(const QString& text) {
  text_ = text;
  QString before, after, second;
  float previousSize = size_;
  int16_t kind = 0, code = 0;
  if (!o_.hasSpecilaChrValue(text_)) return plainLabel();
  if (o_.hasSxxChrOnly(text_, before, after, size_, previousSize)) return sizeOnlyLabel(before, after, previousSize);
  if (o_.hasCloseBraceOnly(text_, before, second, kind)) return breakOnlyLabel(before, second, kind);
  if (o_.hasGxxChrOnly(text_, before, after, code)) return glyphOnlyLabel(before, after, code);
  walk();
}

void DiagramLabels::LabelReader::walk() {
  const int length = int(text_.size());
  int pos = 1;
  while (pos <= length) {
    const QChar c = text_.at(pos - 1);
    // A run of breaks is one call: in "a}}b" the walk calls lineBreak(2, 1) and goes on at 5.
    // numReturnV gives 0 when the run reaches the end of the text, so "a}}" makes two calls with
    // 0.
    if (c == QLatin1Char('}')) {
      const int further = o_.numReturnV(text_, pos);
      lineBreak(pos, further);
      pos += 1 + further;
      continue;
    }
    if (c != QLatin1Char('{')) {
      character(writtenCharacter(c));
      pos += 1;
      continue;
    }
    const QChar d = pos < length ? text_.at(pos) : QChar();
    const QString two = vb::Mid(text_, pos + 2, 2);
    if (d == QLatin1Char('-') || d == QLatin1Char('+')) {
      script(d == QLatin1Char('-'));
      pos += 2;
    } else if (d == QLatin1Char('S')) {
      size_ = readSizeClass(text_, pos);
      sizeChanged();
      pos += 4;
    } else if (d == QLatin1Char('f')) {
      glyphMode(two);
      pos += 4;
    } else if (d == QLatin1Char('F')) {
      scriptFace(two);
      pos += 4;
    } else if (d == QLatin1Char('g')) {
      glyph(pos);
      pos += 4;
    } else if (axisRules_) {
      pos += d == QLatin1Char('R') ? 5 : 2;
    } else {
      pos += 1;
    }
  }
}

} // namespace diagram
