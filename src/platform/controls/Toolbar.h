#pragma once
// An indexed toolbar of picture buttons (counted from 1): each button has a
// key, a picture, a tool tip, a width and a group number, a pressed state
// and an enabled state; the buttons stand a gap apart. The
// pressed state belongs to the program: a click does not change it, it only
// reports the button's index and key, and the owner decides what the button
// shows. An index without a button reads as not pressed and not enabled,
// and writing to it does nothing.

#include <QIcon>
#include <QList>
#include <QToolBar>

class QToolButton;

namespace controls {

class Toolbar : public QToolBar {
  Q_OBJECT
public:
  explicit Toolbar(QWidget* parent = nullptr);

  // A width in twips (0: none) makes the button at least that wide; it is
  // never narrower than its picture. A group of 0 is none.
  void AddButton(const QString& key, const QIcon& picture, const QString& toolTip, int width = 0, int group = 0);
  int ButtonCount() const { return int(buttons_.size()); }
  QString ButtonKey(int index) const;
  int ButtonWidth(int index) const;
  int ButtonGroup(int index) const;
  // Pixels between two buttons.
  int ButtonGap() const;
  void SetButtonGap(int pixels);

  bool ButtonPressed(int index) const;
  void SetButtonPressed(int index, bool pressed);
  bool ButtonEnabled(int index) const;
  void SetButtonEnabled(int index, bool enabled);

  // The button as a widget (for tests that click it).
  QToolButton* Button(int index) const;

signals:
  void ButtonClick(int index, const QString& key);

private:
  struct Design {
    int width, group;
  };
  QList<QToolButton*> buttons_;
  QList<Design> designs_;
};

} // namespace controls
