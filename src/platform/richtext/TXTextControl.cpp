#include "platform/richtext/TXTextControl.h"

#include "platform/gdi/PageOutput.h"
#include "platform/vb/WholeFile.h"

#include "platform/richtext/ClampedSpacing.h"
#include "platform/richtext/EditHistory.h"
#include "platform/richtext/FindDialog.h"
#include "platform/richtext/FindInText.h"
#include "platform/richtext/LayoutUnits.h"
#include "platform/richtext/LinkFields.h"
#include "platform/richtext/NormalViewPage.h"
#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/ParagraphParts.h"
#include "platform/richtext/SelectionData.h"
#include "platform/richtext/TextReading.h"
#include "platform/richtext/TXButtonBar.h"
#include "platform/richtext/TXRuler.h"
#include "platform/richtext/TXStatusBar.h"
#include "platform/ui/MousePointer.h"
#include "platform/vb/VbError.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace richtext {
namespace {

// Grey band between pages in the page views, in layout units.
constexpr double kPageGap = 12;
// Milliseconds between two steps of the layout of a document in Qt: what
// the cut of a long paragraph waits for the layout to reach it.
constexpr int kLayoutStepInterval = 10;

[[noreturn]] void invalidValue() { vb::Raise(380, QStringLiteral("Invalid property value")); }

// Edit mode 1 has no keyboard selection: it would show a blinking caret in
// text that cannot change.
Qt::TextInteractionFlags interactionOf(int editMode) {
  switch (editMode) {
  case 0: return Qt::TextEditorInteraction;
  case 1: return Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
  case 2: return Qt::LinksAccessibleByMouse;
  default: invalidValue();
  }
}

Qt::CursorShape shapeOf(int pointer) {
  switch (pointer) {
  case txArrow: return Qt::ArrowCursor;
  case txHourglass: return Qt::WaitCursor;
  case txLinkPointer: return Qt::PointingHandCursor;
  default: return Qt::IBeamCursor;
  }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// The sides of LoadSaveAttribute's indexes.
constexpr std::array<int PageGeometry::*, 6> kAttributeSides = {&PageGeometry::width, &PageGeometry::height,
                                                                 &PageGeometry::left,  &PageGeometry::top,
                                                                 &PageGeometry::right, &PageGeometry::bottom};

// Where a position of a paragraph of a document laid out on pages shows:
// its page (from 0), its line on that page and its column (from 1).
struct PagePlace {
  int page, line, column;
};
PagePlace placeOnPages(const QTextBlock& block, int inBlock) {
  const QAbstractTextDocumentLayout* layout = block.document()->documentLayout();
  const double pageHeight = block.document()->pageSize().height();
  const double top = layout->blockBoundingRect(block).top();
  const QTextLine line = block.layout()->lineForTextPosition(inBlock);
  const int lineIndex = line.isValid() ? line.lineNumber() : 0;
  const int page = int((top + (line.isValid() ? line.y() : 0)) / pageHeight);
  const double pageTop = page * pageHeight;
  int lineOnPage = 1;
  for (QTextBlock b = block; b.isValid(); b = b.previous()) {
    const double blockTop = layout->blockBoundingRect(b).top();
    const QTextLayout* lines = b.layout();
    int i = b == block ? lineIndex - 1 : lines->lineCount() - 1;
    for (; i >= 0 && blockTop + lines->lineAt(i).y() >= pageTop; --i) ++lineOnPage;
    if (i >= 0) break;
  }
  return {page, lineOnPage, inBlock - (line.isValid() ? line.textStart() : 0) + 1};
}

int buttonCode(Qt::MouseButton button) {
  switch (button) {
  case Qt::LeftButton: return 1;
  case Qt::RightButton: return 2;
  case Qt::MiddleButton: return 4;
  default: return 0;
  }
}

// The text item without the dashed rectangle that graphics items draw
// around themselves while they have the focus: the control is one text
// field, not a canvas of items.
class TextItem : public QGraphicsTextItem {
public:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override {
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    QGraphicsTextItem::paint(painter, &plain, widget);
  }
};

// The scene hands the user's input to the text item. An input that may
// edit the text is one step of the edit history (EditHistory.h): a key or
// an input method edits at the selection, a drop or a paste with the
// middle button anywhere.
//
// The item also puts its selection into the primary selection of an X
// display on its own, with its raw text: the control's data
// (createMimeDataFromSelection) take their place.
class TextScene : public QGraphicsScene {
public:
  TextScene(QObject* parent, QGraphicsTextItem& item, EditHistory& history, std::function<QMimeData*()> selection)
      : QGraphicsScene(parent), item_(item), history_(history), selection_(std::move(selection)) {
    connect(QGuiApplication::clipboard(), &QClipboard::selectionChanged, this, [this] {
      if (delivering_) primaryTaken_ = true;
    });
  }

  bool event(QEvent* event) override {
    if (!(item_.textInteractionFlags() & Qt::TextEditable)) return deliver(event);
    const QTextCursor c = item_.textCursor();
    switch (event->type()) {
    case QEvent::KeyPress: {
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      const auto input = history_.input(c.selectionStart(), c.selectionEnd(), !typed.isEmpty() && typed[0].isPrint());
      return deliver(event);
    }
    case QEvent::InputMethod: {
      const auto input = history_.input(c.selectionStart(), c.selectionEnd());
      return deliver(event);
    }
    case QEvent::GraphicsSceneMouseRelease:
      if (static_cast<QGraphicsSceneMouseEvent*>(event)->button() != Qt::MiddleButton) break;
      [[fallthrough]];
    case QEvent::GraphicsSceneDrop: {
      const auto input = history_.inputAnywhere();
      return deliver(event);
    }
    default: break;
    }
    return deliver(event);
  }

private:
  bool deliver(QEvent* event) {
    primaryTaken_ = false;
    delivering_ = true;
    const bool handled = QGraphicsScene::event(event);
    delivering_ = false;
    if (primaryTaken_ && item_.textCursor().hasSelection())
      QGuiApplication::clipboard()->setMimeData(selection_(), QClipboard::Selection);
    return handled;
  }

  QGraphicsTextItem& item_;
  EditHistory& history_;
  std::function<QMimeData*()> selection_;
  bool delivering_ = false, primaryTaken_ = false;
};

} // namespace

TXTextControl::TXTextControl(QWidget* parent)
    : QGraphicsView(parent), item_(new TextItem), history_(new EditHistory(*item_->document())),
      scene_(new TextScene(this, *item_, *history_, [this] { return createMimeDataFromSelection(); })),
      placeTimer_(new QTimer(this)), cutTimer_(new QTimer(this)),
      reading_(std::make_unique<TextReading>(*item_, TextReading::Listener{[this] { relayout(true); },
                                                                            [this] { partRead(); },
                                                                            [this] { textRead(); }})),
      cutter_(*item_->document(), *reading_), range_(*item_->document()) {
  setScene(scene_);
  scene_->addItem(item_);
  reading_->setInteraction(interactionOf(editMode_));
  item_->setCursor(Qt::IBeamCursor);
  item_->setDefaultTextColor(Qt::black);
  item_->setFocus();
  saveAttributes_ = page_;
  QTextDocument* doc = item_->document();
  doc->setUndoRedoEnabled(false); // the user's edits are undone from the history
  doc->setDefaultFont(font());
  new NormalViewPage(*doc); // owned by the document; keeps the normal view on a page that holds the text
  // The layout proceeds in steps while the program waits for input; the
  // view follows the size laid out so far and never waits for the rest.
  connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this](const QSizeF& size) {
    laidOutSize_ = size;
    updateSceneRect();
    if (followsCaret_) followCaret();
  });
  placeTimer_->setSingleShot(true);
  connect(placeTimer_, &QTimer::timeout, this, [this] {
    if (statusBar_ && !reading_->reading()) showPlace();
  });
  cutTimer_->setSingleShot(true);
  connect(cutTimer_, &QTimer::timeout, this, &TXTextControl::cutPart);
  // The control's own edits (loading_) say when they change the pages. An
  // edit leaves the pages before it as they were; the status bar follows
  // it once the program waits for input.
  connect(doc, &QTextDocument::contentsChange, this, [this](int position, int, int) {
    if (loading_ || !paged_) return;
    const QTextBlock block = shownDocument()->findBlock(position);
    if (pagedSource_ || !paged_->keepBefore(block.blockNumber(), position - block.position())) paged_.reset();
  });
  connect(doc, &QTextDocument::contentsChanged, this, [this] {
    if (!loading_) updateBars(false);
  });
  setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  relayout();
}

// The scene, with the text item and its document, is a child: it goes
// after the members below. What it, the document and the layout tell no
// longer reaches them, and the reading ends while the item is there.
TXTextControl::~TXTextControl() {
  QTextDocument* doc = shownDocument();
  const QObject* senders[] = {scene_, doc, doc->documentLayout()};
  for (const QObject* sender : senders) sender->disconnect(this);
  reading_->stop();
}

QTextDocument* TXTextControl::document() const { return &reading_->whole(); }

QTextDocument* TXTextControl::shownDocument() const { return item_->document(); }

QTextCursor TXTextControl::textCursor() const {
  reading_->whole();
  return item_->textCursor();
}

void TXTextControl::setTextCursor(const QTextCursor& cursor) {
  item_->setTextCursor(cursor);
  updateBars();
}

QString TXTextControl::Text() const { return joinedText(document()->toPlainText(), *document(), 0); }

void TXTextControl::setText(const QString& text) {
  reading_->stop();
  history_->clear();
  suspendLayout();
  shownDocument()->setPlainText(text);
  relayout();
}

// A text loaded into the selection goes into the whole text, the rest of
// a text being read first read; a text loaded whole takes the place of
// one being read. An RTF text is read in steps (TextReading.h).
void TXTextControl::replaceDocument(const QByteArray& data, int format, bool selection) {
  if (selection) {
    QTextDocument loaded;
    loaded.setDefaultFont(shownDocument()->defaultFont());
    const std::optional<PageGeometry> page = decodeDocument(data, format, loaded);
    QTextCursor c = textCursor();
    {
      // The user's edit, not what the view does with it after.
      const auto input = history_->input(c.selectionStart(), c.selectionEnd());
      c.insertFragment(QTextDocumentFragment(&loaded));
    }
    item_->setTextCursor(c);
    if (page) saveAttributes_ = *page;
    relayout();
    return;
  }
  reading_->stop();
  history_->clear();
  // The bars follow once the whole text is in, not at every piece of it.
  const QScopedValueRollback<bool> loading(loading_, true);
  suspendLayout();
  if (format == FormatRtf || format == FormatOwn || format == FormatWord) {
    reading_->start(data);
    return;
  }
  const std::optional<PageGeometry> page = decodeDocument(data, format, *shownDocument());
  item_->setTextCursor(QTextCursor(shownDocument()));
  if (page) saveAttributes_ = *page;
  relayout();
}

// The last paragraph read is shown as those before it, a step at a time:
// a view that showed the text as it was read keeps the caret and the place
// the user scrolled to. A text that turned out too long for one paginated
// layout is laid out anew as in the normal view.
void TXTextControl::textRead() {
  saveAttributes_ = reading_->page();
  bool waits = false;
  {
    const QScopedValueRollback<bool> loading(loading_, true);
    range_.keepInRange(); // before the last paragraph is laid out
    waits = cutter_.lastParagraphRead();
  }
  paged_.reset();
  if (paginated_ && !paginatesInOneLayout(*shownDocument(), page_)) relayout();
  else if (waits) cutPart(); // a short text shows whole at once
  updateBars();
}

// What a part adds is shown a step at a time.
void TXTextControl::partRead() {
  if (!cutTimer_->isActive()) cutTimer_->start(0);
}

// Text held back, and long paragraphs in parts, are shown a step at a
// time while the program waits for input (see ParagraphCutter.h); the
// view follows the caret there, the bars once all is shown.
void TXTextControl::cutPart() {
  const int reshapes = cutter_.reshapes();
  ParagraphCutter::Step step;
  bool clamped = false;
  {
    const QScopedValueRollback<bool> loading(loading_, true);
    clamped = range_.keepInRange(); // before more of the text is laid out
    step = cutter_.cutOn();
  }
  if (cutter_.reshapes() != reshapes || clamped) paged_.reset();
  if (step == ParagraphCutter::Step::Done) cutTimer_->stop();
  else cutTimer_->start(step == ParagraphCutter::Step::Waiting ? kLayoutStepInterval : 0);
  const bool following = followsCaret_;
  if (following) followCaret();
  if (step == ParagraphCutter::Step::Done || (following && !followsCaret_)) updateBars();
}

bool TXTextControl::cutting() const { return cutTimer_->isActive(); }

// The text put back is laid out once, a paragraph of it long enough to be
// cut hidden first (it could be the megabytes of a paragraph deleted).
void TXTextControl::undoOrRedo(bool undo) {
  QTextCursor edit(shownDocument());
  edit.beginEditBlock();
  const std::optional<int> caret = undo ? history_->undo() : history_->redo();
  const bool waits = cutter_.cutNewParagraphs();
  edit.endEditBlock();
  if (waits) cutTimer_->start(0);
  if (!caret) return;
  QTextCursor c(shownDocument());
  c.setPosition(*caret);
  setTextCursor(c);
}

std::unique_ptr<QTextDocument> TXTextControl::selectionCopy() const {
  return joinedCopy(textCursor().selection(), document()->defaultFont());
}

QMimeData* TXTextControl::createMimeDataFromSelection() const {
  return new SelectionData(textCursor().selection(), document()->defaultFont());
}

void TXTextControl::LoadFromMemory(const QByteArray& data, int format, bool selection) {
  replaceDocument(data, format, selection);
}

void TXTextControl::Load(const QString& fileName, qint64 offset, int format, bool selection) {
  QFile file(fileName);
  if (!file.exists()) vb::Raise(53);
  if (offset < 0 || !file.open(QIODevice::ReadOnly)) vb::Raise(75);
  file.seek(offset);
  replaceDocument(file.readAll(), format, selection);
}

QByteArray TXTextControl::SaveToMemory(int format, bool selectionOnly) const {
  const ui::BusyPointer busy;
  std::unique_ptr<QTextDocument> copy;
  if (selectionOnly) copy = selectionCopy();
  else if (hasParts(*document()) || (format != FormatPdf && mayHoldClampedSpacing(*document())))
    copy = joinedCopy(*document());
  // The text is handed on with its own spacing; the PDF has the pages as
  // printed, which are those the view shows.
  if (copy && format != FormatPdf) restoreOwnSpacing(*copy);
  const QTextDocument& source = copy ? *copy : *document();
  return encodeDocument(source, format, format == FormatOwn || format == FormatPdf ? page_ : saveAttributes_);
}

void TXTextControl::Save(const QString& fileName, qint64 offset, int format, bool selectionOnly) const {
  if (offset < 0) vb::Raise(75);
  const QByteArray document = SaveToMemory(format, selectionOnly);
  QByteArray before;
  if (offset > 0) {
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) before = file.read(offset);
    before.append(QByteArray(offset - before.size(), '\0'));
  }
  vb::writeWholeFile(fileName, before + document);
}

void TXTextControl::Refresh() {
  viewport()->update();
  updateBars();
}

void TXTextControl::setViewMode(int mode) {
  if (mode < ViewNormal || mode > ViewCenteredPage) invalidValue();
  viewMode_ = mode;
  relayout();
}

void TXTextControl::setEditMode(int mode) {
  const Qt::TextInteractionFlags interaction = interactionOf(mode);
  editMode_ = mode;
  reading_->setInteraction(interaction);
}

void TXTextControl::setZoomFactor(int percent) {
  if (percent < 20 || percent > 400) invalidValue();
  zoom_ = percent;
  setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
  if (wrapsAtWindow()) relayout();
  else updateBars();
}

int TXTextControl::besidesTheView() const {
  return 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int TXTextControl::WidthForWholeView() const {
  return int(std::ceil(scene_->sceneRect().width() * zoom_ / 100.0)) + besidesTheView();
}

int TXTextControl::ZoomFittingWidth(int width) const {
  const double whole = scene_->sceneRect().width();
  if (whole <= 0) return 400;
  return std::clamp(int(std::floor((width - besidesTheView()) * 100.0 / whole)), 20, 400);
}

// Positions of the text, which a break between two parts of a paragraph
// that stands for nothing does not move (see ParagraphParts.h).
int TXTextControl::SelStart() const { return textPosition(*document(), textCursor().selectionStart()); }

void TXTextControl::setSelStart(int start) {
  if (start < 0) invalidValue();
  QTextCursor c = textCursor();
  c.setPosition(std::min(documentPosition(*document(), start), document()->characterCount() - 1));
  setTextCursor(c);
}

int TXTextControl::SelLength() const {
  const QTextCursor c = textCursor();
  return textPosition(*document(), c.selectionEnd()) - textPosition(*document(), c.selectionStart());
}

void TXTextControl::setSelLength(int length) {
  if (length < -1) invalidValue();
  const int last = document()->characterCount() - 1;
  QTextCursor c = textCursor();
  const int start = c.selectionStart();
  const int end = length < 0 ? last : documentPosition(*document(), textPosition(*document(), start) + length);
  c.setPosition(start);
  c.setPosition(std::min(last, end), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

QString TXTextControl::SelText() const {
  const QTextCursor c = textCursor();
  return joinedText(c.selectedText(), *c.document(), c.selectionStart());
}

QColor TXTextControl::ForeColor() const {
  const QBrush brush = textCursor().charFormat().foreground();
  return brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
}

void TXTextControl::setForeColor(const QColor& color) {
  QTextCharFormat f;
  f.setForeground(color);
  mergeSelectionFormat(f);
}

int TXTextControl::FontUnderline() const { return textCursor().charFormat().fontUnderline() ? 1 : 0; }

void TXTextControl::setFontUnderline(int underline) {
  QTextCharFormat f;
  f.setFontUnderline(underline != 0);
  mergeSelectionFormat(f);
}

void TXTextControl::mergeSelectionFormat(const QTextCharFormat& format) {
  QTextCursor c = textCursor();
  const auto input = history_->input(c.selectionStart(), c.selectionEnd());
  c.mergeCharFormat(format);
  setTextCursor(c);
}

void TXTextControl::setParagraphAlignment(Qt::Alignment alignment) {
  QTextCursor c = textCursor();
  const auto input = history_->input(c.selectionStart(), c.selectionEnd());
  QTextBlockFormat f;
  f.setAlignment(alignment);
  c.mergeBlockFormat(f);
  setTextCursor(c);
}

// Found in the text with the parts of each paragraph joined, as a
// paragraph holds it (FindInText.h).
bool TXTextControl::Find(const QString& text, bool matchCase) {
  if (text.isEmpty()) return false;
  const ui::BusyPointer busy;
  const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const QTextDocument& whole = *document();
  std::optional<int> at = findInText(whole, text, textPosition(whole, textCursor().selectionEnd()), sensitivity);
  if (!at) at = findInText(whole, text, 0, sensitivity);
  if (!at) return false;
  QTextCursor found(document());
  found.setPosition(documentPosition(whole, *at));
  found.setPosition(documentPosition(whole, *at + int(text.size())), QTextCursor::KeepAnchor);
  setTextCursor(found);
  followCaret();
  return true;
}

// The view shows the text found or the caret itself, not the top of a
// paragraph (or of the part of one) that may be taller than the view.
void TXTextControl::followCaret() {
  const QTextCursor c = item_->textCursor();
  const std::optional<QRectF> start = caretInScene(c.selectionStart()), end = caretInScene(c.selectionEnd());
  followsCaret_ = !start || !end;
  if (followsCaret_) return;
  const QRectF shown = start->united(*end);
  // The layout tells its size a moment after it has laid out the text.
  if (shown.bottom() > scene_->sceneRect().bottom()) {
    laidOutSize_ = QSizeF(std::max(laidOutSize_.width(), shown.right()), shown.bottom());
    updateSceneRect();
  }
  ensureVisible(shown);
}

// Where the caret at a position shows, in the scene: none while the view
// has not laid its line out.
std::optional<QRectF> TXTextControl::caretInScene(int position) const {
  if (!cutter_.showsUpTo(position)) return std::nullopt;
  const QTextBlock block = shownDocument()->findBlock(position);
  const QTextLayout* layout = block.layout();
  if (!layout || layout->lineCount() == 0) return std::nullopt;
  const QTextLine line = layout->lineForTextPosition(position - block.position());
  if (!line.isValid()) return std::nullopt;
  const double x = line.cursorToX(position - block.position());
  return item_->mapRectToScene(QRectF(layout->position() + QPointF(x, line.y()), QSizeF(1, line.height())));
}

QRect TXTextControl::selectionRect() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return {};
  const QTextBlock block = c.document()->findBlock(c.selectionStart());
  const QTextLayout* layout = block.layout();
  const int start = c.selectionStart() - block.position();
  const QTextLine line = layout->lineForTextPosition(start);
  if (!line.isValid()) return {};
  const int end = std::min(c.selectionEnd() - block.position(), line.textStart() + line.textLength());
  const double left = line.cursorToX(start), right = line.cursorToX(end);
  const QRectF shown(layout->position() + QPointF(left, line.y()), QSizeF(right - left, line.height()));
  return mapFromScene(item_->mapRectToScene(shown)).boundingRect();
}

void TXTextControl::EditCommand(int command) {
  switch (command) {
  case txFindDialog:
    if (!findDialog_) findDialog_ = new FindDialog(this);
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
    break;
  case txCopy:
    if (textCursor().hasSelection()) {
      const ui::BusyPointer busy;
      QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection());
    }
    break;
  default: invalidValue();
  }
}

void TXTextControl::setScrollBars(int bars) {
  if (bars < txNoScrollBars || bars > txBothScrollBars) invalidValue();
  scrollBars_ = bars;
  setHorizontalScrollBarPolicy(bars & txHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(bars & txVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  relayout();
}

bool TXTextControl::wrapsAtWindow() const { return viewMode_ == ViewNormal && !(scrollBars_ & txHorizontal); }

void TXTextControl::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  applyPointer(pointer);
}

void TXTextControl::applyPointer(int pointer) {
  item_->setCursor(shapeOf(pointer));
  viewport()->setCursor(shapeOf(pointer));
}

void TXTextControl::setPage(int PageGeometry::*side, int twips) {
  const bool paper = side == &PageGeometry::width || side == &PageGeometry::height;
  if (twips < (paper ? 1 : 0) || twips > 4 * kMaxPageTwips) invalidValue();
  page_.*side = twips;
  relayout();
}

void TXTextControl::setPageWidth(int twips) { setPage(&PageGeometry::width, twips); }
void TXTextControl::setPageHeight(int twips) { setPage(&PageGeometry::height, twips); }
void TXTextControl::setPageMarginL(int twips) { setPage(&PageGeometry::left, twips); }
void TXTextControl::setPageMarginT(int twips) { setPage(&PageGeometry::top, twips); }
void TXTextControl::setPageMarginR(int twips) { setPage(&PageGeometry::right, twips); }
void TXTextControl::setPageMarginB(int twips) { setPage(&PageGeometry::bottom, twips); }

int TXTextControl::LoadSaveAttribute(int index) const {
  if (index < txPageWidth || index > txPageMarginB) invalidValue();
  reading_->whole(); // the text's page
  return saveAttributes_.*kAttributeSides[index];
}

void TXTextControl::setLoadSaveAttribute(int index, int twips) {
  if (index < txPageWidth || index > txPageMarginB || twips < 0 || twips > 4 * kMaxPageTwips) invalidValue();
  saveAttributes_.*kAttributeSides[index] = twips;
}

// While a long paragraph is cut, the pieces of its hidden rest end where
// no line does: the pages are those of a copy with its parts joined.
const PagedDocument& TXTextControl::paged() const {
  if (!paged_) {
    pagedSource_ = cutting() && hasParts(*document()) ? joinedCopy(*document()) : nullptr;
    paged_ = std::make_unique<PagedDocument>(pagedSource_ ? *pagedSource_ : *document(), page_);
  }
  return *paged_;
}

int TXTextControl::CurrentPages() const {
  const ui::BusyPointer busy; // a long text is paginated whole
  return paged().pageCount();
}

void TXTextControl::PrintDoc(QPrinter& printer, const QString& docName, int fromPage, int toPage,
                             int copies) const {
  const ui::BusyPointer busy;
  printer.setDocName(docName);
  printer.setFullPage(true);
  printer.setCopyCount(1);
  gdi::PageOutput output(printer);
  printPages(output.device(), paged(), page_, fromPage, toPage, copies);
  output.finish();
}

void TXTextControl::setPrintZoom(int percent) {
  if (percent < 1 || percent > 32767) invalidValue();
  printZoom_ = percent;
}

void TXTextControl::PrintPage(int page) const {
  if (!printDevice_) vb::Raise(91);
  const QPaintDevice* device = printDevice_->device();
  const double scale = printZoom_ / 100.0 / 1440.0;
  const QSizeF size(page_.width * scale * device->logicalDpiX(), page_.height * scale * device->logicalDpiY());
  paged().drawPage(*printDevice_, page - 1, QRectF(QPointF(0, 0), size));
}

int TXTextControl::FieldNext(int fieldId, int group) const {
  if (group != txLinkFields) return 0;
  const int count = int(linkFields(*document()).size());
  return fieldId >= 0 && fieldId < count ? fieldId + 1 : 0;
}

void TXTextControl::setFieldCurrent(int fieldId) {
  if (fieldId < 1 || fieldId > linkFields(*document()).size()) invalidValue();
  fieldCurrent_ = fieldId;
}

int TXTextControl::FieldStart() const {
  const auto fields = linkFields(*document());
  if (fieldCurrent_ < 1 || fieldCurrent_ > fields.size()) invalidValue();
  return textPosition(*document(), fields[fieldCurrent_ - 1].start) + 1;
}

int TXTextControl::FieldEnd() const {
  const auto fields = linkFields(*document());
  if (fieldCurrent_ < 1 || fieldCurrent_ > fields.size()) invalidValue();
  return textPosition(*document(), fields[fieldCurrent_ - 1].end);
}

void TXTextControl::setButtonBar(TXButtonBar* bar) {
  if (buttonBar_ && buttonBar_ != bar) buttonBar_->bind(nullptr); // the bar left formats this control no more
  buttonBar_ = bar;
  if (bar) bar->bind(this);
  updateBars();
}

void TXTextControl::setRuler(TXRuler* ruler) {
  ruler_ = ruler;
  updateBars();
}

void TXTextControl::setStatusBar(TXStatusBar* bar) {
  statusBar_ = bar;
  updateBars();
}

void TXTextControl::suspendLayout() {
  shownDocument()->setPageSize(QSizeF(0, 0));
  range_.pageTakenAway();
}

// A document too long for one paginated layout is shown as in the normal
// view; its pages are still counted, printed and previewed.
void TXTextControl::relayout(bool caretToStart) {
  if (reading_->reading() && !reading_->hasParagraph()) return; // its first paragraph read lays the text out
  QTextDocument* doc = shownDocument();
  bool waitsToBeCut = false;
  {
    // The new page changes the document's frame: the bars follow once, below.
    const QScopedValueRollback<bool> loading(loading_, true);
    suspendLayout(); // no layout meanwhile, of a long paragraph least of all
    doc->setDefaultFont(font());
    waitsToBeCut = cutter_.prepare(wrapsAtWindow() ? std::nullopt : std::optional(page_));
    // Qt measures the caret's paragraph whole, in and out, as the caret is
    // set: a long first paragraph is cut first.
    if (waitsToBeCut) waitsToBeCut = cutter_.cutOn() != ParagraphCutter::Step::Done;
    if (caretToStart) item_->setTextCursor(QTextCursor(doc));
    paginated_ = viewMode_ != ViewNormal && paginatesInOneLayout(*doc, page_);
    const QSizeF reported = std::exchange(laidOutSize_, QSizeF());
    QSizeF pageSize = pageFrame(*doc, page_, paginated_);
    if (wrapsAtWindow()) {
      int width = contentsRect().width();
      if (scrollBars_ & txVertical) width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
      pageSize = normalViewPage(*doc, std::max(1.0, width / (zoom_ / 100.0)));
    }
    // Qt lays out the first paragraph as the page is set, however tall.
    range_.keepInRange(pageSize.width());
    doc->setPageSize(pageSize);
    // Qt reports the size of its layout only where it differs from the last.
    if (!laidOutSize_.isValid()) laidOutSize_ = reported;
  }
  paged_.reset();
  setAlignment(viewMode_ == ViewCenteredPage ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop));
  setBackgroundBrush(paginated_ ? palette().dark() : QBrush(Qt::white));
  updateSceneRect();
  viewport()->update();
  if (waitsToBeCut) cutTimer_->start(0);
  else cutTimer_->stop();
  updateBars();
}

// Until the layout reports a size, that of a page of the page views, else
// of the normal view's width.
QSizeF TXTextControl::viewSize() const {
  const QSizeF page = shownDocument()->pageSize();
  if (laidOutSize_.isValid()) return laidOutSize_;
  return QSizeF(page.width(), paginated_ ? page.height() : 0);
}

int TXTextControl::viewPages() const {
  const double height = shownDocument()->pageSize().height();
  return std::max(1, int(std::ceil(viewSize().height() / height - 1e-9)));
}

void TXTextControl::updateSceneRect() {
  if (!paginated_) {
    scene_->setSceneRect(QRectF(QPointF(0, 0), viewSize()));
  } else {
    const QSizeF page = shownDocument()->pageSize();
    scene_->setSceneRect(-kPageGap, -kPageGap, page.width() + 2 * kPageGap, viewPages() * page.height() + kPageGap);
  }
}

void TXTextControl::drawBackground(QPainter* painter, const QRectF& rect) {
  QGraphicsView::drawBackground(painter, rect);
  if (!paginated_) return;
  // Each page is a white sheet; the last stretch of its bottom margin shows
  // the grey gap to the next one.
  const QSizeF page = shownDocument()->pageSize();
  const int pages = viewPages();
  const int first = std::max(0, int(rect.top() / page.height()));
  const int last = std::min(pages - 1, int(rect.bottom() / page.height()));
  painter->setPen(QPen(palette().shadow().color(), 0));
  painter->setBrush(Qt::white);
  for (int n = first; n <= last; ++n)
    painter->drawRect(QRectF(0, n * page.height(), page.width(), page.height() - kPageGap));
}

int TXTextControl::positionAt(const QPoint& viewportPosition) const {
  const QPointF p = item_->mapFromScene(mapToScene(viewportPosition));
  return shownDocument()->documentLayout()->hitTest(p, Qt::ExactHit);
}

// The link field under the mouse, 0 for none; sets the pointer it wants.
int TXTextControl::pointerAt(const QPoint& viewportPosition) {
  const int position = positionAt(viewportPosition);
  const auto field = position >= 0 ? linkFieldAt(*shownDocument(), position) : std::nullopt;
  if (mousePointer_ == txDefaultPointer) {
    int pointer = txDefaultPointer;
    if (field) emit FieldSetCursor(field->id, pointer);
    item_->setCursor(shapeOf(pointer));
  }
  return field ? field->id : 0;
}

// Qt's text item would drag a selection with its raw text: a press in the
// selection is held back from the item until it is a drag, which the
// control makes with its own data, or a click, which the item gets whole.
void TXTextControl::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(buttonCode(event->button()), shiftState(event->modifiers()), event->position().toPoint());
  pressedField_ = event->button() == Qt::LeftButton ? pointerAt(event->position().toPoint()) : 0;
  if (pressedInSelection(*event)) {
    heldPress_.reset(event->clone());
    return;
  }
  QGraphicsView::mousePressEvent(event);
  updateBars();
}

// The selection lies in the text shown: the rest of a text being read is
// not read for a click.
bool TXTextControl::pressedInSelection(const QMouseEvent& event) const {
  if (event.button() != Qt::LeftButton || event.modifiers() & Qt::ShiftModifier ||
      !(item_->textInteractionFlags() & Qt::TextSelectableByMouse))
    return false;
  const QTextCursor c = item_->textCursor();
  const QPointF at = item_->mapFromScene(mapToScene(event.position().toPoint()));
  const int position = shownDocument()->documentLayout()->hitTest(at, Qt::FuzzyHit);
  return c.hasSelection() && position >= c.selectionStart() && position <= c.selectionEnd() &&
         positionAt(event.position().toPoint()) >= 0;
}

void TXTextControl::mouseMoveEvent(QMouseEvent* event) {
  pointerAt(event->position().toPoint());
  if (heldPress_) {
    if ((event->buttons() & Qt::LeftButton) &&
        (event->position() - heldPress_->position()).manhattanLength() > QApplication::startDragDistance()) {
      heldPress_.reset();
      dragSelection();
    }
    return;
  }
  QGraphicsView::mouseMoveEvent(event);
  if (event->buttons()) updateBars();
}

// Moved into another program, the selection leaves the text; moved within
// it, the item's drop has moved it.
void TXTextControl::dragSelection() {
  const QPointer<TXTextControl> alive(this);
  auto* drag = new QDrag(viewport());
  drag->setMimeData(createMimeDataFromSelection());
  const bool editable = item_->textInteractionFlags() & Qt::TextEditable;
  const Qt::DropAction action = editable ? drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction)
                                         : drag->exec(Qt::CopyAction, Qt::CopyAction);
  if (!alive || action != Qt::MoveAction || drag->target() == viewport()) return;
  QTextCursor c = textCursor();
  const auto input = history_->input(c.selectionStart(), c.selectionEnd());
  c.removeSelectedText();
  setTextCursor(c);
}

void TXTextControl::mouseReleaseEvent(QMouseEvent* event) {
  if (const std::unique_ptr<QMouseEvent> press = std::move(heldPress_)) QGraphicsView::mousePressEvent(press.get());
  QGraphicsView::mouseReleaseEvent(event);
  updateBars();
  const int field = event->button() == Qt::LeftButton ? pointerAt(event->position().toPoint()) : 0;
  // A click, not a drag across the field's text.
  if (field != 0 && field == std::exchange(pressedField_, 0) && !item_->textCursor().hasSelection()) {
    const auto fields = linkFields(*shownDocument());
    emit FieldLinkClicked(field, fields[field - 1].target);
  }
}

void TXTextControl::keyPressEvent(QKeyEvent* event) {
  reading_->whole(); // keys edit and move in the whole text
  // The keys copy as the Edit menu does, the parts of a paragraph joined.
  const bool cut = event->matches(QKeySequence::Cut) && editMode_ == 0;
  if ((cut || event->matches(QKeySequence::Copy)) && textCursor().hasSelection()) {
    EditCommand(txCopy);
    if (cut) {
      QTextCursor c = textCursor();
      const auto input = history_->input(c.selectionStart(), c.selectionEnd());
      c.removeSelectedText();
      setTextCursor(c);
    }
    event->accept();
    return;
  }
  if (editMode_ == 0 && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
    undoOrRedo(event->matches(QKeySequence::Undo));
    event->accept();
    return;
  }
  // A caret moved into text not shown yet has no place in the view, which
  // stays where it was until it can show the caret; one the scene does not
  // reach yet (the layout tells its size a moment later) Qt shows at the
  // scene's end. The view goes to the caret itself.
  const QTextCursor before = item_->textCursor();
  const int place = verticalScrollBar()->value();
  QGraphicsView::keyPressEvent(event);
  const QTextCursor after = item_->textCursor();
  if (after != before) {
    const std::optional<QRectF> caret = caretInScene(after.position());
    if (!caret) verticalScrollBar()->setValue(place);
    if (!caret || !viewport()->rect().contains(mapFromScene(*caret).boundingRect())) followCaret();
  }
  updateBars(false); // a key costs no pagination of its own
}

// The window that holds the control shows its own menu on the right button.
void TXTextControl::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TXTextControl::scrollContentsBy(int dx, int dy) {
  QGraphicsView::scrollContentsBy(dx, dy);
  if (dx != 0 && !loading_) updateBars();
}

void TXTextControl::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (wrapsAtWindow()) relayout();
  else updateBars();
  keepTextInSight();
}

// A view at the start of the document made too low to reach past the
// page's top margin would show no line of the text: it moves down to the
// caret's line (the first, after a load).
void TXTextControl::keepTextInSight() {
  QScrollBar* bar = verticalScrollBar();
  if (reading_->reading() || bar->value() != bar->minimum()) return;
  const QTextCursor c = item_->textCursor();
  const QTextLayout* layout = c.block().layout();
  const QTextLine line = layout ? layout->lineForTextPosition(c.positionInBlock()) : QTextLine();
  if (!line.isValid()) return;
  const QRectF shown(layout->position() + QPointF(line.x(), line.y()), QSizeF(line.width(), line.height()));
  const QRect inView = mapFromScene(item_->mapRectToScene(shown)).boundingRect();
  if (inView.bottom() < viewport()->height()) return;
  bar->setValue(bar->value() + inView.top());
}

void TXTextControl::changeEvent(QEvent* event) {
  QGraphicsView::changeEvent(event);
  if (event->type() == QEvent::FontChange) relayout();
}

void TXTextControl::updateBars(bool paginateNow) {
  if (reading_->reading()) return; // they follow once the text is read
  const QTextCursor c = textCursor();
  if (buttonBar_) buttonBar_->showFormat(c.charFormat(), c.blockFormat().alignment());
  if (ruler_) {
    const double frameLeft = document()->rootFrame()->frameFormat().leftMargin();
    const double textLeft = mapFromScene(item_->mapToScene(QPointF(frameLeft, 0))).x() + viewport()->x();
    const QTextBlockFormat block = c.blockFormat();
    ruler_->showColumn(textLeft, zoom_ / 100.0 * twipsToLayout(1.0), page_.width - page_.left - page_.right,
                       layoutToTwips(block.leftMargin()), layoutToTwips(block.textIndent()),
                       layoutToTwips(block.rightMargin()));
  }
  if (statusBar_) showPlace(paginateNow);
}

// Page, line on the page and column as printed. The page view shows the
// pages as printed once it has laid the caret's line out; else they are
// counted in the paginated copy, which a long text makes a piece at a time
// while the program waits for input: the bar follows once the caret's page
// is known. While the view shows the text a step at a time, the copy
// waits for it (the parts of a paragraph being cut change the copy at each
// step): the bar follows once all is shown, unless the copy has the caret's
// page already.
void TXTextControl::showPlace(bool paginateNow) {
  const QTextCursor c = item_->textCursor();
  if (paginated_ && caretInScene(c.position())) {
    const PagePlace place = placeOnPages(c.block(), c.positionInBlock());
    statusBar_->showPosition(place.page + 1, place.line, place.column);
    return;
  }
  const bool known = paged_ && !pagedSource_ && paged_->locates(c.blockNumber(), c.positionInBlock());
  if (cutting() && !known) return;
  if (!paginateNow && !known) {
    placeTimer_->start();
    return;
  }
  const PagedDocument& pages = paged();
  if (!pages.locates(c.blockNumber(), c.positionInBlock())) pages.paginateStep();
  if (!pages.locates(c.blockNumber(), c.positionInBlock())) {
    placeTimer_->start();
    return;
  }
  const PagedDocument::Place located = pages.locate(c.blockNumber(), c.positionInBlock());
  const PagePlace place = placeOnPages(located.block, c.positionInBlock() - located.offset);
  statusBar_->showPosition(located.pagesBefore + place.page + 1, place.line, place.column);
}

} // namespace richtext
