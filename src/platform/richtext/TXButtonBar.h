#pragma once
// The formatting bar of the text control: font, size, bold, italic,
// underline and paragraph alignment. It shows the format at the caret and
// applies a choice to the selection of the control it is bound to.

#include <QPointer>
#include <QTextCharFormat>
#include <QWidget>

class QComboBox;
class QFontComboBox;
class QToolButton;

namespace richtext {

class TXTextControl;

class TXButtonBar : public QWidget {
  Q_OBJECT

public:
  explicit TXButtonBar(QWidget* parent = nullptr);

  // Called by TXTextControl::setButtonBar: the bar formats that control,
  // none once it has gone or left the bar (nullptr).
  void bind(TXTextControl* control);
  void showFormat(const QTextCharFormat& format, Qt::Alignment alignment);

  QFontComboBox* fontBox() const { return font_; }
  QComboBox* sizeBox() const { return size_; }
  QToolButton* boldButton() const { return bold_; }
  QToolButton* italicButton() const { return italic_; }
  QToolButton* underlineButton() const { return underline_; }
  // Left, centre, right, justify.
  QToolButton* alignButton(int index) const { return align_[index]; }

private:
  QToolButton* toggle(const QString& text, const QString& tip);
  void apply(const QTextCharFormat& format);

  QPointer<TXTextControl> control_; // a sibling, which may go first
  bool showing_ = false;
  QFontComboBox* font_;
  QComboBox* size_;
  QToolButton* bold_;
  QToolButton* italic_;
  QToolButton* underline_;
  QToolButton* align_[4];
};

} // namespace richtext
