#include "windows/search/frmCommentary_CD.h"

#include "data/Queries.h"
#include "platform/gdi/FontSubstitution.h"
#include "platform/richtext/TXButtonBar.h"
#include "platform/richtext/TXRuler.h"
#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/vb/Command.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Trap.h"
#include "shell/ChildWindows.h"
#include "shell/MainWindow.h"
#include "windows/search/CommentaryText.h"
#include "windows/search/DesignLayout.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {

vb::TrapSite site(const char* procedure) {
  return vb::TrapSite::member(QStringLiteral("frmCommentary_CD"), QString::fromLatin1(procedure));
}

// Design sizes in twips.
constexpr int kButtonBarHeight = 540;
constexpr int kRulerHeight = 465;
constexpr int kStatusBarHeight = 390;
// The fewest lines of text the window shows between its bars.
constexpr int kMinimumTextLines = 6;
constexpr int kOuterWidth = 10620;
constexpr int kOuterHeight = 7950;
// The page of a commentary: 8.5 by 11 inches, margins of 1.5 inches.
constexpr int kPageWidth = 12240;
constexpr int kPageHeight = 15840;
constexpr int kPageMargin = 2160;

using search::twipsToPixelsX;
using search::twipsToPixelsY;

} // namespace

frmCommentary_CD::frmCommentary_CD(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmCommentary_CD"));
  setWindowTitle(QStringLiteral("Fig No.??? Commentary"));
  buildControls();
  buildMenus();
  resize(twipsToPixelsX(*this, kOuterWidth), twipsToPixelsY(*this, kOuterHeight));
}

frmCommentary_CD::~frmCommentary_CD() = default;

void frmCommentary_CD::buildControls() {
  TXButtonBar1 = new richtext::TXButtonBar(this);
  TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
  TXRuler1 = new richtext::TXRuler(this);
  TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
  TXTextControl1 = new richtext::TXTextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->setFont(QFont(gdi::substituteFace(QStringLiteral("Times New Roman")).families));
  TXStatusBar1 = new richtext::TXStatusBar(this);
  TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
  // A click on a bar or in the text makes this the active window.
  for (QWidget* w : {static_cast<QWidget*>(TXButtonBar1), static_cast<QWidget*>(TXRuler1),
                     static_cast<QWidget*>(TXStatusBar1), TXTextControl1->viewport()})
    w->installEventFilter(this);
  vb::connectCommand(TXTextControl1, &richtext::TXTextControl::MouseDown, this,
                     [this](int button, int, const QPoint& position) { TXTextControl1_MouseDown(button, position); });
}

void frmCommentary_CD::Show() {
  Form_Load();
  // The window takes its design size, frame included (on its own it has it).
  if (frmMain_CD* frame = frmMain_CD::instance())
    frame->ShowChild(this, QSize(twipsToPixelsX(*this, kOuterWidth), twipsToPixelsY(*this, kOuterHeight)));
  else show();
  showWholeLines();
  activate();
  TXTextControl1->setFocus();
}

// The design size is narrower than the page: every line would run past the
// right edge. The window is made as wide as the page where the frame has
// the room (moved left as far as it must), else as wide as the frame, with
// the page fitted to its width.
void frmCommentary_CD::showWholeLines() {
  const int missing = TXTextControl1->WidthForWholeView() - TXTextControl1->width();
  if (missing <= 0) return;
  QWidget* outer = shell::outerWindow(this);
  if (!outer->isMaximized()) {
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    const QRect room = sub && sub->mdiArea() ? sub->mdiArea()->viewport()->rect()
                       : outer->screen()    ? outer->screen()->availableGeometry()
                                            : outer->geometry();
    const int width = std::min(outer->width() + missing, room.width());
    const int left = std::clamp(outer->x(), room.left(), room.right() + 1 - width);
    outer->setGeometry(left, outer->y(), width, outer->height());
  }
  if (TXTextControl1->WidthForWholeView() > TXTextControl1->width())
    TXTextControl1->setZoomFactor(TXTextControl1->ZoomFittingWidth(TXTextControl1->width()));
}

void frmCommentary_CD::Form_Load() {
  vb::trap(site("Form_Load"), [&] {
    TXTextControl1->setViewMode(richtext::ViewCenteredPage);
    TXTextControl1->setRuler(TXRuler1);
    TXTextControl1->setButtonBar(TXButtonBar1);
    TXTextControl1->setStatusBar(TXStatusBar1);
    TXTextControl1->setPageHeight(kPageHeight);
    TXTextControl1->setPageWidth(kPageWidth);
    TXTextControl1->setPageMarginL(kPageMargin);
    TXTextControl1->setPageMarginT(kPageMargin);
    TXTextControl1->setPageMarginR(kPageMargin);
    TXTextControl1->setPageMarginB(kPageMargin);
    if (CurCommentaryID > 0) {
      ShowCommentary();
      setWindowTitle(QStringLiteral("Commentary For Fig. No. ") + CurFigNo);
    } else {
      ShowInfoRef();
      setWindowTitle(QStringLiteral("Information Reference only"));
    }
  });
}

void frmCommentary_CD::loadText(const QByteArray& bytes) {
  TXTextControl1->LoadFromMemory(bytes, richtext::FormatRtf);
  TXTextControl1->Refresh();
}

void frmCommentary_CD::ShowCommentary() {
  if (!(CurCommentaryID > 0)) return;
  vb::trap(site("ShowCommentary").plain(), [&] {
    TXTextControl1->setText(QString());
    loadText(commentary::commentaryBytes(GetRTFCommentary(CurCommentaryID)));
  });
}

void frmCommentary_CD::ShowInfoRef() {
  if (vb::Trim(CurCitationNo).isEmpty()) return;
  vb::trap(site("ShowInfoRef").plain(), [&] {
    TXTextControl1->setText(QString());
    loadText(commentary::infoRefBytes(GetRTFInfoRef(CurCitationNo)));
  });
}

QString frmCommentary_CD::GetRTFCommentary(double id) {
  QString text;
  vb::trap(site("GetRTFCommentary"), [&] {
    const QString header = Module_Main_CD::DB_GetRTFHeader();
    text = commentary::assembleCommentary(header, Module_Main_CD::DB_GetRTFCommentaryBody(id));
  });
  return text;
}

QString frmCommentary_CD::GetRTFInfoRef(const QString& citation) {
  QString text;
  vb::trap(site("GetRTFInfoRef"), [&] {
    const QString header = Module_Main_CD::DB_GetRTFHeader();
    text = commentary::assembleInfoRef(header, Module_Main_CD::DB_GetRTFInfoRefBody(citation));
  });
  return text;
}

void frmCommentary_CD::FileExportProc() {
  // The export name it would ask for is always empty: nothing to save.
  vb::trap(site("FileExportProc"), [] {});
}

void frmCommentary_CD::activate() { shell::activate(this); }

void frmCommentary_CD::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

QSize frmCommentary_CD::minimumOuterSize() const {
  int width = 0;
  for (const QWidget* bar : {static_cast<const QWidget*>(TXButtonBar1), static_cast<const QWidget*>(TXRuler1),
                             static_cast<const QWidget*>(TXStatusBar1)})
    width = std::max(width, bar->minimumSizeHint().width());
  const int text = kMinimumTextLines * TXTextControl1->fontMetrics().lineSpacing() + 2 * TXTextControl1->frameWidth() +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, TXTextControl1);
  const int height =
      menuBarHeight() + twipsToPixelsY(*this, kButtonBarHeight + kRulerHeight + kStatusBarHeight) + text;
  return shell::outerSizeFor(*this, {width, height});
}

// On its own, without the frame's bar, the window shows its menu bar at the top.
int frmCommentary_CD::menuBarHeight() const { return menuBar->isHidden() ? 0 : menuBar->sizeHint().height(); }

// The bars keep their design heights at the top and the bottom; the text
// control takes the height between them. A minimised window keeps its layout.
void frmCommentary_CD::Form_Resize() {
  vb::trap(site("Form_Resize"), [&] {
    if (shell::outerWindow(this)->isMinimized()) return;
    // Set back to its minimum, the window is laid out by the resize that brings.
    if (shell::keepMinimumSize(this)) return;
    const int top = menuBarHeight();
    if (top > 0) menuBar->setGeometry(0, 0, width(), top);
    const int buttonBar = twipsToPixelsY(*this, kButtonBarHeight);
    const int ruler = twipsToPixelsY(*this, kRulerHeight);
    const int statusBar = twipsToPixelsY(*this, kStatusBarHeight);
    TXButtonBar1->setGeometry(0, top, width(), buttonBar);
    TXRuler1->setGeometry(0, top + buttonBar, width(), ruler);
    const int textHeight = std::max(0, height() - top - buttonBar - ruler - statusBar);
    TXTextControl1->setGeometry(0, top + buttonBar + ruler, width(), textHeight);
    TXStatusBar1->setGeometry(0, height() - statusBar, width(), statusBar);
  });
}

bool frmCommentary_CD::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menuBar) {
    // The frame's bar takes over the window's menus while it is active.
    if (event->type() == QEvent::Hide || event->type() == QEvent::Show) Form_Resize();
  } else if (event->type() == QEvent::MouseButtonPress) {
    activate();
  }
  return QWidget::eventFilter(watched, event);
}

// The right button opens the Edit menu where it was pressed.
void frmCommentary_CD::TXTextControl1_MouseDown(int button, const QPoint& position) {
  if (button == 2) mnuEdit->popup(TXTextControl1->viewport()->mapToGlobal(position));
}
