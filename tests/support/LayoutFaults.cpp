/*
 * Finds layout faults in a window by walking its visible named widgets and the widgets laid out
 * inside them. Each control is checked against its parent's rectangle, its font's line height and
 * the width its caption needs. Each pair sharing a parent is checked for overlap. Faults are
 * sentences naming controls by object name, or else by their parent's name, class and caption.
 * showsText grabs a widget's image and looks for a pixel row with many dark strokes.
 */
#include "support/LayoutFaults.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace testsupport {
namespace {

// Unnamed widgets are named through their parents, recursively: a button captioned OK inside a
// widget named bar reads bar's QPushButton "OK".
QString nameOf(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  QString caption;
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) caption = b->text();
  else if (const auto* l = qobject_cast<const QLabel*>(w)) caption = l->text();
  else if (const auto* c = qobject_cast<const QComboBox*>(w)) caption = c->currentText();
  const QString inside = w->parentWidget() ? nameOf(w->parentWidget()) : QString();
  return QStringLiteral("%1's %2 \"%3\"").arg(inside, QString::fromLatin1(w->metaObject()->className()), caption);
}

void addLaidOut(QLayout* layout, QList<QWidget*>& controls) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget()) controls << w;
    else if (QLayout* inner = item->layout()) addLaidOut(inner, controls);
  }
}

QList<QWidget*> controlsOf(QWidget& window) {
  QList<QWidget*> named;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    // Qt's own inner widgets (names starting with qt_) and separate windows are left out.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->isWindow()) continue;
    if (w->isVisibleTo(&window)) named << w;
  }
  QList<QWidget*> controls = named;
  for (QWidget* w : named)
    if (QLayout* layout = w->layout()) addLaidOut(layout, controls);
  // Widgets reached through layouts are filtered for visibility only here.
  controls.removeIf([&window](QWidget* w) { return !w->isVisibleTo(&window); });
  return controls;
}

// The text a control shows as its caption, and the width it has for it.
struct Caption {
  QString text;
  int room = 0;
};

Caption captionOf(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    // Wrapping labels and labels showing a pixmap give no caption, so their width is not checked.
    if (label->wordWrap() || label->pixmap().cacheKey() != 0) return {};
    const int indent = label->indent() > 0 ? label->indent() : 0;
    // The room is the contents width less both margins and any positive indent: a 100-pixel
    // contents rect with margin 4 and indent 6 leaves 86.
    return {label->text(), label->contentsRect().width() - 2 * label->margin() - indent};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    QString text = button->text();
    // The & that marks a shortcut key is not drawn, so it is dropped before measuring.
    text.remove(QLatin1Char('&'));
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
    return {text, button->width() - icon};
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&w)) return {group->title().remove(QLatin1Char('&')), group->width()};
  if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return {combo->currentText(), field.width()};
  }
  return {};
}

} // namespace

QStringList layoutFaults(QWidget& window) {
  QStringList faults;
  const QList<QWidget*> controls = controlsOf(window);
  for (QWidget* w : controls) {
    const QWidget* holder = w->parentWidget();
    // geometry() is in the parent's coordinates, the same ones as the parent's own rect().
    if (holder && !holder->rect().contains(w->geometry()))
      faults << QStringLiteral("%1 is cut by the edge of %2").arg(nameOf(w), nameOf(holder));
    const int line = w->fontMetrics().height();
    if (w->height() < line)
      faults << QStringLiteral("%1 is %2 pixels high, below a line of its font (%3)").arg(nameOf(w)).arg(w->height()).arg(line);
    const Caption caption = captionOf(*w);
    const int needed = w->fontMetrics().horizontalAdvance(caption.text);
    if (!caption.text.isEmpty() && needed > caption.room)
      faults << QStringLiteral("%1 cuts its caption (%2 of %3 pixels)").arg(nameOf(w)).arg(caption.room).arg(needed);
  }
  for (int i = 0; i < controls.size(); ++i)
    for (int j = i + 1; j < controls.size(); ++j) {
      QWidget* a = controls[i];
      QWidget* b = controls[j];
      // Only siblings are compared, so a control is never reported as covering the widget that
      // holds it.
      if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
        faults << QStringLiteral("%1 and %2 cover each other").arg(nameOf(a), nameOf(b));
    }
  return faults;
}

bool showsText(QWidget& view) {
  const QImage image = view.grab().toImage();
  constexpr int kStrokesOfALine = 8;
  for (int y = 0; y < image.height(); ++y) {
    int strokes = 0;
    bool dark = false;
    for (int x = 0; x < image.width(); ++x) {
      // Pixels with a gray value below 96 count as dark; each change from light to dark starts a
      // new stroke.
      const bool isDark = qGray(image.pixel(x, y)) < 96;
      if (isDark && !dark) ++strokes;
      dark = isDark;
    }
    if (strokes >= kStrokesOfALine) return true;
  }
  return false;
}

} // namespace testsupport
