#pragma once
// The rich-text control of the commentary and disclaimer windows: it shows
// a document in a normal or a paged view at a zoom, lets the user select,
// find and copy text, follow link fields and undo edits (Ctrl+Z, see
// EditHistory.h), saves the document in the formats of DocumentFormats.h,
// counts, prints and renders its pages. A drag of the selection runs Qt's
// drag loop until the drop. A text taller than Qt's layout can count is
// shown with its tallest spacing clamped (LayoutRange.h).
// Property and operation names are those the windows use; lengths are in
// twips. Invalid property values raise error 380, missing files error 53,
// files that cannot be written error 75.

#include "platform/richtext/DocumentFormats.h"
#include "platform/richtext/LayoutRange.h"
#include "platform/richtext/PageGeometry.h"
#include "platform/richtext/ParagraphCutter.h"

#include <QGraphicsView>
#include <QPointer>
#include <memory>
#include <optional>

class QGraphicsTextItem;
class QMimeData;
class QPrinter;
class QTimer;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace richtext {

class EditHistory;
class FindDialog;
class PagedDocument;
class TextReading;
class TXButtonBar;
class TXRuler;
class TXStatusBar;

// View modes.
enum TXViewMode : int { ViewNormal = 0, ViewPageLayout = 1, ViewCenteredPage = 2 };

// Indexes of LoadSaveAttribute.
enum TXLoadSaveAttribute : int {
  txPageWidth = 0,
  txPageHeight = 1,
  txPageMarginL = 2,
  txPageMarginT = 3,
  txPageMarginR = 4,
  txPageMarginB = 5,
};

// Codes of EditCommand.
enum TXEditCommand : int { txFindDialog = 1, txCopy = 2 };

// The field group of link fields (FieldNext).
inline constexpr int txLinkFields = 512;

// Scroll bars the control shows when its text needs them (ScrollBars).
enum TXScrollBars : int { txNoScrollBars = 0, txHorizontal = 1, txVertical = 2, txBothScrollBars = 3 };

// Mouse pointers (MousePointer, FieldSetCursor).
enum TXMousePointer : int { txDefaultPointer = 0, txArrow = 1, txIBeam = 3, txHourglass = 11, txLinkPointer = 12 };

class TXTextControl : public QGraphicsView {
  Q_OBJECT

public:
  explicit TXTextControl(QWidget* parent = nullptr);
  ~TXTextControl() override;

  QTextDocument* document() const;

  // Text: the plain text; setting it replaces the document ("" clears it).
  QString Text() const;
  void setText(const QString& text);

  // Loads a document from bytes, or from a file from a byte offset, in a
  // format code. With selection the loaded text replaces the selection,
  // else the whole document. RTF sets LoadSaveAttribute to the file's page.
  void LoadFromMemory(const QByteArray& data, int format, bool selection = false);
  void Load(const QString& fileName, qint64 offset, int format, bool selection = false);
  // The document (or only the selection) in a format code. The own format
  // records the control's page, and PDF has its pages as printed; RTF, Word
  // and the style sheet record LoadSaveAttribute's page.
  QByteArray SaveToMemory(int format, bool selectionOnly = false) const;
  // Saves it to a file from the byte offset on: the bytes before it are
  // kept, the file is cut after the document. The file is written whole or
  // not at all (raises 75 naming the file and the cause).
  void Save(const QString& fileName, qint64 offset, int format, bool selectionOnly = false) const;

  void Refresh();

  int ViewMode() const { return viewMode_; }
  void setViewMode(int mode);
  int ZoomFactor() const { return zoom_; }
  void setZoomFactor(int percent); // 20 to 400
  // The control's width (pixels) that shows the view's whole width, in the
  // page views the page with its grey bands, at the zoom factor, beside the
  // vertical scroll bar; and the largest zoom factor (20 at least) at which
  // a control `width` pixels wide does so.
  int WidthForWholeView() const;
  int ZoomFittingWidth(int width) const;

  // 0 the text can be edited; 1 it can be read, selected with the mouse and
  // copied; 2 it can only be read. Only mode 0 shows a caret. Links answer
  // clicks in every mode.
  int EditMode() const { return editMode_; }
  void setEditMode(int mode);

  // Selection, in characters from 0; a length of -1 selects to the end.
  int SelStart() const;
  void setSelStart(int start);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;
  // Character attributes of the selection (or of the caret).
  QColor ForeColor() const;
  void setForeColor(const QColor& color);
  int FontUnderline() const;
  void setFontUnderline(int underline);
  // What the button bar applies: a format merged into the selection, and
  // the alignment of the selected paragraphs.
  void mergeSelectionFormat(const QTextCharFormat& format);
  void setParagraphAlignment(Qt::Alignment alignment);

  // Finds text from the caret on, wrapping round once; selects it.
  bool Find(const QString& text, bool matchCase = false);
  // Where the selection (its first line) is shown, in the viewport's pixels;
  // empty without a selection.
  QRect selectionRect() const;
  // 1: the find dialog; 2: copy the selection to the clipboard.
  void EditCommand(int command);
  // What the selection hands on to the clipboard, to the primary selection
  // of an X display and to a drag (see SelectionData.h).
  QMimeData* createMimeDataFromSelection() const;

  // Which scroll bars may show (TXScrollBars). Without the horizontal one
  // the normal view breaks its lines at the control's width instead of the
  // page's, keeping room for the vertical bar so that the text does not
  // break anew when the bar comes and goes.
  int ScrollBars() const { return scrollBars_; }
  void setScrollBars(int bars);

  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);

  // Page geometry in twips.
  const PageGeometry& page() const { return page_; }
  int PageWidth() const { return page_.width; }
  int PageHeight() const { return page_.height; }
  int PageMarginL() const { return page_.left; }
  int PageMarginT() const { return page_.top; }
  int PageMarginR() const { return page_.right; }
  int PageMarginB() const { return page_.bottom; }
  void setPageWidth(int twips);
  void setPageHeight(int twips);
  void setPageMarginL(int twips);
  void setPageMarginT(int twips);
  void setPageMarginR(int twips);
  void setPageMarginB(int twips);

  // Page width, height and margins left, top, right, bottom (indexes 0 to 5)
  // that Save writes and that loading RTF reports.
  int LoadSaveAttribute(int index) const;
  void setLoadSaveAttribute(int index, int twips);

  // Number of pages of the document on the control's page.
  int CurrentPages() const;

  // Prints pages from to to, copies times, on the printer, under a
  // document name; each page on a sheet of the control's page size. A PDF
  // file printed to is written whole or not at all (raises 75).
  void PrintDoc(QPrinter& printer, const QString& docName, int fromPage, int toPage, int copies) const;

  // Page rendering for the print preview: PrintPage draws page n (from 1)
  // at PrintZoom per cent of its size onto PrintDevice, its top left corner
  // at the painter's origin. A page past the last draws nothing.
  int PrintZoom() const { return printZoom_; }
  void setPrintZoom(int percent);
  QPainter* PrintDevice() const { return printDevice_; }
  void setPrintDevice(QPainter* painter) { printDevice_ = painter; }
  void PrintPage(int page) const;

  // Link fields: FieldNext(id, 512) gives the field after id (0: the first),
  // 0 after the last. FieldStart and FieldEnd are the positions (from 1) of
  // the first and the last character of the current field.
  int FieldNext(int fieldId, int group) const;
  int FieldCurrent() const { return fieldCurrent_; }
  void setFieldCurrent(int fieldId);
  int FieldStart() const;
  int FieldEnd() const;

  // Bars bound to the control; each follows the caret and the view.
  void setButtonBar(TXButtonBar* bar);
  void setRuler(TXRuler* ruler);
  void setStatusBar(TXStatusBar* bar);

signals:
  // A click on a link field, with the field and its target.
  void FieldLinkClicked(int fieldId, const QString& target);
  // The mouse is over a link field; a handler may change the pointer shown.
  void FieldSetCursor(int fieldId, int& pointer);
  // A mouse button went down: 1 left, 2 right, 4 middle; shift state 1
  // Shift, 2 Ctrl, 4 Alt; position in the control's pixels.
  void MouseDown(int button, int shift, const QPoint& position);

protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  QTextCursor textCursor() const;
  void setTextCursor(const QTextCursor& cursor);
  void replaceDocument(const QByteArray& data, int format, bool selection);
  // The document as the view shows it: while a text is read, what is read
  // so far (document() reads the rest first).
  QTextDocument* shownDocument() const;
  void textRead();
  void partRead();
  void cutPart();
  bool cutting() const;
  // The view goes to the caret's line, at once where it is laid out, else
  // once the view shows it.
  void followCaret();
  std::optional<QRectF> caretInScene(int position) const;
  void undoOrRedo(bool undo);
  bool pressedInSelection(const QMouseEvent& event) const;
  void dragSelection();
  // The document or the selection as saved and copied: its parts joined.
  std::unique_ptr<QTextDocument> selectionCopy() const;
  void setPage(int PageGeometry::*side, int twips);
  void relayout(bool caretToStart = false);
  bool wrapsAtWindow() const;
  // Empties the page size while the document is refilled, so that no
  // layout runs over it before relayout() sets the page again.
  void suspendLayout();
  void updateSceneRect();
  QSizeF viewSize() const;
  int viewPages() const;
  // The bars follow the caret; the status bar may find its page later,
  // between answers to the user, unless `paginateNow`.
  void updateBars(bool paginateNow = true);
  void keepTextInSight();
  void showPlace(bool paginateNow = true);
  const PagedDocument& paged() const;
  int positionAt(const QPoint& viewportPosition) const;
  int pointerAt(const QPoint& viewportPosition);
  void applyPointer(int pointer);
  int besidesTheView() const; // frame and vertical scroll bar, pixels

  QGraphicsTextItem* item_;
  EditHistory* history_; // owned by the item's document
  QGraphicsScene* scene_;
  QTimer* placeTimer_; // paginates on towards the caret's page
  QTimer* cutTimer_;   // shows the next part of the text held back, or of a long paragraph
  const std::unique_ptr<TextReading> reading_;
  ParagraphCutter cutter_;
  LayoutRange range_; // keeps the view's layout within the numbers Qt counts
  bool followsCaret_ = false; // to where it is not shown yet
  PageGeometry page_;
  PageGeometry saveAttributes_;
  int viewMode_ = ViewNormal;
  int editMode_ = 0;
  int zoom_ = 100;
  int scrollBars_ = txBothScrollBars;
  int mousePointer_ = txDefaultPointer;
  int printZoom_ = 100;
  QPainter* printDevice_ = nullptr;
  int fieldCurrent_ = 0;
  int pressedField_ = 0;
  std::unique_ptr<QMouseEvent> heldPress_; // in the selection: a drag or a click
  bool loading_ = false;
  bool paginated_ = false; // the view shows pages
  QSizeF laidOutSize_;      // of the view's layout so far
  mutable std::unique_ptr<QTextDocument> pagedSource_; // what paged_ paginates, if not the document
  mutable std::unique_ptr<PagedDocument> paged_;
  FindDialog* findDialog_ = nullptr;
  QPointer<TXButtonBar> buttonBar_;
  QPointer<TXRuler> ruler_;
  QPointer<TXStatusBar> statusBar_;
};

// The control prints on the painter for as long as this lives: the painter
// lives on its caller's stack, and the control keeps no word of it after,
// however the printing ends.
class PrintingOn {
public:
  PrintingOn(TXTextControl& control, QPainter& painter) : control_(control) { control.setPrintDevice(&painter); }
  ~PrintingOn() { control_.setPrintDevice(nullptr); }
  PrintingOn(const PrintingOn&) = delete;
  PrintingOn& operator=(const PrintingOn&) = delete;

private:
  TXTextControl& control_;
};

} // namespace richtext
