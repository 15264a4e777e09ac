#pragma once
// The program started as main() starts it (its services, the splash window,
// the frame window and the disclaimer as the settings say) in a test
// application folder that holds a copy of the program's runtime files, with
// what would reach the desktop recorded: message boxes answered, the common
// dialogs scripted, the opener, the clipboard and the help window recorded,
// the printer printing into a PDF file. Each step of a user's path leaves a
// picture in the build folder (tests/user-path/<platform>): offscreen the
// program's windows as they paint themselves; on a display, what the screen
// shows, dialogs included:
//   scripts/on-x-display.sh build/tests/app_tests

#include "app/ProgramServices.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/HelpLauncher.h"
#include "platform/ui/ShellLauncher.h"
#include "support/ModalWindows.h"
#include "support/UserInput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class frmChkTORVEs_CD;
class frmCommentary_CD;
class frmMain_CD;
class frmSearch_CD;
class MainQORGUIFrm_CD;
class QMdiSubWindow;
class QMenuBar;
class QPushButton;

namespace apptest {

using testsupport::settle;
using testsupport::whenShown;

class UserPath : public testing::Test {
protected:
  // Copies the runtime files into the application folder and points the
  // diagram folder setting at its copy of the diagram files.
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The start-up up to the search window: Go on the splash window, and the
  // disclaimer (when the settings show it) closed with its box `tickNotAgain`.
  void start(bool tickNotAgain = true);
  // In the search window: the figures of a system (match mode "equals")
  // searched for and the row of `figure` clicked.
  void chooseFigure(const QString& system, const QString& figure);
  // The search window made active, a figure chosen as above and opened with
  // one of its buttons (View, Diagram); the window that opened.
  QWidget* openFigure(const QString& system, const QString& figure, QPushButton* frmSearch_CD::*button);
  // The same with View, and with Diagram: the commentary, the diagram window.
  frmCommentary_CD* openCommentary(const QString& system, const QString& figure);
  MainQORGUIFrm_CD* openDiagram(const QString& system, const QString& figure);
  // The check window, from the search window's File menu.
  frmChkTORVEs_CD* openCheckWindow();
  // The child window made the frame's active one.
  void activate(QWidget* form);
  // The frame's sub-window around a child window.
  static QMdiSubWindow* outer(QWidget* form);
  // A picture of the screen after a step of the path.
  void step(const QString& name);

  frmMain_CD* frame() const;
  frmSearch_CD* search() const;
  // The active child window's widget, or nullptr.
  QWidget* active() const;
  template <class W>
  W* activeAs() const {
    return qobject_cast<W*>(active());
  }
  // An item chosen with the mouse from the frame's menu bar, which shows the
  // active child window's menus.
  void chooseMenuItem(const QStringList& path);
  // The message box texts shown since the last call.
  QStringList messagesShown();
  // The dialog answered with a file of the test's own folder; its path.
  QString answerSaveAs(const QString& name, int filterIndex = 0);
  void answerPrinter();
  QString file(const QString& name) const { return files.filePath(name); }

  std::unique_ptr<app::ProgramServices> services;
  ui::RecordingCommonDialogService dialogs;
  ui::RecordingShellService opener;
  ui::RecordingClipboardService clipboard;
  ui::RecordingHelpService help;
  QTemporaryDir files; // where the user saves and prints
  QString printed;     // the PDF file the printer prints into
  int steps = 0;
};

} // namespace apptest
