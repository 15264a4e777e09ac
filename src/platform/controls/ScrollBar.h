#pragma once
// A scroll bar with what the windows rely on: Min and Max in either order
// (Min above Max makes a bar whose values run the other way), an integer
// Value inside the range, small and large steps, and two events: Change
// when Value changes, from code or when the user lets go of the thumb, and
// Scroll while the user drags the thumb.

#include <QScrollBar>

namespace controls {

class ScrollBar : public QScrollBar {
  Q_OBJECT
public:
  explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int value);
  void SetMax(int value);
  int Value() const { return value(); }
  // Rounded to the nearest integer, halves to even; outside the range raises 380.
  void SetValue(double value);
  void SetSmallChange(int step) { setSingleStep(step); }
  void SetLargeChange(int step) { setPageStep(step); }

signals:
  void Change();
  void Scroll();

private:
  void applyRange();
  int min_ = 0, max_ = 0;
  bool dragged_ = false;
};

} // namespace controls
