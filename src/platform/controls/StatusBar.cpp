/*
 * Builds a status bar whose panels are QLabels kept in panels_ in adding order. One shared timer,
 * started by the first date or time panel, refreshes every panel each second; refresh changes only
 * date and time panels and leaves text panels as the program wrote them.
 */
#include "platform/controls/StatusBar.h"

#include "platform/vb/VbError.h"

#include <QDateTime>
#include <QLocale>
#include <QTimer>

namespace controls {

StatusBarPanel::StatusBarPanel(const QString& key, PanelStyle style, QWidget* parent)
    : QLabel(parent), key_(key), style_(style) {
  // Date and time panels show the clock at once, before the first tick.
  refresh();
}

void StatusBarPanel::refresh() {
  const QDateTime now = QDateTime::currentDateTime();
  if (style_ == sbrDate) setText(QLocale().toString(now.date(), QLocale::ShortFormat));
  else if (style_ == sbrTime) setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), clock_(new QTimer(this)) {
  setSizeGripEnabled(false);
  clock_->setInterval(1000);
  connect(clock_, &QTimer::timeout, this, [this] {
    for (StatusBarPanel* panel : panels_) panel->refresh();
  });
}

StatusBarPanel& StatusBar::AddPanel(const QString& key, PanelStyle style) {
  auto* panel = new StatusBarPanel(key, style, this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if (style == sbrText) {
    // Stretch 1 gives text panels the free width; permanent widgets keep their own size.
    addWidget(panel, 1);
  } else {
    addPermanentWidget(panel);
    clock_->start();
  }
  panels_.push_back(panel);
  return *panel;
}

StatusBarPanel& StatusBar::Panels(const QString& key) const {
  for (StatusBarPanel* panel : panels_)
    if (panel->Key() == key) return *panel;
  vb::Raise(35601, QStringLiteral("Element not found"));
}

StatusBarPanel& StatusBar::Panels(int index) const {
  if (index < 1 || index > PanelCount()) vb::Raise(35600, QStringLiteral("Index out of bounds"));
  return *panels_[std::size_t(index - 1)];
}

} // namespace controls
