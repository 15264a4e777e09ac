/*
 * Sizes and activates the frame's child windows through the window that encloses each form. That
 * is the form's sub-window in the multiple-document area when it has one, and otherwise the form
 * itself. The minimum size it enforces joins the enclosing window's own minimum and size hint with
 * any minimum a KeepsMinimumSize form declares.
 */
#include "shell/ChildWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

QWidget* outerWindow(QWidget* form) {
  auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  return sub ? static_cast<QWidget*>(sub) : form;
}

QSize minimumOuterSize(QWidget* form) {
  QWidget* outer = outerWindow(form);
  QSize minimum = outer->minimumSize().expandedTo(outer->minimumSizeHint());
  if (const auto* keeper = dynamic_cast<const KeepsMinimumSize*>(form))
    minimum = minimum.expandedTo(keeper->minimumOuterSize());
  return minimum;
}

QSize outerSizeFor(const QWidget& form, const QSize& inner) {
  const auto* sub = qobject_cast<const QMdiSubWindow*>(form.parentWidget());
  return sub ? inner.grownBy(sub->contentsMargins()) : inner;
}

bool keepMinimumSize(QWidget* form) {
  QWidget* window = outerWindow(form);
  // Minimised and maximised windows are left as they are, and the result is false.
  if (window->isMinimized() || window->isMaximized()) return false;
  const QSize minimum = minimumOuterSize(form);
  const QSize before = window->size();
  // Each resize reads the window's current size, so fixing the height first keeps the width, and
  // the width fix then keeps the new height.
  if (window->height() < minimum.height()) window->resize(window->width(), minimum.height());
  if (window->width() < minimum.width()) window->resize(minimum.width(), window->height());
  return window->size() != before;
}

void activate(QWidget* form) {
  auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  if (!sub || !sub->mdiArea()) {
    form->raise();
    form->activateWindow();
  } else if (sub->mdiArea()->activeSubWindow() != sub) {
    sub->mdiArea()->setActiveSubWindow(sub);
  }
}

void bringForward(QWidget* form) {
  // Made active first: among maximised windows the active one is maximised.
  activate(form);
  outerWindow(form)->showNormal();
  form->setFocus();
}

} // namespace shell
