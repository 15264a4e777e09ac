#pragma once
// The application object the harnesses that lay out text or draw need (for
// fonts), made once on the offscreen platform unless another is chosen.

#include <QApplication>

namespace fuzzing {

inline void ensureApplication() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

} // namespace fuzzing
