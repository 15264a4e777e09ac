#pragma once
// The frame window: the multiple-document window that holds every working
// window, with the menus to start a new search, end the program, arrange
// the child windows, open the help and show the disclaimer and about
// windows. One instance for the whole run; closing it ends the program.
// While a child window with a menu bar of its own is active, the frame's
// bar shows that child's menus.

#include "platform/controls/CommonDialog.h"

#include <QMainWindow>
#include <QPointer>
#include <optional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// Arrange codes of the Window menus.
enum ArrangeCode : int { vbCascade = 0, vbTileHorizontal = 1, vbTileVertical = 2, vbArrangeIcons = 3 };

class frmMain_CD : public QMainWindow {
  Q_OBJECT
public:
  frmMain_CD();
  ~frmMain_CD() override;

  // The frame window while it exists, else nullptr.
  static frmMain_CD* instance();

  // Loads the window (its load shows the search window) and shows it.
  void Show();

  // Arranges the child windows by an arrange code.
  void Arrange(int code);
  // Makes `child` a child window of the frame and shows it: at `outerSize`
  // (title bar and borders included) or else at the size its design gives
  // it, below the windows open before it, maximised while they are.
  QMdiSubWindow* ShowChild(QWidget* child, QSize outerSize = QSize());
  // The active child window's own widget, or nullptr.
  QWidget* ActiveForm() const;
  // Shows the one search window, bringing it forward when it is open.
  void ShowSearchWindow();
  // Lists the open child windows at the end of a Window menu (the frame's
  // or a child's), the active one checked; choosing one activates it.
  void ListChildWindows(QMenu* menu);

  QMdiArea* mdiArea;
  controls::CommonDialog CommonDialog1;

  QMenu* mnuFile;
  QAction* mnuNewSearch;
  QAction* mnuSaveas;
  QAction* mnuPrint;
  QAction* mnuExit;
  QMenu* mnuTools;
  QAction* mnuDiagramPath;
  QMenu* mnuWindow;
  QAction* mnuCascade;
  QAction* mnuTileHorizontally;
  QAction* mnuTileVertically;
  QAction* mnuArrangeIcons;
  QMenu* mnuHelp;
  QAction* mnuContents;
  QAction* mnuIndex;
  QAction* mnuhlpSearch;
  QAction* mnuDisclaimer;
  QAction* mnuAbout;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void MDIForm_Load();
  void mnuNewSearch_Click();
  void mnuExit_Click();

  void buildMenus();
  void showMenusOf(QWidget* form);
  void scrollToOrigin();
  QRect workArea() const;
  void cascade();
  void tile(Qt::Orientation bands);
  void arrangeIcons(std::optional<int> rowBottom = std::nullopt);

  QPointer<QWidget> searchWindow_;
  QList<QAction*> ownMenus_;
};
