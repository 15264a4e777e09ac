#pragma once
// The drawing members that the picture box and the printer object share:
// the scale (user, twips, pixels), the conversions between scale units, the
// current position, Line, PSet, Print, TextWidth and TextHeight, the drawing
// width, mode and colour, the font, and the device context (hDC) that draws on
// the same device. Colours are 24-bit values with red in the low byte.
//
// Positions map to device pixels as (x - ScaleLeft) * pixels / ScaleWidth;
// ScaleX and ScaleY convert lengths only. Text goes through the device
// context: Print and TextWidth use the font selected there (the object's own
// font unless the program selected another one) and its text colour.

#include "platform/gdi/CallLog.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/PainterDC.h"
#include "platform/surface/SurfaceFont.h"

#include <QImage>
#include <QPointF>
#include <QPolygon>
#include <QSize>
#include <memory>
#include <optional>

namespace surface {

// ScaleMode values.
constexpr int vbUser = 0;
constexpr int vbTwips = 1;
constexpr int vbPixels = 3;
// DrawMode values.
constexpr int vbXorPen = 7;
constexpr int vbCopyPen = 13;

constexpr int kInvalidPropertyValue = 380;

// How Print leaves the current position: at the start of the next line, or
// just after the text (the form ending in a semicolon).
enum class PrintEnd { NewLine, Stay };

// Line draws a segment, or with Box the outline of the rectangle it spans.
enum class LineShape { Segment, Box };

class Surface {
public:
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  gdi::HDC hDC();

  int ScaleMode() const { return scaleMode_; }
  void setScaleMode(int mode); // 0, 1 or 3; others raise 380
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Each of these switches to the user scale, keeping the other three values.
  void setScaleLeft(double value);
  void setScaleTop(double value);
  void setScaleWidth(double value);  // 0 raises 380
  void setScaleHeight(double value); // 0 raises 380
  void Scale(double x1, double y1, double x2, double y2); // (x1, y1) top left, (x2, y2) bottom right
  void Scale();                                            // back to twips
  // A length converted between scale modes (0 is the object's current scale).
  double ScaleX(double width, int fromScale, int toScale) const;
  double ScaleY(double height, int fromScale, int toScale) const;

  // A position in scale units as device pixels (where a marker or a menu
  // goes), and a device pixel position (where the mouse is) in scale units.
  QPointF toPixels(double x, double y) const { return {toPixelX(x), toPixelY(y)}; }
  // One coordinate alone: CurrentX and CurrentY are set once per letter of a label.
  double toPixelX(double x) const;
  double toPixelY(double y) const;
  QPointF toPixels(QPointF at) const { return toPixels(at.x(), at.y()); }
  QPointF fromPixels(QPointF pixels) const;
  // The device pixel a position falls in: the one a stroke through it is
  // drawn on and Point reads, so that what is found there is what was drawn.
  QPoint pixelAt(double x, double y) const { return pixelOf(toPixels(x, y)); }
  // The same for a device pixel position: the nearest pixel.
  static QPoint pixelOf(QPointF position) { return position.toPoint(); }
  // The colour of a picture's pixel; -1 outside the picture.
  static int32_t pointOf(const QImage& picture, QPoint pixel);

  double CurrentX() const;
  double CurrentY() const;
  void setCurrentX(double x);
  void setCurrentY(double y);

  int DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int width); // at least 1
  int DrawMode() const { return drawMode_; }
  void setDrawMode(int mode);   // vbCopyPen or vbXorPen
  int32_t ForeColor() const { return foreColor_; }
  void setForeColor(int32_t color);

  SurfaceFont& Font() { return font_; }
  const SurfaceFont& Font() const { return font_; }
  QString FontName() const { return font_.Name(); }
  void setFontName(const QString& name) { font_.setName(name); }
  double FontSize() const { return font_.Size(); }
  void setFontSize(double points) { font_.setSize(points); }

  // Without a colour a stroke takes ForeColor; DrawWidth and DrawMode apply.
  // The current position moves to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<int32_t> color = {},
            LineShape shape = LineShape::Segment);
  // Line from the current position.
  void LineFromCurrent(double x2, double y2, std::optional<int32_t> color = {});
  // Line from each point to the next, with the pixels of those Line calls
  // and logged as them: one stroke on a plain screen image, one stroke per
  // segment (under one pen) in XOR mode and on an antialiased target.
  void LineThrough(const QList<QPointF>& points, std::optional<int32_t> color = {});
  void PSet(double x, double y, std::optional<int32_t> color = {});
  // Writes at the current position; line breaks start new lines at the left edge.
  void Print(const QString& text, PrintEnd end = PrintEnd::NewLine);
  double TextWidth(const QString& text);  // of the widest line
  double TextHeight(const QString& text); // of all lines
  // Draws a picture at its own size with its top left at (x, y).
  void PaintPicture(const QImage& picture, double x, double y);
  // Keeps what is drawn from now on, through the members and hDC alike,
  // inside a rectangle in scale units (its edges included); none lets it
  // reach the whole device again.
  void setClip(std::optional<QRectF> area);
  // The same inside a polygon in scale units, the pixels its sides are
  // drawn on included.
  void setClipPolygon(const QPolygonF& area);

  // Logs the members called here (a change of the font as "Font" with the
  // font made for it) and the calls made on hDC.
  void setCallLog(gdi::CallLog* log);

protected:
  explicit Surface(std::unique_ptr<gdi::PainterDC> dc);
  // Selects the object's font into its context; the subclass calls it once constructed.
  void initialiseFont();

  gdi::PainterDC& dc() { return *dc_; }
  void log(const QString& name, QList<double> args, const QString& detail = QString()) const;

  virtual QSize devicePixels() const = 0;
  virtual double dpiX() const = 0;
  virtual double dpiY() const = 0;
  // Makes the device ready for drawing (a picture box takes its current size).
  virtual void prepareOutput() {}
  // Called before Print writes a line of that many pixels; a printer starts a new page when the line does not fit.
  virtual void roomForLine(double heightPixels) {}

  QPointF positionPixels() const { return position_; }
  void setPositionPixels(QPointF p) { position_ = p; }

private:
  friend class SurfaceFont;
  void fontChanged();
  double unitsPerPixelX(int mode) const;
  double unitsPerPixelY(int mode) const;
  void useUserScale();
  // The painter set for strokes of a colour in DrawWidth and DrawMode, until endStroke.
  QPainter& beginStroke(int32_t color);
  void endStroke(QPainter& p);
  // Draws a run of two or more points on a plain image, as one polyline would.
  void strokeVisible(QPainter& p, const QPolygon& run);
  // A segment, or the pixel where it has no length.
  static void segment(QPainter& p, QPoint a, QPoint b);
  double lineHeightPixels();

  std::unique_ptr<gdi::PainterDC> dc_;
  SurfaceFont font_;
  gdi::HFONT fontHandle_ = 0;
  int scaleMode_ = vbTwips;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1; // the user scale
  QPointF position_;                                    // in device pixels
  int drawWidth_ = 1;
  int drawMode_ = vbCopyPen;
  int32_t foreColor_ = 0;
  gdi::CallLog* log_ = nullptr;
};

} // namespace surface
