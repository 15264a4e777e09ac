#pragma once
// The picture box: a widget that keeps what is drawn on it in a persistent
// image and shows that image when it paints. Drawing on it is not
// antialiased, so every pixel has exactly the colour it was drawn in and
// Point reads it back. In the user scale a resize keeps ScaleWidth and
// ScaleHeight (the units stretch); the image grows or shrinks at its bottom
// and right, filled with BackColor.

#include "platform/gdi/BitmapDC.h"
#include "platform/surface/Surface.h"

#include <QWidget>

namespace surface {

class PictureBox : public QWidget, public Surface {
  Q_OBJECT

public:
  explicit PictureBox(QWidget* parent = nullptr);

  int32_t BackColor() const { return backColor_; }
  void setBackColor(int32_t color); // also clears the picture

  // Clears the picture to BackColor and moves the current position to the top left.
  void Cls();
  // The colour of the pixel at (x, y), -1 outside the picture.
  int32_t Point(double x, double y);
  // A copy of the persistent picture (bitmap export, clipboard).
  QImage Image();
  // Which picture the box holds: a new number each time it is cleared or
  // takes another size, so that what was made from a picture can tell
  // whether the box still holds it. Drawing on the picture keeps it.
  uint64_t pictureNumber();

protected:
  void paintEvent(QPaintEvent* event) override;
  QSize devicePixels() const override;
  double dpiX() const override { return logicalDpiX(); }
  double dpiY() const override { return logicalDpiY(); }
  void prepareOutput() override;

private:
  gdi::BitmapDC& bitmap();

  int32_t backColor_ = 0xFFFFFF;
  uint64_t pictureNumber_ = 0;
};

} // namespace surface
