// Every label of one label set, placed by its anchors, and on paper the
// volume and figure line under the diagram.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "diagram/labels/LabelFontScope.h"
#include "platform/vb/Conversions.h"

namespace diagram {

using namespace labels;
using enum OutputTarget;

// For each label from 1 to numberMess, maps its anchors onto the drawing and picks a writer and
// escapement from the anchors and any rotation code. It then makes a font at that escapement on
// the metafile or screen, writes the label and gives the font back.
void DiagramLabels::writeLabelsAPI(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t numberMess,
                                   const vb::VbArray<QString>& messText, const vb::VbArray<float>& XL,
                                   const vb::VbArray<float>& YL, const vb::VbArray<float>& XR,
                                   const vb::VbArray<float>& YR, OutputTarget dcorWMF, int16_t isPrint, int16_t colorV,
                                   float fileLeftX, float fileRightX, int16_t BorT) {
  if (dcorWMF == Screen && screenLinesOnly) return;
  vb::trap(labelTrap(QStringLiteral("writeLabelsAPI")), [&] {
    // Each pass starts from the same state, so every paint of a diagram looks alike.
    symbolMode = false;
    setLabelColour(ob2, mmDC, dcorWMF, kBlackText);
    const bool fonts = dcorWMF == Metafile || dcorWMF == Screen;
    // y over the window of the copy this target shows, as the axes drew it.
    const CornerWindow& window = drawnWindow(copyDrawnBy(dcorWMF));
    // Without an axis end, the four drawing coordinates stay 0 for every label.
    const std::optional<float> yTo = yAxisEnd(copyDrawnBy(dcorWMF), BorT);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int i = 1; i <= numberMess; ++i) {
      if (yTo) {
        x1 = GetRealV(XL(i), fileLeftX, fileRightX, myStartLTX, myEndLTX);
        x2 = GetRealV(XR(i), fileLeftX, fileRightX, myStartLTX, myEndLTX);
        y1 = GetRealV(YL(i), window.leftY, *yTo, myStartLTY, myEndLTY);
        y2 = GetRealV(YR(i), window.leftY, *yTo, myStartLTY, myEndLTY);
      }
      QString text = messText(i);
      // The scope ends with each pass of the loop, after restoreFontOb, so fonts a writer leaves
      // behind are deleted before the next label.
      LabelFontScope labelFonts(*this, ob2, mmDC, dcorWMF);
      // The writer and the font escapement for this label.
      enum class Writer { Horizontal, Vertical, Angled } writer = Writer::Horizontal;
      int32_t escapement = 0, rotation = 0, angleValue = 0;
      int16_t secondAnchor = 1;
      // Equal, non-zero left and right y give level text. Equal, non-zero x give vertical text at
      // 900 only when the y differ, and level text otherwise.
      if (YL(i) != 0 && YR(i) != 0 && YL(i) == YR(i)) {
        writer = Writer::Horizontal;
      } else if (XL(i) != 0 && XR(i) != 0 && XL(i) == XR(i)) {
        if (YL(i) != YR(i) && (YL(i) != 0 || YR(i) != 0)) writer = Writer::Vertical, escapement = 900;
      } else {
        // Takes the rotation code out of this copy of the text: 0 means none, "{R090" gives 90,
        // and any other "{Rnnn" gives nnn times 10. With no code, a label without a right anchor
        // is level; one with a right anchor is slanted at the segment's angle.
        const int32_t R = hasRxxxValueAPI(text);
        if (R == 0 && XR(i) == 0 && YR(i) == 0) {
          writer = Writer::Horizontal;
        } else if (R == 0) {
          writer = Writer::Angled;
          escapement = getAngleAPI(x1, y1, x2, y2);
        } else if (R == 90 || R == 2700) {
          writer = Writer::Vertical;
          escapement = angleValue = R == 90 ? 900 : 2700;
        } else {
          writer = Writer::Angled;
          escapement = rotation = R;
          // A free rotation uses the second anchor only when both of its coordinates are non-zero.
          secondAnchor = XR(i) != 0 && YR(i) != 0 ? 1 : 0;
        }
      }
      if (fonts) CreateFontOb(ob2, dcorWMF, escapement, kArialNarrow, 4, curFont, oldFontObject, mmDC);
      if (writer == Writer::Horizontal) writeLetterAPIXX(ob1, ob2, mmDC, text, x1, y1, 0, dcorWMF, colorV);
      else if (writer == Writer::Vertical) writeLetterAPIYY(ob1, ob2, mmDC, text, x1, y1, angleValue, dcorWMF, colorV);
      else writeAngleLetter(ob1, ob2, mmDC, text, x1, y1, x2, y2, kArialNarrow, dcorWMF, isPrint, colorV, 1, rotation,
                            secondAnchor);
      if (fonts) restoreFontOb(ob2, mmDC, dcorWMF, curFont, oldFontObject);
    }
    // When isPrint is 2, the figure line goes 6.4 and 11 widths of "H" right of and below the
    // drawing's top left. An "H" 10 wide gives offsets of 64 and 110.
    if (isPrint == 2) {
      const double w = ob2->TextWidth(QStringLiteral("H"));
      const int16_t dx = vb::CInt(w * 6.4), dy = vb::CInt(w * 11);
      const QString line =
          QStringLiteral("Volume: ") + curVolumeNo + QStringLiteral("    ") + QStringLiteral("Figure: ") + figNumABC;
      printFigNum(ob2, line, dx + fileLeftX, dy + myStartLTY);
    }
  });
}

// Prints in 11-point Times New Roman, then restores the font size and name and leaves the print
// position at 0, 0.
void DiagramLabels::printFigNum(surface::Surface* target, const QString& text, float x, float y) {
  const float size = float(target->FontSize());
  const QString name = target->FontName();
  target->setFontSize(11);
  target->setFontName(QStringLiteral("Times New Roman"));
  target->setCurrentX(x);
  target->setCurrentY(y);
  target->Print(text);
  target->setFontSize(size);
  target->setFontName(name);
  target->setCurrentX(0);
  target->setCurrentY(0);
}

} // namespace diagram
