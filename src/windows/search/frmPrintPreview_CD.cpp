/*
 * Shows a text control's pages in a modal window and prints a chosen page range. PreviewLayout
 * holds the state and arithmetic: zoom mode, current page, one or two pages, scroll positions and
 * every control's rectangle in twips. Each handler changes the layout first, then ToggleButtons,
 * showLayout and RefreshPages bring the buttons, the geometry and the pictures in line with it.
 * Each picture hands its painting to paintPage, which sets the control's print zoom from the
 * layout and has the control print the page onto the picture's painter. ShowPreview sets
 * textControl_ and layout_ before anything uses them, and done puts back the print zoom saved
 * there.
 */
#include "windows/search/frmPrintPreview_CD.h"

#include "platform/controls/ScrollBar.h"
#include "platform/gdi/PageOutput.h"
#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/ui/DialogWindow.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Trap.h"
#include "windows/search/CommentaryFiles.h"
#include "windows/search/DesignLayout.h"
#include "windows/search/FileActionTrap.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <functional>

// A page picture: the window paints it and hears its clicks.
class PreviewPicture : public QWidget {
public:
  using QWidget::QWidget;
  // Set by buildControls to forward to paintPage with the picture's offset; while empty the
  // picture shows only its Base colour.
  std::function<void(QPainter&)> paint;
  std::function<void(QPointF, Qt::KeyboardModifiers)> click;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The background is filled first, so a page the control does not draw still shows as a blank
    // sheet.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (paint) paint(painter);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Only a left-button release counts; the position is in the picture's pixels, and
    // picPage_Click converts it to twips.
    if (event->button() == Qt::LeftButton && click) click(event->position(), event->modifiers());
  }
};

namespace {

// Traps are named by form and procedure, such as "frmPrintPreview_CD" and "Form_Resize".
vb::TrapSite site(const char* procedure) {
  return vb::TrapSite::member(QStringLiteral("frmPrintPreview_CD"), QString::fromLatin1(procedure));
}

// Design inner size in twips.
constexpr int kInnerWidth = 9996;
constexpr int kInnerHeight = 7020;

// A magnifying glass, its hot spot in the middle of the lens.
QCursor magnifier() {
  // The white strokes are wider than the black ones drawn over them, which gives the glass a light
  // outline.
  QPixmap glass(32, 32);
  glass.fill(Qt::transparent);
  QPainter p(&glass);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 5));
  p.drawLine(18, 18, 29, 29);
  p.drawEllipse(QPointF(11, 11), 8, 8);
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(18, 18, 29, 29);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(255, 255, 255, 96));
  p.drawEllipse(QPointF(11, 11), 8, 8);
  p.end();
  // The hot spot (11, 11) is the lens centre, so a click lands where the lens points.
  return QCursor(glass, 11, 11);
}

} // namespace

frmPrintPreview_CD::frmPrintPreview_CD(QWidget* parent) : QDialog(parent, ui::kDialogWindowFlags) {
  setObjectName(QStringLiteral("frmPrintPreview_CD"));
  setWindowTitle(QStringLiteral("Print Preview"));
  buildControls();
}

frmPrintPreview_CD::~frmPrintPreview_CD() = default;

void frmPrintPreview_CD::buildControls() {
  const auto place = [](QWidget* w, const char* name, int left, int top, int width, int height) {
    search::placeNamed(w, QString::fromLatin1(name), left, top, width, height);
  };
  picMain = new QWidget(this);
  // These are design positions; once the layout exists, showLayout replaces them.
  place(picMain, "picMain", 15, 465, 9390, 5850);
  picMain->setAutoFillBackground(true);
  QPalette workspace = picMain->palette();
  workspace.setColor(QPalette::Window, QColor(128, 128, 128)); // the application workspace
  picMain->setPalette(workspace);
  const QCursor glass = magnifier();
  int number = 0;
  for (QWidget** picture : {&picPage1, &picPage2}) {
    // 0 for picPage1 and 1 for picPage2; each lambda captures it by value, so each picture paints
    // currentPage() plus its offset.
    const int offset = number++;
    auto* page = new PreviewPicture(picMain);
    page->setObjectName(offset == 0 ? QStringLiteral("picPage1") : QStringLiteral("picPage2"));
    page->setCursor(glass);
    page->paint = [this, offset](QPainter& painter) { paintPage(offset, painter); };
    page->click = [this, offset](QPointF at, Qt::KeyboardModifiers modifiers) { picPage_Click(offset, at, modifiers); };
    *picture = page;
  }

  Frame1 = new QFrame(this);
  place(Frame1, "Frame1", 0, 0, 8265, 480);
  // Each button's handler runs inside a trap named after it, such as "btnNext_Click".
  const auto button = [&](const char* name, const QString& caption, int left, std::function<void()> handler) {
    auto* b = new QPushButton(caption, Frame1);
    place(b, name, left, 45, 1095, 320);
    b->setAutoDefault(false);
    const QString procedure = QString::fromLatin1(name) + QStringLiteral("_Click");
    connect(b, &QPushButton::clicked, this, [procedure, handler] {
      vb::trap(vb::TrapSite::member(QStringLiteral("frmPrintPreview_CD"), procedure), handler);
    });
    return b;
  };
  btnPrint = button("btnPrint", QStringLiteral("&Print"), 105, [this] { btnPrint_Click(); });
  btnNext = button("btnNext", QStringLiteral("&Next"), 1260, [this] { btnNext_Click(); });
  btnPrevious = button("btnPrevious", QStringLiteral("&Previous"), 2415, [this] { btnPrevious_Click(); });
  btnPages = button("btnPages", QStringLiteral("&Two Pages"), 3570, [this] { btnPages_Click(); });
  // The zoom buttons step the layout's mode by one; SetZoomMode does nothing when the layout
  // rejects the new mode.
  btnZoomIn = button("btnZoomIn", QStringLiteral("Zoom &In"), 4725, [this] { SetZoomMode(layout_->zoomMode() + 1); });
  btnZoomOut = button("btnZoomOut", QStringLiteral("Zoom &Out"), 5880, [this] { SetZoomMode(layout_->zoomMode() - 1); });
  btnClose = button("btnClose", QStringLiteral("&Close"), 7020, [this] { reject(); });
  lblPage = new QLabel(this);
  place(lblPage, "lblPage", 8265, 100, 1710, 225);

  scrollV = new controls::ScrollBar(Qt::Vertical, this);
  place(scrollV, "scrollV", 9690, 465, 255, 5895);
  scrollH = new controls::ScrollBar(Qt::Horizontal, this);
  place(scrollH, "scrollH", 0, 6675, 5655, 255);
  connect(scrollV, &controls::ScrollBar::Change, this, [this] { scroll_Change(true); });
  connect(scrollH, &controls::ScrollBar::Change, this, [this] { scroll_Change(false); });
  resize(search::twipsToPixelsX(*this, kInnerWidth), search::twipsToPixelsY(*this, kInnerHeight));
}

void frmPrintPreview_CD::ShowPreview(richtext::TXTextControl& textControl) {
  textControl_ = &textControl;
  // The layout is sized from the control's own page, so the preview keeps the page's proportions.
  layout_ = std::make_unique<search::PreviewLayout>(textControl.PageWidth(), textControl.PageHeight());
  // paintPage overwrites the control's print zoom, so the zoom it had is kept here for done and
  // btnPrint_Click to restore.
  savedPrintZoom_ = textControl.PrintZoom();
  // The preview opens on a single page with no scroll bars until the first layout says otherwise.
  picPage2->hide();
  scrollV->hide();
  scrollH->hide();
  ToggleButtons();
  // The window is centred on the screen's available area; without a screen it stays where it is.
  if (const QScreen* screen = this->screen()) {
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  // Blocks until the window closes; showing it brings the resize that lays out the controls for
  // the first time.
  exec();
}

void frmPrintPreview_CD::done(int result) {
  // textControl_ is a QPointer, so a control destroyed meanwhile is skipped.
  if (textControl_) textControl_->setPrintZoom(savedPrintZoom_);
  QDialog::done(result);
}

void frmPrintPreview_CD::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The constructor's resize comes before ShowPreview, when there is no layout yet, and is
  // skipped.
  if (layout_) vb::trap(site("Form_Resize"), [&] { Form_Resize(); });
}

void frmPrintPreview_CD::Form_Resize() {
  // A logical inch is 1440 twips: at 96 dpi a pixel is 15 twips, so a 640-pixel-wide window passes
  // 9600.
  const double twipsPerPixelX = 1440.0 / logicalDpiX(), twipsPerPixelY = 1440.0 / logicalDpiY();
  layout_->resize(width() * twipsPerPixelX, height() * twipsPerPixelY);
  showLayout();
  RefreshPages();
}

// Places the controls where the layout has them.
void frmPrintPreview_CD::showLayout() {
  // The inverse conversion, rounded: at 96 dpi, 9996 twips become 666 pixels.
  const double x = logicalDpiX() / 1440.0, y = logicalDpiY() / 1440.0;
  const auto pixels = [x, y](const search::TwipsRect& r) {
    return QRect(int(std::lround(r.left * x)), int(std::lround(r.top * y)), int(std::lround(r.width * x)),
                 int(std::lround(r.height * y)));
  };
  const search::PreviewLayout& l = *layout_;
  picMain->setGeometry(pixels(l.view()));
  picPage1->setGeometry(pixels(l.page1()));
  picPage2->setGeometry(pixels(l.page2()));
  picPage2->setVisible(l.page2Visible());
  // SetValue and the other setters below can emit Change; showing_ makes scroll_Change ignore
  // those signals so they do not feed back into the layout.
  showing_ = true;
  for (auto [bar, state] : {std::pair{scrollV, &l.scrollV()}, std::pair{scrollH, &l.scrollH()}}) {
    bar->setGeometry(pixels(state->place));
    bar->SetMin(0);
    bar->SetMax(state->max);
    bar->SetLargeChange(state->largeChange);
    bar->SetSmallChange(state->smallChange);
    bar->SetValue(state->value);
    bar->setEnabled(state->enabled);
    bar->setVisible(state->visible);
    // Raised so the bars stay above picMain and its pages.
    bar->raise();
  }
  showing_ = false;
}

void frmPrintPreview_CD::ToggleButtons() {
  const search::PreviewButtons b = layout_->buttons(textControl_->CurrentPages());
  btnNext->setEnabled(b.next);
  btnPrevious->setEnabled(b.previous);
  btnPages->setEnabled(b.pages);
  btnZoomIn->setEnabled(b.zoomIn);
  btnZoomOut->setEnabled(b.zoomOut);
  lblPage->setText(b.label);
}

void frmPrintPreview_CD::RefreshPages() {
  picPage1->update();
  // The second picture is repainted only while two pages are shown.
  if (layout_->twoPages()) picPage2->update();
}

void frmPrintPreview_CD::SetZoomMode(int mode) {
  if (!layout_->setZoomMode(mode)) return;
  ToggleButtons();
  showLayout();
  RefreshPages();
}

bool frmPrintPreview_CD::CalculatePrintZoom() {
  const std::optional<int> zoom = layout_->printZoom();
  // With no zoom, paintPage leaves the picture blank.
  if (!zoom) return false;
  textControl_->setPrintZoom(*zoom);
  return true;
}

// The first picture shows the current page, the second the one after it.
void frmPrintPreview_CD::paintPage(int offset, QPainter& painter) {
  if (!textControl_ || !layout_) return;
  vb::trap(site(offset == 0 ? "picPage1_Paint" : "picPage2_Paint"), [&] {
    if (!CalculatePrintZoom()) return;
    const richtext::PrintingOn printing(*textControl_, painter);
    // With offset 1, the second picture shows the page after the current one.
    textControl_->PrintPage(layout_->currentPage() + offset);
  });
}

void frmPrintPreview_CD::btnNext_Click() {
  layout_->nextPage();
  ToggleButtons();
  RefreshPages();
}

void frmPrintPreview_CD::btnPrevious_Click() {
  layout_->previousPage();
  ToggleButtons();
  RefreshPages();
}

void frmPrintPreview_CD::btnPages_Click() {
  layout_->toggleTwoPages();
  // The caption names the mode the next click switches to.
  btnPages->setText(layout_->twoPages() ? QStringLiteral("One Page") : QStringLiteral("Two Pages"));
  ToggleButtons();
  showLayout();
  RefreshPages();
}

void frmPrintPreview_CD::picPage_Click(int picture, QPointF at, Qt::KeyboardModifiers modifiers) {
  vb::trap(site(picture == 0 ? "picPage1_Click" : "picPage2_Click"), [&] {
    // Pixels to twips: at 96 dpi a click at (100, 50) becomes (1500, 750).
    const double x = at.x() * 1440.0 / logicalDpiX(), y = at.y() * 1440.0 / logicalDpiY();
    // Shift, Ctrl and Alt all count as one flag.
    const bool modifier = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool changed = picture == 0 ? layout_->clickPage1(x, y, modifier)
                                      : layout_->clickPage2(x, y, modifier, textControl_->CurrentPages());
    if (!changed) return;
    ToggleButtons();
    showLayout();
    RefreshPages();
  });
}

void frmPrintPreview_CD::scroll_Change(bool vertical) {
  // Changes emitted while showLayout sets the bars, or before any layout exists, are ignored.
  if (showing_ || !layout_) return;
  vb::trap(site(vertical ? "scrollV_Change" : "scrollH_Change"), [&] {
    layout_->scrollTo(vertical, (vertical ? scrollV : scrollH)->Value());
    showLayout();
    RefreshPages();
  });
}

// Each page of the range on a sheet of its own, copy after copy, at the
// print zoom the control had. The dialog cancelled ends it quietly.
void frmPrintPreview_CD::btnPrint_Click() {
  const int pages = textControl_->CurrentPages();
  try {
    File_CD::ShowPagesPrinterDialog(CommonDialog1, pages, File_CD::PrintoutName(*textControl_));
  } catch (...) {
    return;
  }
  int from = 1, to = pages;
  // Without a page range chosen, every page from 1 to pages is printed.
  if (CommonDialog1.Flags & ui::cdlPDPageNums) {
    from = CommonDialog1.FromPage;
    to = CommonDialog1.ToPage;
  }
  // A printer or file that cannot be written is told as File, Print tells it.
  File_CD::trapFileAction([&] {
    // The pictures changed the print zoom, so the control's own zoom is restored before printing.
    textControl_->setPrintZoom(savedPrintZoom_);
    QPrinter& printer = ui::printerDevice();
    printer.setCopyCount(1); // the copies are printed one after the other here
    printer.setFullPage(true);
    if (const QWidget* owner = textControl_->parentWidget()) printer.setDocName(owner->windowTitle());
    richtext::setPaper(printer, textControl_->page());
    gdi::PageOutput output(printer);
    QPainter painter;
    if (!painter.begin(&output.device())) vb::Raise(vb::err::PathFileAccessError);
    bool first = true;
    {
      const richtext::PrintingOn printing(*textControl_, painter);
      for (int copy = 1; copy <= CommonDialog1.Copies; ++copy)
        for (int page = from; page <= to; ++page) {
          // std::exchange starts a new sheet before every page except the first. Copies are the
          // outer loop: pages 2–3 in two copies print 2, 3, 2, 3 on four sheets.
          if (!std::exchange(first, false)) output.device().newPage();
          textControl_->PrintPage(page);
        }
    }
    painter.end();
    output.finish();
  });
  // The pictures are repainted, and their next paint sets the preview zoom again.
  RefreshPages();
}
