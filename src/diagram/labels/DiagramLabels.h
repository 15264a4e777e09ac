#pragma once
// The label layer of the diagram object: every text of a drawn diagram. The
// labels with their inline markup, the axis captions, the number labels of
// curve attributes, the tie lines, and on paper the volume and figure line.
//
// A label is a string with brace codes (size classes, sub- and superscripts,
// glyph codes, face switches, rotation, alignment, line breaks). A writer
// walks it piece by piece and puts each piece out on one of the three
// targets (OutputTarget): the metafile device context through GDI text calls,
// the screen picture box through its Print, the printer through printer
// fonts and rotated printing.
//
// Nothing here opens a message box: labels are written while a diagram is
// painted, so a failure is written to the error log and the label is drawn as
// far as it got.

#include "diagram/draw/DiagramDrawing.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/surface/Surface.h"
#include "platform/vb/VbArray.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace diagram {

class DiagramLabels : public DiagramDrawing {
public:
  // Writes the labels of one label set: texts 1..numberMess with their first
  // (XL, YL) and second (XR, YR) anchors in diagram values, x mapped over
  // fileLeftX..fileRightX and y over the drawn window of the copy the target
  // shows (to its right y for BorT 0, to its top y for BorT 1). isPrint 2
  // adds the volume and figure line under the frame. Every call starts with
  // the glyph mode off and black text.
  void writeLabelsAPI(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t numberMess,
                      const vb::VbArray<QString>& messText, const vb::VbArray<float>& XL,
                      const vb::VbArray<float>& YL, const vb::VbArray<float>& XR, const vb::VbArray<float>& YR,
                      OutputTarget dcorWMF, int16_t isPrint, int16_t colorV, float fileLeftX, float fileRightX,
                      int16_t BorT);
  // One line of text at (x, y) in "Times New Roman" 11; the target's font is given back.
  void printFigNum(surface::Surface* target, const QString& text, float x, float y);

  // Axis captions: the caption is written centred under (x, y) or up along
  // the vertical axis; the caller's caption is left as it is.
  void DrawHxInfor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x, float& y,
                   QString& caption, OutputTarget& outputMode, float& xStart, float& xEnd, float& yStart, float& yEnd,
                   int16_t& axisSet) override;
  void DrawVyInFor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x, float& y,
                   QString& caption, OutputTarget& outputMode, float& xStart, float& xEnd) override;
  // Moves along any segment, those parallel to an axis included; a segment
  // whose ends coincide has no direction and leaves `base` where it is.
  void getNextXYAPI(float& d, float& base, float& x1, float& y1, float& x2, float& y2, int16_t& selector,
                    float& result) override;

protected:
  // A font made for a label piece and the font it replaced in the context.
  struct FontPair {
    gdi::HFONT font = 0;
    gdi::HGDIOBJ previous = 0;
  };

  // --- Markup scanners ----------------------------------------------------------
  bool hasSpecilaChrValue(const QString& text);
  int32_t hasRxxxValueAPI(QString& text);
  bool isRightJudgeAPI(QString& text, bool& malformed);
  bool isCenterJudgeAPI(QString& text, QString& centrePart, bool& malformed);
  bool hasTwoCtwoReturn(QString& text);
  bool hasSxxChrOnly(const QString& text, QString& before, QString& after, float& sizeClass, float& previousSize);
  bool hasCloseBraceOnly(const QString& text, QString& firstPart, QString& secondPart, int16_t& breakKind);
  bool hasGxxChrOnly(const QString& text, QString& before, QString& after, int16_t& glyphCode);
  int itisFirstReturn(const QString& text);
  int numReturnV(const QString& text, int position);

  // --- Fonts and text output ----------------------------------------------------
  void CreateFontOb(surface::Surface* target, OutputTarget mode, int32_t escapement, const QString& face,
                    float sizeClass, gdi::HFONT& newFont, gdi::HGDIOBJ& previousFont, gdi::HDC mmDC);
  void restoreFontOb(surface::Surface* target, gdi::HDC mmDC, OutputTarget mode, gdi::HFONT& newFont,
                     gdi::HGDIOBJ& previousFont);
  void textOutAt(surface::Surface* surface, gdi::HDC mmDC, float x, float y, const QString& text);
  void printTextAt(surface::Surface* target, const QString& text, float x, float y);
  void WriteTextToPrinter(surface::Surface* target, float sizeClass, const QString& face);
  void savePrinterFont(surface::Surface* target, const QString& face, int16_t size);
  void restorePrinterFont(surface::Surface* target);
  void printRotatedText(surface::Surface* target, const QString& face, int32_t escapement, const QString& text, float x,
                        float y);

  // --- Label writers ------------------------------------------------------------
  void writeLetterAPIXX(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, QString& text, float x, float y,
                        int32_t angle, OutputTarget mode, int16_t setKind);
  void writeLetterAPIYY(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, QString& text, float x, float y,
                        int32_t angle, OutputTarget mode, int16_t setKind);
  void writeAngleLetter(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, QString& text, float x1,
                        float y1, float& x2, float& y2, const QString& face, OutputTarget mode, int16_t isPrint,
                        int16_t setKind, int16_t further, int32_t rotation, int16_t secondAnchor);

  // --- Measurement ----------------------------------------------------------------
  float getTxtLenFollowX(surface::Surface* target, const QString& text, OutputTarget mode, gdi::HDC mmDC);
  float getTxtLenFollowY(surface::Surface* target, const QString& text, OutputTarget mode, gdi::HDC mmDC);
  float getTxtLenFollowAngle(surface::Surface* target, const QString& text, OutputTarget mode, gdi::HDC mmDC);

  // --- Alignment ------------------------------------------------------------------
  void setNewStartStrXAPI(OutputTarget mode, float& x, float length, const QString& code);
  void setNewStartStrYAPI(OutputTarget mode, float& y, float length, const QString& code, int32_t escapement);
  void setNewStartStrAngleAPI(float& x, float& y, float length, float x1, float y1, float x2, float y2,
                              const QString& code, OutputTarget mode);
  void MoveXYUDAPI(float x, float y, float& xOut, float& yOut, float x1, float x2, float y1, float y2, double d,
                   int16_t side);

  // --- Glyph and font-metric tables -----------------------------------------------
  QString getgxxValueAPI(int16_t code);
  void getGxxFontChar(int16_t code, QString& face, QString& character);
  int32_t getFontHeightAdjust(OutputTarget mode, float sizeClass, const QString& face);
  void getFontOffsetFollowX(OutputTarget mode, int16_t code, const QString& face, float& x, float& y, float sizeClass,
                            float H, int16_t phase);
  void getFontOffsetFollowY(OutputTarget mode, int16_t code, const QString& face, float& x, float& y, float sizeClass,
                            float H, int16_t phase);
  void getCharStepFollowX(surface::Surface* target, OutputTarget mode, int16_t code, const QString& face, float& x,
                          float sizeClass, const QString& character);
  void getCharStepFollowY(surface::Surface* target, OutputTarget mode, int16_t code, const QString& face, float& y,
                          float sizeClass, const QString& character, int32_t escapement);
  void getGxxShiftFollowAngle(surface::Surface* target, OutputTarget mode, int16_t code, const QString& face, float& x,
                              float& y, const QString& character, float sizeClass, float x1, float y1, float x2,
                              float y2);
  void getSymbolShiftFollowAngle(OutputTarget mode, int16_t code, const QString& face, float& x, float& y,
                                 float sizeClass, float H, int16_t phase, int32_t direction, float x1, float x2,
                                 float y1, float y2);

  // --- Attribute labels -------------------------------------------------------------
  void WriteTLabelForAttribute(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, const QString& text,
                               float x1, float y1, float x2, float y2, OutputTarget mode);
  // The attribute anchor of point `point` of curve `curve`: the index of the
  // drawn point nearest to it, that point, and two points beside it.
  void getAttriPointInB(surface::Surface* ob2, float curve, float point, float results[7], int16_t table,
                        int32_t& attrScanActive, OutputTarget mode, const vb::VbArray<int16_t>& pointCounts,
                        const vb::VbArray2<float>& X, const vb::VbArray2<float>& Y,
                        const vb::VbArray2<float>& codes, int32_t& prevIdx);

  // --- Tie lines ----------------------------------------------------------------------
  void DrawTieLine(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode, int16_t curve,
                   int16_t linePrimitive, int16_t colorCode, int16_t BorT, float styleCode, float unused,
                   const vb::VbArray<int16_t>& pointCounts, const vb::VbArray2<float>& X,
                   const vb::VbArray2<float>& Y, const vb::VbArray2<float>& C);
  void DrawRRtieLine(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, OutputTarget mode, int16_t curve,
                     int16_t linePrimitive, int16_t colorCode, int16_t BorT, float styleCode, float unused,
                     const vb::VbArray<int16_t>& pointCounts, const vb::VbArray2<float>& X,
                     const vb::VbArray2<float>& Y, const vb::VbArray2<float>& C);
  void getTestDLenV(surface::Surface* target, OutputTarget mode, float spacingStyle, float x1, float y1, float x2,
                    float y2, float& length, float& tickCount, float& step);
  // A point of a tie-line curve where the target draws it: diagram values
  // on the screen, plot units on the printer, pixels on the metafile.
  struct TiePoint {
    float x = 0, y = 0;
  };
  TiePoint tieLinePoint(surface::Surface* ob1, OutputTarget mode, int16_t table, float x, float y);

  // --- Geometry -----------------------------------------------------------------------
  int32_t getAngleAPI(float x1, float y1, float x2, float y2);
  int16_t getDirectionAPI(float x1, float y1, float x2, float y2);
  void changeXYBaseOnXYXY(surface::Surface* surface, surface::Surface* target, OutputTarget mode, float& x1, float& y1,
                          float x2, float y2);
  double getXYVfollowAngle(surface::Surface* surface, surface::Surface* target, const QString& text, OutputTarget mode,
                           int32_t angle, float x, float y, int16_t selector);

  // --- Font-class text runs -------------------------------------------------------
  void DrawWMFText(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, const QString& text, float x, float y,
                   int32_t escapement, int16_t sizeCode, int16_t fontClass, OutputTarget mode, int16_t colorKind);
  void DrawTextToPrinter(surface::Surface* printer, const QString& text, float x, float y, int32_t escapement,
                         int16_t sizeCode, int16_t fontClass);

  // --- Provided by the curve layer ------------------------------------------------
  // Decodes a point code into the attribute flags; attrBit16 is the one read here.
  virtual void checkLineAttribute(float code, int16_t BorT) = 0;
  // The drawn points of the curve sampled last, from 1, and their count.
  virtual const vb::VbArray<float>& drawnPointsX() = 0;
  virtual const vb::VbArray<float>& drawnPointsY() = 0;
  virtual float BArrayLen() = 0;

  // The point `d` along the segment from (x1, y1) to (x2, y2), one
  // coordinate (selector 1 x, 0 y) at a time.
  float nextXY(float d, float base, float x1, float y1, float x2, float y2, int16_t selector);

  // --- Label state ----------------------------------------------------------------------
  // The glyph mode of the markup: set by "{fSY", cleared by "{fGM".
  bool symbolMode = false;
  // The label font and the font it replaced, and the height of the next label font.
  gdi::HFONT curFont = 0;
  gdi::HGDIOBJ oldFontObject = 0;
  int32_t labelFontHeight = 0;
  // The printer font saved around one printed piece.
  QString savedFontName;
  int32_t savedFontSize = 0;
  bool savedFontStyle[4] = {false, false, false, false}; // bold, italic, strikethrough, underline

  // Attribute flag bit 16, set by checkLineAttribute; the scan state of the
  // attribute anchors of one curve: the code that opened it, kept as read
  // (a code may lie beyond any 16-bit range).
  int16_t attrBit16 = 0;
  int16_t attrSkipPoint = 0;
  float attrScanState = 0;

private:
  friend class LabelFontScope;
  class LabelReader;
  // The face and character of a glyph code in the present glyph mode; in
  // symbol mode a code without a glyph gives no character.
  void glyphFor(int16_t code, QString& face, QString& character);
  // Sets the text colour of the context the pieces go to (none on the
  // printer) and gives the colour it replaced.
  gdi::COLORREF setLabelColour(surface::Surface* target, gdi::HDC mmDC, OutputTarget mode, gdi::COLORREF colour);
  // The start of an axis caption: its output mode (3 is the screen), glyph
  // mode off and black text.
  OutputTarget beginCaption(surface::Surface* ob2, gdi::HDC mmDC, OutputTarget& outputMode);
  // The measurers' common body: direction 0 horizontal, 1 vertical, 2 slanted.
  float measureLabel(surface::Surface* target, const QString& text, OutputTarget mode, gdi::HDC mmDC,
                     const QString& name, int direction);

  class AxisWriter;
  class AngleWriter;
  class Measurer;

  // Every font CreateFontOb has made and not yet seen deleted; a font scope
  // deletes those made inside it.
  std::vector<gdi::HFONT> madeFonts_;
  // A label font that replaced its own slot's font while that font was
  // selected, and the font it replaced (its slot's previous font now).
  struct Replacement {
    gdi::HFONT font, replaced;
  };
  std::vector<Replacement> replacements_;
  // Forgets the replacement a font made (a font deleted or given back).
  void forgetReplacement(gdi::HFONT font);
  // Fonts out of every slot, left for their scope to delete.
  std::vector<gdi::HFONT> lostFonts_;
  static constexpr std::size_t kMostLostFonts = 32;
};

} // namespace diagram
