#include "data/ErrorLog.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QORCDRom"));
  QApplication::setApplicationVersion(QStringLiteral("3.3.0"));

  ui::QtMessageBoxService messageBoxes;
  ui::setMessageBoxService(&messageBoxes);
  Module_Main_CD::installErrorLog();

  QMainWindow frame;
  frame.setWindowTitle(QStringLiteral("Veduz Diagrams CD ROM Application"));
  frame.resize(1024, 768);
  frame.show();
  return app.exec();
}
