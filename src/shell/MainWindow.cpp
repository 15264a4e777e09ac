#include "shell/MainWindow.h"

#include "platform/vb/Program.h"
#include "platform/vb/Trap.h"
#include "shell/ChildArrangement.h"
#include "shell/ChildWindows.h"
#include "shell/ProductArt.h"
#include "shell/SearchWindowProvider.h"
#include "shell/WindowMenus.h"
#include "shell/WindowPlacement.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <algorithm>
#include <numeric>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace {
frmMain_CD* theFrame = nullptr;
constexpr QSize kDesignSize(1024, 768);

// Where each child window keeps its own size through the tilings.
constexpr char kOwnSize[] = "ownSizeBeforeTile";
constexpr char kTiledSize[] = "sizeGivenByTile";

shell::TiledSize tiledSizeOf(const QMdiSubWindow& sub) {
  return {sub.property(kOwnSize).toSize(), sub.property(kTiledSize).toSize()};
}

void keepTiledSize(QMdiSubWindow& sub, const shell::TiledSize& record) {
  sub.setProperty(kOwnSize, record.own);
  sub.setProperty(kTiledSize, record.tiled);
}

constexpr shell::WindowMenuTable kWindowMenu{{"mnuWindow", "&Window"},
                                             {"mnuCascade", "&Cascade"},
                                             {"mnuTileHorizontally", "Tile &Horizontally"},
                                             {"mnuTileVertically", "Tile &Vertically"},
                                             "mnuseparator",
                                             {"mnuArrangeIcons", "&Arrange Icons"}};
constexpr shell::HelpMenuTable kHelpMenu{{"mnuHelp", "&Help"},
                                         {"mnuContents", "&Contents..."},
                                         {"mnuIndex", "&Index..."},
                                         {"mnuhlpSearch", "&Search..."},
                                         "mnuSeparate",
                                         {"mnuDisclaimer", "Disclaimer"},
                                         "mnuSplit3",
                                         {"mnuAbout", "&About"}};
} // namespace

frmMain_CD::frmMain_CD() {
  theFrame = this;
  setObjectName(QStringLiteral("frmMain_CD"));
  setWindowTitle(QStringLiteral("Veduz Diagrams CD ROM Application"));
  setWindowIcon(shell::productIcon());
  mdiArea = new QMdiArea(this);
  mdiArea->setObjectName(QStringLiteral("mdiArea"));
  mdiArea->setBackground(QColor(128, 128, 128));
  // Windows that reach past the area's edge (tiled at their minimum size,
  // or moved there) are scrolled to.
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea);
  buildMenus();
  connect(mdiArea, &QMdiArea::subWindowActivated, this,
          [this](QMdiSubWindow* sub) { showMenusOf(sub ? sub->widget() : nullptr); });
}

frmMain_CD::~frmMain_CD() {
  // The children close after this destructor; their activation changes must
  // not reach a frame that is gone.
  disconnect(mdiArea, nullptr, this, nullptr);
  if (theFrame == this) theFrame = nullptr;
}

frmMain_CD* frmMain_CD::instance() { return theFrame; }

void frmMain_CD::buildMenus() {
  QMenuBar* bar = menuBar();
  // Save As, Print and Change Diagram Path are the active child window's
  // commands: the frame shows them unavailable.
  const auto trap = [](const QString& procedure) { return vb::TrapSite::member(QStringLiteral("frmMain_CD"), procedure); };
  mnuFile = shell::addMenu(*bar, {"mnuFile", "&File"});
  mnuNewSearch = shell::addMenuItem(*mnuFile, {"mnuNewSearch", "New &Search"}, trap, [this] { mnuNewSearch_Click(); });
  shell::addMenuSeparator(*mnuFile, "mnuSplit1");
  mnuSaveas = shell::addMenuItem(*mnuFile, {"mnuSaveas", "Save&As"}, trap, nullptr);
  mnuPrint = shell::addMenuItem(*mnuFile, {"mnuPrint", "&Print"}, trap, nullptr);
  shell::addMenuSeparator(*mnuFile, "mnuSplit2");
  mnuExit = shell::addMenuItem(*mnuFile, {"mnuExit", "&Exit"}, trap, [this] { mnuExit_Click(); });

  mnuTools = shell::addMenu(*bar, {"mnuTools", "&Tools"});
  mnuDiagramPath = shell::addMenuItem(*mnuTools, {"mnuDiagramPath", "&Change Diagram Path"}, trap, nullptr);

  shell::addWindowMenu(*bar, kWindowMenu, trap,
                       {mnuWindow, mnuCascade, mnuTileHorizontally, mnuTileVertically, mnuArrangeIcons});
  shell::addHelpMenu(*bar, *this, kHelpMenu, trap, {mnuHelp, mnuContents, mnuIndex, mnuhlpSearch, mnuDisclaimer, mnuAbout});
  ownMenus_ = bar->actions();
}

// A child window with a menu bar of its own has its menus on the frame's bar
// while it is active; otherwise the frame shows its own.
void frmMain_CD::showMenusOf(QWidget* form) {
  QMenuBar* childBar = form ? form->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (childBar) childBar->hide();
  QMenuBar* bar = menuBar();
  for (QAction* action : bar->actions()) bar->removeAction(action);
  bar->addActions(childBar ? childBar->actions() : ownMenus_);
}

// The frame opens at its design size in the middle of the screen; on a
// screen too small for that, title bar and borders included (a small screen,
// or a large scale factor), it opens maximised, never past the screen's edge.
void frmMain_CD::Show() {
  MDIForm_Load();
  const QScreen* screen = this->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kDesignSize);
  const QMargins decorations = shell::decorationsOf(*this);
  setGeometry(shell::placeOver(kDesignSize, available, available, decorations));
  if (shell::fitsWithin(kDesignSize, available, decorations)) show();
  else showMaximized();
}

void frmMain_CD::MDIForm_Load() { ShowSearchWindow(); }

void frmMain_CD::ShowSearchWindow() {
  if (searchWindow_) {
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
      if (sub->widget() == searchWindow_) {
        if (sub->isMinimized()) sub->showNormal();
        mdiArea->setActiveSubWindow(sub);
      }
    return;
  }
  shell::SearchWindowProvider* provider = shell::searchWindowProvider();
  if (!provider) return;
  searchWindow_ = provider->createSearchWindow();
  if (searchWindow_) ShowChild(searchWindow_);
}

QMdiSubWindow* frmMain_CD::ShowChild(QWidget* child, QSize outerSize) {
  // A child window keeps the size its design gave it.
  const QSize formSize = child->testAttribute(Qt::WA_Resized) ? child->size() : child->sizeHint();
  // While the windows are maximised a new one opens maximised too.
  const QMdiSubWindow* current = mdiArea->currentSubWindow();
  const bool maximised = current && current->isVisible() && current->isMaximized();
  child->setAttribute(Qt::WA_DeleteOnClose);
  QMdiSubWindow* sub = mdiArea->addSubWindow(child);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->ensurePolished(); // its title bar and borders
  if (outerSize.isValid()) sub->resize(outerSize);
  else if (formSize.isValid()) sub->resize(formSize.grownBy(sub->contentsMargins()));
  // Its normal place, which a maximised window is restored to: cascaded
  // below the windows open before it, and moved back inside the frame where
  // it would reach past the frame's edge.
  const int cascade = 24 * int(mdiArea->subWindowList().size() - 1);
  const QSize room = mdiArea->viewport()->size();
  sub->move(std::clamp(cascade, 0, std::max(0, room.width() - sub->width())),
            std::clamp(cascade, 0, std::max(0, room.height() - sub->height())));
  if (maximised) sub->showMaximized();
  else sub->show();
  mdiArea->setActiveSubWindow(sub);
  return sub;
}

QWidget* frmMain_CD::ActiveForm() const {
  QMdiSubWindow* sub = mdiArea->activeSubWindow();
  return sub ? sub->widget() : nullptr;
}

void frmMain_CD::Arrange(int code) {
  switch (code) {
  case vbCascade: cascade(); break;
  case vbTileHorizontal: tile(Qt::Horizontal); break;
  case vbTileVertical: tile(Qt::Vertical); break;
  case vbArrangeIcons: arrangeIcons(); break;
  default: break;
  }
}

// An arrangement places the windows from the origin of the area the frame
// scrolls over: scrolled back there first, the frame then offers its scroll
// bars only for what the arrangement leaves outside its view.
void frmMain_CD::scrollToOrigin() {
  mdiArea->horizontalScrollBar()->setValue(0);
  mdiArea->verticalScrollBar()->setValue(0);
}

// The whole of the frame's view, with the room of scroll bars that go once
// nothing lies outside it.
QRect frmMain_CD::workArea() const { return QRect(QPoint(0, 0), mdiArea->maximumViewportSize()); }

// Each window at its own size (the size it had before a tile, restored where
// it was maximised) as far as it fits, never below its minimum, the front
// one last and furthest down, one title bar's height below the one behind
// it; the minimised ones lined up at the bottom.
void frmMain_CD::cascade() {
  scrollToOrigin();
  QList<QMdiSubWindow*> windows;
  QList<QSize> sizes, minimums;
  for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::StackingOrder)) {
    if (!sub->isVisible() || sub->isMinimized()) continue;
    if (sub->isMaximized()) sub->showNormal();
    windows << sub;
    sizes << shell::ownSize(tiledSizeOf(*sub), sub->size());
    minimums << shell::minimumOuterSize(sub->widget());
  }
  if (windows.isEmpty()) return;
  const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first());
  const QList<QRect> places = shell::cascade(workArea(), sizes, minimums, step);
  for (int i = 0; i < windows.size(); ++i) windows[i]->setGeometry(places[i]);
  arrangeIcons();
}

// Horizontal bands stack the windows one above the other, each as wide as
// the area; vertical bands set them side by side. A window keeps its
// minimum size: where the bands then pass the area's edge, the frame
// scrolls to them. Minimised windows are lined up in a row kept for them
// at the bottom of what the frame scrolls over: below the last band where
// the bands pass the bottom edge, so that no window covers them.
void frmMain_CD::tile(Qt::Orientation bands) {
  scrollToOrigin();
  QList<QMdiSubWindow*> windows;
  int iconRow = 0;
  for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isVisible()) continue;
    if (sub->isMinimized()) {
      iconRow = std::max(iconRow, sub->height());
      continue;
    }
    if (sub->isMaximized()) sub->showNormal();
    windows << sub;
  }
  if (windows.isEmpty()) return;
  QRect area = workArea();
  area.setBottom(area.bottom() - iconRow);
  const bool across = bands == Qt::Vertical; // the bands run left to right
  QList<int> minimums, crossMinimums;
  for (QMdiSubWindow* sub : windows) {
    const QSize minimum = shell::minimumOuterSize(sub->widget());
    minimums << (across ? minimum.width() : minimum.height());
    crossMinimums << (across ? minimum.height() : minimum.width());
  }
  const int room = across ? area.width() : area.height();
  const QList<int> lengths = shell::tileBands(room, minimums);
  // Bands past the edge bring a scroll bar, which takes its width from the
  // other direction.
  int cross = across ? area.height() : area.width();
  if (std::accumulate(lengths.begin(), lengths.end(), 0) > room)
    cross -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mdiArea);
  int at = across ? area.left() : area.top();
  for (int i = 0; i < windows.size(); ++i) {
    const int thickness = std::max(cross, crossMinimums[i]);
    const QSize own = windows[i]->size();
    windows[i]->setGeometry(across ? QRect(at, area.top(), lengths[i], thickness)
                                   : QRect(area.left(), at, thickness, lengths[i]));
    keepTiledSize(*windows[i], shell::afterTile(tiledSizeOf(*windows[i]), own, windows[i]->size()));
    at += lengths[i];
  }
  // The area shows or hides its scroll bars for the new places from its
  // event queue, and lines the icons up at its view's bottom whenever the
  // view changes size: done now, before the icons go where the tile keeps
  // them a row.
  QCoreApplication::sendPostedEvents(mdiArea, QEvent::MetaCall);
  const bool pastBottom = !across && at > area.bottom() + 1;
  arrangeIcons(pastBottom ? std::optional(at + iconRow) : std::nullopt); // in the row kept for them
}

// Minimised windows in rows from the bottom left of the frame's view, clear
// of the scroll bars that windows past its edge keep; or with the lowest
// row ending where the caller says.
void frmMain_CD::arrangeIcons(std::optional<int> rowBottom) {
  scrollToOrigin();
  QRect area = workArea();
  QRect open;
  for (QMdiSubWindow* sub : mdiArea->subWindowList())
    if (sub->isVisible() && !sub->isMinimized()) open |= sub->geometry();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mdiArea);
  if (!open.isEmpty() && (open.left() < area.left() || open.right() > area.right())) area.setBottom(area.bottom() - bar);
  if (!open.isEmpty() && (open.top() < area.top() || open.bottom() > area.bottom())) area.setRight(area.right() - bar);
  int x = area.left();
  if (!rowBottom) rowBottom = area.bottom() + 1;
  for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isVisible() || !sub->isMinimized()) continue;
    if (x > area.left() && x + sub->width() > area.right() + 1) {
      x = area.left();
      *rowBottom -= sub->height();
    }
    sub->move(x, *rowBottom - sub->height());
    x += sub->width();
  }
}

// The list is a group of entries that the menu owns, named so that the
// next showing of the same menu finds and replaces it: the entries go with
// the menu, and no other window keeps a word of them.
void frmMain_CD::ListChildWindows(QMenu* menu) {
  static const QString kListName = QStringLiteral("windowList");
  delete menu->findChild<QActionGroup*>(kListName, Qt::FindDirectChildrenOnly);
  const QList<QMdiSubWindow*> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  auto* list = new QActionGroup(menu);
  list->setObjectName(kListName);
  list->setExclusionPolicy(QActionGroup::ExclusionPolicy::None); // a check mark, not a radio button
  auto* separator = new QAction(list);
  separator->setSeparator(true);
  menu->addAction(separator);
  int number = 0;
  for (QMdiSubWindow* sub : windows) {
    auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(sub->windowTitle()), list);
    action->setCheckable(true);
    action->setChecked(sub == mdiArea->activeSubWindow());
    connect(action, &QAction::triggered, sub, [area = mdiArea, sub] { area->setActiveSubWindow(sub); });
    menu->addAction(action);
  }
}

void frmMain_CD::mnuNewSearch_Click() { ShowSearchWindow(); }

void frmMain_CD::mnuExit_Click() { vb::End(); }

void frmMain_CD::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}
