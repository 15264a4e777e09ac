#pragma once
// A device context drawing on an image of its own: the backing image of a
// picture box, or a bitmap drawn for export. Drawing is antialiased only when
// asked for, so a screen image keeps the exact colours it was drawn with.

#include "platform/gdi/PainterDC.h"

#include <QImage>
#include <functional>

namespace gdi {

class BitmapDC : public PainterDC {
public:
  // A picture box's context: no brush, transparent text, no antialiasing.
  explicit BitmapDC(QSize size = QSize(), COLORREF background = RGB(255, 255, 255), int dpi = 96);
  ~BitmapDC() override;

  // The picture with every line drawn (read while drawing goes on).
  const QImage& image() {
    flushLines();
    return image_;
  }
  QImage copyImage() { return image().copy(); }

  // A new size keeps what was drawn at the top left and fills the rest;
  // false, and nothing done, when the size is the same.
  bool resize(QSize size, COLORREF background);
  void fill(COLORREF color);

  void setRepaintHandler(std::function<void()> handler) { repaint_ = std::move(handler); }

protected:
  QPainter& activePainter() override;
  void painted() override;
  int logicalDpiX() const override { return dpi_; }
  int logicalDpiY() const override { return dpi_; }

private:
  QImage image_;
  QPainter painter_;
  int dpi_;
  std::function<void()> repaint_;
};

} // namespace gdi
