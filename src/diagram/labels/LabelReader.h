#pragma once
// The order in which every reader of a label (the three writers and the
// measurers) takes it: a label without codes is one piece; a label whose
// only code is one size code, one line break or one glyph code takes its
// short path; any other label is walked code by code. The readers differ in
// what they do at each step, and in one reading rule: the horizontal and
// vertical writers skip a rotation code whole and drop an unknown code with
// the character after it, the slanted one drops the "{" alone.

#include "diagram/labels/DiagramLabels.h"

#include <QString>

namespace diagram {

class DiagramLabels::LabelReader {
public:
  virtual ~LabelReader() = default;

protected:
  // fontTarget: the object whose device context takes the label fonts on
  // the screen (the metafile's context takes them on the metafile).
  LabelReader(DiagramLabels& owner, bool axisRules, surface::Surface* fontTarget, OutputTarget mode, gdi::HDC mmDC);

  // Reads the label, which stays in text_ while it is read.
  void read(const QString& text);

  virtual void plainLabel() = 0;
  virtual void sizeOnlyLabel(const QString& before, const QString& after, float previousSize) = 0;
  virtual void breakOnlyLabel(const QString& first, const QString& second, int16_t kind) = 0;
  virtual void glyphOnlyLabel(const QString& before, const QString& after, int16_t code) = 0;

  // The steps of the walk: at a code, at a line break (with the number of
  // further "}" of its run), at a character as it is written.
  virtual void script(bool sub) = 0;
  virtual void sizeChanged() = 0;      // size_ holds the class of a "{S" code
  virtual void symbolModeEnded() = 0;  // "{fGM": face_ is the saved face again
  virtual void scriptFaceBegun() = 0;  // "{FCS": face_ is "Freestyle Script"
  virtual void scriptFaceEnded() = 0;  // "{FSR": face_ is the saved face again
  virtual void glyph(int position) = 0;
  virtual void lineBreak(int position, int further) = 0;
  virtual void character(const QString& c) = 0;

  // The fonts of the pieces: on the metafile and the screen a font is made
  // in a pair at the text's escapement and given back; the printer takes a
  // printer font for each piece instead.
  bool fontModes() const { return mode_ == OutputTarget::Metafile || mode_ == OutputTarget::Screen; }
  void makeFont(FontPair& pair, const QString& face, float sizeClass);
  void giveBack(FontPair& pair);
  virtual int32_t escapement() const { return 0; }

  DiagramLabels& o_;
  OutputTarget mode_;
  gdi::HDC mmDC_;
  QString text_;
  float size_ = 4;
  // The face of the pieces, and the one "{FCS", a glyph or a script saved.
  QString face_;
  QString savedFace_;

  // A script level opens: a second level is nested; the normal sizes 4 and 3
  // turn into their script sizes 1 and 7.
  void openScriptSize();
  // The pending levels closed: the script sizes turn back.
  void closeScriptSize();
  bool nested_ = false;

  // A right-alignment marker with nothing after it: the label is written
  // where it stands, without the marker, and the fault is logged.
  static void dropMalformedMarker(QString& text);

private:
  void walk();
  void glyphMode(const QString& code);
  void scriptFace(const QString& code);
  bool axisRules_;
  surface::Surface* fontTarget_;
};

} // namespace diagram
