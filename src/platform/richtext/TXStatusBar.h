#pragma once
// The status bar of the text control: the page of the caret, its line on
// that page and its column, each counted from 1 as the document prints.

#include <QWidget>

class QLabel;

namespace richtext {

class TXStatusBar : public QWidget {
  Q_OBJECT

public:
  explicit TXStatusBar(QWidget* parent = nullptr);

  void showPosition(int page, int line, int column);
  // The text of field 0 ("Page n"), 1 ("Line n") or 2 ("Col n").
  QString fieldText(int index) const;

private:
  QLabel* fields_[3];
};

} // namespace richtext
