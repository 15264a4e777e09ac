#pragma once
// A status bar of panels addressed by key: text panels the program writes,
// and date and time panels that show the clock by themselves.

#include <QLabel>
#include <QStatusBar>
#include <vector>

class QTimer;

namespace controls {

enum PanelStyle : int { sbrText = 0, sbrDate = 6, sbrTime = 5 };

class StatusBarPanel : public QLabel {
  Q_OBJECT
public:
  StatusBarPanel(const QString& key, PanelStyle style, QWidget* parent);
  QString Key() const { return key_; }
  PanelStyle Style() const { return style_; }
  QString Text() const { return text(); }
  void SetText(const QString& value) { setText(value); }
  // Shows the clock now (date and time panels).
  void refresh();

private:
  QString key_;
  PanelStyle style_;
};

class StatusBar : public QStatusBar {
  Q_OBJECT
public:
  explicit StatusBar(QWidget* parent = nullptr);

  // A text panel stretches over the free width; date and time panels keep theirs.
  StatusBarPanel& AddPanel(const QString& key, PanelStyle style = sbrText);
  // Panels by key or by index from 1; an unknown one raises 35601 / 35600.
  StatusBarPanel& Panels(const QString& key) const;
  StatusBarPanel& Panels(int index) const;
  int PanelCount() const { return int(panels_.size()); }

private:
  std::vector<StatusBarPanel*> panels_;
  QTimer* clock_;
};

} // namespace controls
