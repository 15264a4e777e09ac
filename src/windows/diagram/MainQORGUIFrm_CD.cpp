// The diagram window's controls, its load and unload, and the figure tree.

#include "windows/diagram/MainQORGUIFrm_CD.h"

#include "data/RegistrySettings.h"
#include "diagram/draw/DiagramDrawing.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "platform/db/Connection.h"
#include "platform/gdi/FontSubstitution.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Command.h"
#include "platform/vb/Strings.h"
#include "shell/ChildWindows.h"
#include "shell/OSVersion.h"
#include "windows/diagram/DiagramPictures.h"
#include "windows/diagram/FigureTree.h"
#include "windows/diagram/ScreenFrames.h"
#include "windows/diagram/WindowTrap.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>

using diagramwindow::windowTrap;
using diagramwindow::windowTrapCD;

namespace {

// Design sizes in pixels at 96 dots per inch.
constexpr int kToolbarHeight = 32;
constexpr int kTreeWidth = 130;
constexpr int kStatusHeight = 31; // as high as the toolbar leaves above the scroll bar
constexpr int kReadOutHeight = 18;
// Widths of the read-out boxes in digits: per group a title and three label
// and value pairs ("Curve Follow", "Right%:", "1234.56" ...), then "Zoom:"
// and the level.
constexpr int kReadOutChars[16] = {7, 5, 7, 4, 7, 6, 7, 12, 6, 7, 7, 7, 6, 7, 5, 3};

// The colours the pixel searches look for: the gaps of styled lines (near
// white), the axes and frame (dark grey) and the curves (blue).
constexpr int32_t kGapColour = gdi::RGB(245, 245, 245), kAxisColour = gdi::RGB(50, 50, 50),
                  kCurveColour = gdi::RGB(0, 0, 255);

} // namespace

MainQORGUIFrm_CD::MainQORGUIFrm_CD(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MainQORGUIFrm_CD"));
  rules_ = makeToolbarRules();
  buildControls();
  buildMenus();
}

// Form_Unload: the diagram object and its data go with the window.
MainQORGUIFrm_CD::~MainQORGUIFrm_CD() = default;

void MainQORGUIFrm_CD::buildControls() {
  asxToolbar1 = new controls::Toolbar(this);
  asxToolbar1->setObjectName(QStringLiteral("asxToolbar1"));
  asxToolbar1->SetButtonGap(diagramwindow::kButtonGap);
  for (int i = 0; i < diagramwindow::kButtonCount; ++i) {
    const diagramwindow::ButtonDesign& design = diagramwindow::kButtonDesigns[i];
    asxToolbar1->AddButton(QString::fromLatin1(design.key), diagramwindow::toolbarPicture(i + 1),
                           QString::fromLatin1(design.toolTip), design.width, design.group);
  }
  asxToolbar1->setGeometry(0, 0, 800, kToolbarHeight);
  // Each handler runs as a command: what it lets run starts no other.
  vb::connectCommand(asxToolbar1, &controls::Toolbar::ButtonClick, this,
                     [this](int index, const QString&) { asxToolbar1_ButtonClick(index); });

  fileTree = new controls::TreeView(this);
  fileTree->setObjectName(QStringLiteral("fileTree"));
  fileTree->SetImageList(diagramwindow::treeImages());
  fileTree->setGeometry(0, kToolbarHeight, kTreeWidth, 400);
  vb::connectCommand(fileTree, &controls::TreeView::NodeClick, this, [this](controls::TreeNode* node) {
    vb::trap(windowTrap(QStringLiteral("fileTree_NodeClick")), [&] { fileTree_NodeClick(node); });
  });

  const int canvasLeft = int(kTreeWidth * 1.02 + 0.5);
  Image1 = new QFrame(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Image1->setGeometry(canvasLeft, kToolbarHeight, 560, 400);

  picCanvas = new surface::PictureBox(this);
  picCanvas->setObjectName(QStringLiteral("picCanvas"));
  picCanvas->setGeometry(canvasLeft, kToolbarHeight, 540, 380);
  picCanvas->setFocusPolicy(Qt::ClickFocus);
  picCanvas->setMouseTracking(true);
  picCanvas->installEventFilter(this);

  const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  VScrollBar = new controls::ScrollBar(Qt::Vertical, this);
  VScrollBar->setObjectName(QStringLiteral("VScrollBar"));
  VScrollBar->setGeometry(canvasLeft + 540, kToolbarHeight, barExtent, 380);
  HScrollBar = new controls::ScrollBar(Qt::Horizontal, this);
  HScrollBar->setObjectName(QStringLiteral("HScrollBar"));
  HScrollBar->setGeometry(canvasLeft, kToolbarHeight + 380, 540, barExtent);
  vb::connectCommand(HScrollBar, &controls::ScrollBar::Change, this, [this] { scrollWorldHorizontal(); });
  vb::connectCommand(HScrollBar, &controls::ScrollBar::Scroll, this, [this] { scrollWorldHorizontal(); });
  vb::connectCommand(VScrollBar, &controls::ScrollBar::Change, this, [this] { scrollWorldVertical(); });
  vb::connectCommand(VScrollBar, &controls::ScrollBar::Scroll, this, [this] { scrollWorldVertical(); });

  sbStatus = new QStatusBar(this);
  sbStatus->setObjectName(QStringLiteral("sbStatus"));
  sbStatus->setSizeGripEnabled(false);
  sbStatus->setGeometry(0, 480, 700, kStatusHeight);

  // A narrow face fits two read-outs and the zoom level into the smallest window.
  QFont readOutFont = font();
  readOutFont.setFamilies(gdi::substituteFace(QStringLiteral("Arial Narrow")).families);
  const QFontMetrics metrics(readOutFont);
  int left = 2;
  for (int i = 0; i < 16; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(readOutFont);
    box->setTextMargins(0, 0, 0, 0);
    const int width = metrics.horizontalAdvance(QString(kReadOutChars[i], QLatin1Char('0'))) + 5;
    box->setGeometry(left, 480, width, kReadOutHeight);
    left += width + ((i == 6 || i == 13) ? 4 : 1);
    text_[i] = box;
  }

  crossIco = new QLabel(picCanvas);
  crossIco->setObjectName(QStringLiteral("crossIco"));
  crossIco->setPixmap(diagramwindow::crossMarker());
  barIco = new QLabel(picCanvas);
  barIco->setObjectName(QStringLiteral("barIco"));
  barIco->setPixmap(diagramwindow::barMarker());
  // Markers lie over the canvas without taking its mouse.
  for (QLabel* marker : {crossIco, barIco}) {
    marker->adjustSize();
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const auto drawLines = [this](surface::PictureBox& canvas) {
    return diagramwindow::drawLinesAlone(*myPen, canvas, getZoomIndex(), !rules_->view().rotated());
  };
  toolsPicture_ = std::make_unique<diagramwindow::ToolsPicture>(*this, *picCanvas, drawLines);
  modes_ = std::make_unique<diagramwindow::InteractionModes>(*picCanvas, linePixels(), zoom_, *crossIco, *barIco);
}

void MainQORGUIFrm_CD::Form_Load() {
  vb::trap(windowTrap(QStringLiteral("Form_Load")), [&] {
    formLoading = true;
    myPen = std::make_unique<diagram::userPen_CD>();
    updateTree(FigNum, FigOrders, FilePaths);
    if (!FilePaths.isEmpty())
      myPen->openSelectedDiagram(this, this, picCanvas, VolNum, FigNum, FigOrders, SelectedFigOrder, 2, FigType,
                                 diagramPath());
    else
      myPen->openSelectedDiagram(this, this, picCanvas, VolNum, FigNum, FigOrders, SelectedFigOrder, 2, FigType);
    rules_->diagramOpened(*myPen);
    loadImage();
    setScaleToOriginal(*picCanvas, 0, diagramwindow::kWorldSize, diagramwindow::kWorldSize, 0);
    setLineCol(kGapColour, kAxisColour, kCurveColour);
    canvasAspect = float(picCanvas->ScaleHeight() / picCanvas->ScaleWidth());
    diagram::isWin98OS = checkOPST98();
    ShowZoomTimes(0);
    shell::outerWindow(this)->resize(minimumOuterSize());
    formLoading = false;
  });
  formLoading = false;
}

void MainQORGUIFrm_CD::updateTree(const QString& figNum, QString figOrders, const QString& filePaths) {
  vb::trap(windowTrapCD(QStringLiteral("updateTree")), [&] {
    const int16_t count = myPen->getFigOrderNum(figOrders);
    fileTree->ClearNodes();
    figureNodes_.clear();
    if (figNum.isEmpty()) {
      ui::MsgBox(QStringLiteral("Error: No figure number found!"), ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
      return;
    }
    controls::TreeNode* root = fileTree->AddNode(nullptr, QString(), diagramwindow::rootNodeText(figNum), 3, 3);
    QStringList orders;
    if (!figOrders.isEmpty() || !myPen->figDefault.isEmpty())
      for (int16_t i = 1; i <= count; ++i) orders << myPen->getFigOrderStr(figOrders, i);
    figureNodes_ = diagramwindow::figureNodes(figNum, orders, FigNumList, filePaths);
    for (const diagramwindow::FigureNode& child : figureNodes_) fileTree->AddNode(root, QString(), child.caption, 2, 2);
    root->setExpanded(true);
    selectNode(2);
    myPen->figNumABC = figureNodes_.front().caption;
  });
}

QString MainQORGUIFrm_CD::diagramPath() const { return diagramPathOf(SelectedFigOrder); }

QString MainQORGUIFrm_CD::diagramPathOf(const QString& order) const {
  // The diagram file check window names the one file it opens by its full
  // path, whatever characters that holds; a list names files below the
  // diagram folder.
  if (QDir::isAbsolutePath(FilePaths)) return FilePaths;
  // An order that is not in the list leaves the path empty, so the database is read.
  const QString file = diagramwindow::diagramFileOf(FilePaths, myPen->GetIndex(FigOrders, order));
  if (file.isEmpty() || QDir::isAbsolutePath(file)) return file;
  return Reg_CD::GetDiagramPath() + file;
}

void MainQORGUIFrm_CD::selectNode(int k) {
  if (k < 1 || k > fileTree->NodeCount()) return;
  fileTree->SelectNode(fileTree->Node(k));
  shownNode_ = k;
}

void MainQORGUIFrm_CD::fileTree_NodeClick(controls::TreeNode* node) {
  if (!node || !node->Selected() || node->Index() == 1) return;
  // Node k + 2 is the k-th child of the root.
  const size_t child = size_t(node->Index() - 2);
  if (child >= figureNodes_.size()) return;
  const diagramwindow::FigureNode chosen = figureNodes_[child];
  const QString path = diagramPathOf(chosen.order);
  // The chosen diagram's record is read before anything of the diagram
  // shown is given up: a database that another program holds leaves the
  // window showing that diagram, its node selected again.
  const db::BusyOnce reading;
  const std::optional<diagram::DiagramRecord> record = myPen->recordToOpen(VolNum, FigNum, chosen.order, path);
  if (reading.found()) return selectNode(shownNode_);
  switchOffPointerTools();
  modes_->giveBackDrawMode();
  SelectedFigOrder = chosen.order;
  shownNode_ = node->Index();
  // Emptying the sets also clears the unit flags, and the opening numbers
  // the axis afresh: nothing of the diagram shown before carries over.
  myPen->clearArray(0);
  myPen->clearArray(1);
  const bool ok = myPen->OpenFile(this, picCanvas, 2, VolNum, FigNum, SelectedFigOrder, FigType, path, record);
  // No overlay, mirror, conversion or rotation of the diagram before.
  rules_->diagramOpened(*myPen);
  showToolState();
  // The new diagram is drawn at the zoom the window showed before.
  if (ok) SetWorldWindow(0);
  diagramOpen = true;
  myPen->figNumABC = chosen.caption;
}

bool MainQORGUIFrm_CD::checkOPST98() {
  bool win98 = false;
  vb::trap(windowTrapCD(QStringLiteral("checkOPST98")), [&] {
    const long os = clsOSVersion_CD().CurrentOS();
    win98 = os == 4 || os == 5 || os == 6;
  });
  return win98;
}

void MainQORGUIFrm_CD::setButtonEnabled(int index, bool enabled) { asxToolbar1->SetButtonEnabled(index, enabled); }

void MainQORGUIFrm_CD::isMolOrWt(QString& title, bool& isMol, bool& isWt) {
  const diagramwindow::AxisUnit unit = diagramwindow::unitOfAxisTitle(title);
  if (unit == diagramwindow::AxisUnit::MolPercent) isMol = true;
  else if (unit == diagramwindow::AxisUnit::WtPercent) isWt = true;
}

void MainQORGUIFrm_CD::ShowMAtTextBox(const std::array<QString, 7>& texts, int group) {
  if (group != 0 && group != 1) return;
  for (int i = 0; i < 7; ++i) Text(group * 7 + i + 1)->setText(texts[i]);
}

void MainQORGUIFrm_CD::clearToolReadOut() { ShowMAtTextBox({}, 1); }
