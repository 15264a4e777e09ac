#pragma once
// The print preview of a text control: its pages as they print, one or two
// side by side fitted to the window, or one at three quarters or full size
// with scroll bars; paging, zooming by buttons and by clicks on a page, and
// printing a page range with copies. Modal: ShowPreview runs the event loop
// until the window has closed (inside the command that shows it,
// platform/vb/Command.h, which keeps the commentary's close for after it).
// The control draws each page itself at the print zoom that fills its
// picture; the zoom it had is put back when the window closes. The
// arithmetic lives in PreviewLayout.

#include "platform/controls/CommonDialog.h"
#include "windows/search/PreviewLayout.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace controls {
class ScrollBar;
}
namespace richtext {
class TXTextControl;
}

class frmPrintPreview_CD : public QDialog {
  Q_OBJECT
public:
  explicit frmPrintPreview_CD(QWidget* parent = nullptr);
  ~frmPrintPreview_CD() override;

  void ShowPreview(richtext::TXTextControl& textControl);

  // The state of the view (for the window's users and tests).
  const search::PreviewLayout& layout() const { return *layout_; }

  QFrame* Frame1;
  QPushButton* btnPrint;
  QPushButton* btnNext;
  QPushButton* btnPrevious;
  QPushButton* btnPages;
  QPushButton* btnZoomIn;
  QPushButton* btnZoomOut;
  QPushButton* btnClose;
  QLabel* lblPage;
  QWidget* picMain;
  QWidget* picPage1; // the pages, drawn by the text control
  QWidget* picPage2;
  controls::ScrollBar* scrollV;
  controls::ScrollBar* scrollH;
  controls::CommonDialog CommonDialog1;

protected:
  void resizeEvent(QResizeEvent* event) override;
  // Every way of closing the window unloads it.
  void done(int result) override;

private:
  void buildControls();
  void ToggleButtons();
  void RefreshPages();
  void SetZoomMode(int mode);
  bool CalculatePrintZoom();
  void showLayout();
  void paintPage(int offset, QPainter& painter);

  void Form_Resize();
  void btnPrint_Click();
  void btnNext_Click();
  void btnPrevious_Click();
  void btnPages_Click();
  void picPage_Click(int picture, QPointF at, Qt::KeyboardModifiers modifiers);
  void scroll_Change(bool vertical);

  QPointer<richtext::TXTextControl> textControl_; // the control shown; empty once it has gone
  int savedPrintZoom_ = 100;
  std::unique_ptr<search::PreviewLayout> layout_;
  bool showing_ = false;
};
