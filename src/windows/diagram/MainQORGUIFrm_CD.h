#pragma once
// The diagram window: one figure's diagrams, one at a time, chosen in its
// figure tree and drawn on its canvas, with the toolbar that switches the
// window's tools, the scroll bars that pan a zoomed view and the read-out
// boxes on its status bar. GraphicDetailed makes one per figure, sets the
// figure's identity in the public variables, loads and shows it.
//
// The window's procedures are spread over files by what they do: this
// class's load, tree and unload (MainQORGUIFrm_CD.cpp), layout and redraw
// (DiagramWindowLayout.cpp), zoom and scrolling (DiagramWindowZoom.cpp),
// the canvas's mouse (DiagramWindowCanvas.cpp), the toolbar
// (DiagramWindowToolbar.cpp), the menus (DiagramWindowMenus.cpp) and the
// export and printing (DiagramWindowExport.cpp). The rules behind them are
// plain code beside them (FigureTree, DiagramLayout, ScreenFrames,
// WorldWindow, ZoomState, ZoomBox, CurveFollow, LeverRule, PixelSearches,
// ToolsPicture, InteractionModes, ToolbarRules, DiagramView, DiagramExport).

#include "diagram/curves/OpeningLinks.h"
#include "diagram/curves/userPen_CD.h"
#include "platform/controls/CommonDialog.h"
#include "platform/vb/Command.h"
#include "shell/ChildWindows.h"
#include "windows/diagram/FigureTree.h"
#include "windows/diagram/InteractionModes.h"
#include "windows/diagram/ReadOuts.h"
#include "windows/diagram/ToolbarRules.h"
#include "windows/diagram/ToolsPicture.h"
#include "windows/diagram/WorldWindow.h"
#include "windows/diagram/ZoomState.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace controls {
class ScrollBar;
class Toolbar;
class TreeNode;
class TreeView;
} // namespace controls

class MainQORGUIFrm_CD : public QWidget,
                         public diagram::DiagramWindowLink,
                         public diagram::FigureTreeLink,
                         public shell::KeepsMinimumSize {
  Q_OBJECT
public:
  explicit MainQORGUIFrm_CD(QWidget* parent = nullptr);
  ~MainQORGUIFrm_CD() override;

  // --- Public variables; GraphicDetailed sets the first six before the load ---
  QString FigNumList;       // diagram numbers, one per order (diagram files only)
  QString VolNum;           // the figure's volume
  QString FigNum;           // the figure number
  QString FigOrders;        // comma list of the figure's orders, in tree order
  QString SelectedFigOrder; // the order to open, then the order shown
  QString FilePaths;        // diagram files below the diagram folder; empty: the database
  bool ViewTORVE = false;   // opened from the diagram file check window
  QString FigType;          // the base diagram's type, passed to the opening and the overlay picker
  std::unique_ptr<diagram::userPen_CD> myPen;
  bool diagramOpen = false;
  // The shown diagram is mirrored; an overlay is drawn over it.
  bool mirrorClicked() const { return rules_->view().mirrored; }
  bool overlayClick() const { return rules_->overlayOn(); }

  // --- Loading ---
  // Makes the diagram object, fills the tree, opens the selected diagram and
  // sets up the canvas; the first resize afterwards lays out and draws.
  void Form_Load();
  void updateTree(const QString& figNum, QString figOrders, const QString& filePaths);
  // The diagram file of the selected order, with its folder; empty when the
  // diagrams come from the database.
  QString diagramPath() const;
  // 10545 by 9210 twips: the size the window takes at its load and never
  // goes below while it is neither minimised nor maximised.
  QSize minimumOuterSize() const override;

  // --- Layout, scales and redraw ---
  // Draws the working copy with the driver of its type letter, at the zoom
  // level the window shows.
  void reDrawDiagram();
  // The plot frames of the type letter, without drawing.
  void setValueForALL();
  void setScaleToOriginal(surface::Surface& target, float xLeft, float xRight, float yBottom, float yTop);
  // The three colours the canvas's pixel searches look for.
  void setLineCol(int32_t first, int32_t second, int32_t third);
  void loadImage();

  // --- Zoom and scrolling ---
  // The zoom level the window shows (0, 1 or 2), and its label in Text16.
  int16_t getZoomIndex() const { return int16_t(zoom_.level()); }
  // The zoom level, the zoom box and the stored world windows.
  const diagramwindow::ZoomState& zoom() const { return zoom_; }
  void ShowZoomTimes(int level);
  // Shows the zoom's level: fits its stored window, zooms by the size step
  // (0 keeps the size, 1 zooms in, 2 out) about the window's centre, shows
  // the level's label, redraws and sets the scroll bars.
  void SetWorldWindow(int sizeStep);
  void scrollWorldHorizontal();
  void scrollWorldVertical();

  // --- Read-outs ---
  // Seven texts into Text1..Text7 (group 0) or Text8..Text14 (group 1).
  void ShowMAtTextBox(const std::array<QString, 7>& texts, int group);
  // Empties the tool read-out (Text8..Text14).
  void clearToolReadOut();
  // The pointer read-out at a canvas point.
  void ShowBTXYTAtStBar(QPointF at);

  // --- Tools (the rules: ToolbarRules) ---
  // The calculator converted from the unit as read (direction 0 mol% to
  // wt%, 1 wt% to mol%) with the molar masses of the end members as shown;
  // another direction only draws the diagram again.
  void convertWorkingCopy(int16_t direction, const diagramwindow::EndMembers<float>& weightsShown);
  // The end members as shown (left, right, top): their names where the
  // diagram gives them, and the molar masses held for them.
  diagramwindow::EndMembers<QString> endMembersShown();
  diagramwindow::EndMembers<float> weightsShown() const;
  // The rotation dialog chose a corner order.
  void rotateTo(int16_t order);

  // --- What the diagram object reaches of the window ---
  void setDiagramOpen(bool open) override { diagramOpen = open; }
  void setButtonEnabled(int index, bool enabled) override;
  void isMolOrWt(QString& title, bool& isMol, bool& isWt) override;
  void selectNode(int k) override;

  // --- Controls ---
  controls::Toolbar* asxToolbar1;
  controls::TreeView* fileTree;
  QFrame* Image1; // the frame behind the canvas
  surface::PictureBox* picCanvas;
  controls::ScrollBar* VScrollBar;
  controls::ScrollBar* HScrollBar;
  QStatusBar* sbStatus;
  QLabel* crossIco; // curve-following marker
  QLabel* barIco;   // lever-rule marker
  // Text1 to Text16: the read-out boxes (Text(1)..Text(16)).
  QLineEdit* Text(int n) const { return text_[n - 1]; }

  // The window's current tool and its canvas state.
  diagramwindow::InteractionModes& modes() { return *modes_; }
  // The three colours of the pixel searches.
  std::array<int32_t, 3> lineColours{};

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void fileTree_NodeClick(controls::TreeNode* node);
  QString diagramPathOf(const QString& order) const;
  bool checkOPST98();

  void Form_Resize();
  // The layout and redraw for a new size, as a command; put off while a
  // command runs (the command reads and draws into the diagram object the
  // redraw uses).
  void layOutForNewSize();
  vb::DeferredWork* resized_ = new vb::DeferredWork(this, [this] { layOutForNewSize(); });
  void setSizeForALL();

  void setScrollBars();
  void scrollWorld(Qt::Orientation bar);

  std::unique_ptr<diagramwindow::ToolbarRules> makeToolbarRules();
  void asxToolbar1_ButtonClick(int index);
  // The buttons show what the rules say is pressed.
  void showToolState();
  void switchOffPointerTools();
  bool readOverlay();

  void picCanvas_MouseDown(Qt::MouseButton button, QPointF at);
  void picCanvas_MouseMove(QPointF at);
  void picCanvas_MouseUp(Qt::MouseButton button, QPointF at);
  void picCanvas_KeyDown(int keyCode);
  // Removes a zoom box being dragged.
  void cancelZoomBox();
  void showCurveFollowReadOut();
  void showLeverShares();
  std::vector<int32_t> curveColours() const;
  // The pixels of the diagram's lines as the canvas shows them, without the
  // overlay, the labels and their leaders and the marks on the lines: what
  // curve following and the lever rule search.
  diagramwindow::PixelColour linePixels();
  diagramwindow::LeverRule::Search leverSearch() const;

  std::array<QLineEdit*, 16> text_{};
  // Where the pointer was last over the canvas, in its pixels: the pointer
  // read-out is made again there when the diagram is drawn anew.
  std::optional<QPointF> pointerPixel_;
  // The picture of the diagram's lines alone, drawn for the canvas's picture
  // when a tool first searches it.
  std::unique_ptr<diagramwindow::ToolsPicture> toolsPicture_;
  diagramwindow::ZoomState zoom_;
  std::unique_ptr<diagramwindow::InteractionModes> modes_;
  std::unique_ptr<diagramwindow::ToolbarRules> rules_;
  bool formLoading = false;
  bool settingScrollBars = false;
  // The children of the tree's root, in node order: what each opens.
  std::vector<diagramwindow::FigureNode> figureNodes_;
  // The tree's node of the diagram shown, selected again when a click
  // opens nothing.
  int shownNode_ = 0;
  float canvasAspect = 1;

  // === Menus, export and printing (DiagramWindowMenus.cpp, DiagramWindowExport.cpp) ===
public:
  // The menu bar that the frame shows while this window is active; the
  // items' names are the menus' names. mnuFileMag and mnuHelpMag are the
  // indexed items (from 1) of the File and Help menus.
  QMenuBar* mnuBar;
  QMenu* mnuFile;
  QAction* mnuFile_Search;
  std::array<QAction*, 6> mnuFileMag{}; // [1] to [5]
  QMenu* mnuEdit;
  QAction* mnuCopyImage;
  QAction* mnuPrintScreen;
  QMenu* mnuWindow;
  QAction* mnuCascade;
  QAction* mnuTileHorizontally;
  QAction* mnuTileVertically;
  QAction* mnuArrange;
  QMenu* mnuHelp;
  std::array<QAction*, 4> mnuHelpMag{}; // [1] to [3]
  QAction* mnuDisclaimer;
  QAction* mnuAbout;
  // The canvas's pop-up menu ("Popup"), never on the bar.
  QMenu* mnuClipBoard;
  QAction* mnuCopyImage1;
  QAction* mnuPrintScreen1;
  // The common dialog of the exports and the printing.
  controls::CommonDialog FileDialog;

private:
  void buildMenus();
  void PopupMenu(QMenu* menu, QPointF at);
  void mnuFile_Search_Click();
  void mnuFileMag_Click(int16_t index);
  void mnuCopyImage_Click();
  void mnuPrintScreen_Click();
  void saveDiagramAsWMF();
  void saveDiagramAsBitmap();
  void printDiagram();
};
