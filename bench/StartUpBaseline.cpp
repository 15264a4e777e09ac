// The baseline of the start-up benchmark: the least a Qt program does to put
// a window on the screen, one empty main window in a bare application.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(800, 600);
  window.show();
  return app.exec();
}
