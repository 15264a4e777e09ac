/*
 * Gathers every top-level widget, plus the content widget of each MDI subwindow beneath them.
 * FormIsLoaded compares the given pointer against that list and returns false when nothing
 * matches.
 */
#include "shell/Forms.h"

#include "platform/vb/Trap.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>

namespace File_CD {

QWidgetList LoadedForms() {
  QWidgetList forms;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    forms << window;
    for (QMdiSubWindow* child : window->findChildren<QMdiSubWindow*>())
      if (child->widget()) forms << child->widget();
  }
  return forms;
}

bool FormIsLoaded(const QWidget* form) {
  bool loaded = false;
  vb::trap(vb::TrapSite::module(QStringLiteral("FormIsLoaded")), [&] {
    const QWidgetList forms = LoadedForms();
    for (int i = 0; i < forms.size() && !loaded; ++i) loaded = forms.at(i) == form;
  });
  return loaded;
}

} // namespace File_CD
