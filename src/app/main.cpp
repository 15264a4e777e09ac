#include "app/ProgramServices.h"
#include "shell/MainWindow.h"
#include "shell/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app::ProgramServices services;

  File_CD::main();
  // Without a frame window no window is left to drive the program.
  if (!frmMain_CD::instance()) return 0;
  return app.exec();
}
