#pragma once
// The drawing layer of the diagram object: the output targets, the plot
// frame and the stored frames it is chosen from, the mapping between diagram
// values and plot positions, and the metafile device context of an export.
//
// Every drawing operation takes the OutputMode (0 a metafile device context,
// 1 the screen picture box, 2 the printer) and two targets: `ob1`, the
// reference picture box whose scale converts plot units to pixels for the
// metafile, and `ob2`, the picture box or printer drawn on in modes 1 and 2.

#include "diagram/model/DiagramModel.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/surface/Surface.h"
#include "platform/vb/VbArray.h"

#include <QString>
#include <cstdint>

namespace diagram {

// Output modes.
constexpr int16_t kMetafile = 0;
constexpr int16_t kScreen = 1;
constexpr int16_t kPrinter = 2;

// Every pen is a one-pixel standard pen on the Windows 98 family; the
// diagram window sets this at its load, and it is never true on this platform.
extern bool isWin98OS;

class DiagramDrawing : public DiagramModel {
public:
  // The plot frame of the drawing in progress: x left and right, y at the
  // axis minimum (bottom) and at the axis maximum (top).
  float myStartLTX = 0, myEndLTX = 0, myStartLTY = 0, myEndLTY = 0;

  // Stored frames, written by the diagram window before it draws.
  float myStartX = 0, myEndX = 0, myStartY = 0, myEndY = 0;         // binary, frame selector 0
  float myStartQX = 0, myEndQX = 0, myStartQY = 0, myEndQY = 0;     // binary, frame selector 1 ("Q")
  float myStartSX = 0, myEndSX = 0, myStartSY = 0, myEndSY = 0;     // "S" diagrams
  float myStartTX = 0, myStartTY = 0, myEndTY = 0;                  // ternary: left x, base y, apex y
  float myStartSTX = 0, myEndSTX = 0, myStartSTY = 0, myEndSTY = 0; // written by the window, read by none

  // The diagram value at plot position realV, for an axis whose values
  // StartV..EndV lie at plot positions realStartV..realEndV.
  float GetRelatiV(float realV, float StartV, float EndV, float realStartV, float realEndV);

  // Opens a metafile for an export to fName, its window extent the size of
  // the picture box `obj`; 0 (after a message) when it cannot be created.
  gdi::HDC createWMFObject(const QString& fName, surface::Surface* obj);
  // Closes the metafile of an export; the file stays on disk.
  void deleteWMFObject(gdi::HDC mmDC);

  // Copies the picture box's scale to the printer.
  void SetPrinterScale(surface::Surface* printer, surface::Surface* box);
  // Fills bufX and bufY with the first count points converted to pixels.
  void AvalTwipToPixel(surface::Surface* obj, int count, const vb::VbArray<float>& X, const vb::VbArray<float>& Y);

  // Fixed frames of the metafile target, in plot units.
  struct Frame {
    float startX, endX, startY, endY;
  };
  static constexpr Frame kMetafileFrameB{100000, 500000, 725720, 38680};
  static constexpr Frame kMetafileFrameQ{100000, 550000, 760000, 150000};
  static constexpr Frame kMetafileFrameS{90000, 580000, 840000, 52000};
  // Ternary: x of the left corner, y of the base, y of the apex.
  static constexpr float kMetafileTernaryStartX = 75000, kMetafileTernaryBaseY = 740000,
                         kMetafileTernaryApexY = 120000;

  // --- Provided by the label layer --------------------------------------------
  // The caption of a horizontal axis at (x, y) in diagram values; axisSet 0
  // maps y over the binary ranges, 1 over the ternary ones. Appends "{c" to
  // the caption, and sets a mode of 3 to 1.
  virtual void DrawHxInfor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x,
                           float& y, QString& caption, int16_t& outputMode, float& xStart, float& xEnd, float& yStart,
                           float& yEnd, int16_t& axisSet) = 0;
  // The caption of the vertical axis of a binary diagram.
  virtual void DrawVyInFor(surface::Surface* ob1, surface::Surface* ob2, gdi::HDC mmDC, int16_t& posCase, float& x,
                           float& y, QString& caption, int16_t& outputMode, float& xStart, float& xEnd) = 0;
  // The x (selector 1) or y (selector 0) of the point at distance d from
  // `base` in the direction from (x1, y1) to (x2, y2).
  virtual void getNextXYAPI(float& d, float& base, float& x1, float& y1, float& x2, float& y2, int16_t& selector,
                            float& result) = 0;

protected:
  float GetA(float StartV, float EndV, float realStartV, float realEndV);
  float GetB(float StartV, float EndV, float realStartV, float realEndV);
  // The plot position of a diagram value.
  float GetRealV(double value, float StartV, float EndV, float realStartV, float realEndV);

  // A plot length or position in the reference box's pixels, rounded (the
  // metafile target converts every coordinate this way; ScaleLeft and
  // ScaleTop do not enter).
  static int32_t pixelX(surface::Surface* ob, double x);
  static int32_t pixelY(surface::Surface* ob, double y);

  // Drawing state of one drawing operation.
  gdi::HGDIOBJ oldGdiObject = 0;
  int32_t gdiResult = 0;
  gdi::HMETAFILE wmfHandle = 0;
  gdi::HPEN curPen = 0;
  vb::VbArray<int32_t> penStyleArray;
  gdi::LOGBRUSH penLogBrush;
  gdi::POINT lastPoint;
  float curLineLength = 0;
  vb::VbArray<float> bufX, bufY;
};

} // namespace diagram
