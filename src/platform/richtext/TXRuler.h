#pragma once
// The ruler of the text control: inches along the text column at the
// control's zoom and scroll position, the margins shaded, and the current
// paragraph's left, first-line and right indents marked.

#include <QWidget>

namespace richtext {

class TXRuler : public QWidget {
  Q_OBJECT

public:
  explicit TXRuler(QWidget* parent = nullptr);

  // textLeft: the x of the text column's left edge in this widget's pixels;
  // the width and the indents in twips.
  void showColumn(double textLeft, double pixelsPerTwip, int textWidth, int leftIndent, int firstIndent,
                  int rightIndent);

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  double textLeft_ = 0;
  double pixelsPerTwip_ = 1.0 / 15;
  int textWidth_ = 7920;
  int leftIndent_ = 0;
  int firstIndent_ = 0;
  int rightIndent_ = 0;
};

} // namespace richtext
