#pragma once
// A line control: a straight line between two points of its container,
// drawn in the foreground colour. The widget covers the line's bounding box.

#include <QWidget>

namespace controls {

class Line : public QWidget {
  Q_OBJECT
public:
  explicit Line(QWidget* parent = nullptr);

  float X1() const { return x1_; }
  float Y1() const { return y1_; }
  float X2() const { return x2_; }
  float Y2() const { return y2_; }
  void SetPoints(float x1, float y1, float x2, float y2);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

} // namespace controls
