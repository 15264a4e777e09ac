#pragma once
// The commentary window: one figure's published commentary, or one
// information reference, as formatted text in the text control with its
// button bar, ruler and status bar; menus to find, select and copy text,
// switch the page view and the zoom, save, preview and print, arrange the
// windows and open the help. A child window of the frame; its menus take
// the frame's bar while it is active.
//
// The opener sets the public variables and the tag, then calls Show; the
// tag ("Commentary_" and the figure number, or "Info_" and the citation
// number) with the volume is how the opener finds an open window again. The menus are built
// and handled in CommentaryMenus.cpp.

#include "shell/ChildWindows.h"

#include <QString>
#include <QWidget>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace richtext {
class TXButtonBar;
class TXRuler;
class TXStatusBar;
class TXTextControl;
} // namespace richtext

class frmCommentary_CD : public QWidget, public shell::KeepsMinimumSize {
  Q_OBJECT
public:
  explicit frmCommentary_CD(QWidget* parent = nullptr);
  ~frmCommentary_CD() override;

  // Room for its bars with every button whole, and for six lines of text
  // between them.
  QSize minimumOuterSize() const override;

  // --- Public variables, set before Show --------------------------------------------
  double CurCommentaryID = 0; // above 0: this commentary; else the reference CurCitationNo
  QString CurVolumeNo;        // the figure's volume: with the tag, the window's key
  QString CurFigNo;           // shown in the caption of a commentary
  QString CurCitationNo;      // Related_Citation_No of a reference
  QString Tag;                // the opener's key of the window; the window does not read it

  // Loads the window and shows it as a child of the frame window (on its
  // own where there is no frame), at its design size, or as wide as the
  // page needs to show whole lines (the page fitted to the window's width
  // where the frame is narrower).
  void Show();
  void Form_Load();
  // Load the text control with the commentary or the reference.
  void ShowCommentary();
  void ShowInfoRef();
  QString GetRTFCommentary(double id);
  QString GetRTFInfoRef(const QString& citation);
  // The Export item: it asks for no file and saves nothing.
  void FileExportProc();

  // --- Controls -------------------------------------------------------------------
  richtext::TXButtonBar* TXButtonBar1;
  richtext::TXRuler* TXRuler1;
  richtext::TXTextControl* TXTextControl1;
  richtext::TXStatusBar* TXStatusBar1;

  QMenuBar* menuBar;
  QMenu* mnuFile;
  QAction* mnuFile_NewSearch;
  QAction* mnuFile_SaveAs;
  QAction* mnuFile_Export;
  QAction* mnuFile_PrintPreview;
  QAction* mnuFile_Print;
  QAction* mnuFile_Exit;
  QMenu* mnuEdit;
  QAction* mnuEdit_Find;
  QAction* mnuEdit_SelectAll;
  QAction* mnuEdit_Copy;
  QMenu* mnuView;
  std::array<QAction*, 3> mnuView_Layout{}; // Normal, Page Layout, Centered Page Layout
  QMenu* mnuView_Zoom;
  QList<QAction*> mnuView_ZoomItem; // "20%" ... "400%"
  QMenu* mnuWindow;
  QAction* mnuWindow_Cascade;
  QAction* mnuWindow_TileHorizontal;
  QAction* mnuWindow_TileVertical;
  QAction* mnuWindow_ArrangeIcons;
  QMenu* mnuHelp;
  QAction* mnuContents;
  QAction* mnuIndex;
  QAction* mnuSearch;
  QAction* mnuDisclaimer;
  QAction* mnuAbout;

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void buildMenus();
  void Form_Resize();
  int menuBarHeight() const;
  void showWholeLines();
  void activate();
  void loadText(const QByteArray& bytes);
  void TXTextControl1_MouseDown(int button, const QPoint& position);

  void mnuFile_NewSearch_Click();
  void mnuFile_SaveAs_Click();
  void mnuFile_PrintPreview_Click();
  void mnuFile_Print_Click();
  void mnuFile_Exit_Click();
  void mnuEdit_SelectAll_Click();
  void mnuView_Layout_Click(int index);
  void mnuView_ZoomItem_Click(int index);
};
