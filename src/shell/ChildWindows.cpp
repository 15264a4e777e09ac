#include "shell/ChildWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

QWidget* outerWindow(QWidget* form) {
  auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  return sub ? static_cast<QWidget*>(sub) : form;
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
  outerWindow(form)->showNormal();
  activate(form);
  form->setFocus();
}

} // namespace shell
