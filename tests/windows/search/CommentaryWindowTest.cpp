// The commentary window on the demo database, inside the frame window:
// its two modes, one window per tag, the menus and the layout.

#include "CommentaryTesting.h"

#include "platform/richtext/FindDialog.h"
#include "platform/richtext/TXButtonBar.h"
#include "platform/richtext/TXRuler.h"
#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/ui/HelpLauncher.h"
#include "shell/SearchWindowProvider.h"
#include "support/LayoutFaults.h"
#include "support/TestSupport.h"
#include "windows/search/CommentaryOpening.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

using namespace commentarytest;

namespace {

// Returns the MDI subwindow that wraps a form, or null when the parent is not one, because
// qobject_cast fails on other types.
QMdiSubWindow* outer(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

// Separators are listed as "-" so that a whole menu can be compared against one string list.
QStringList captions(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

// Both events are delivered synchronously. The release reports no buttons held, as a real release
// would.
void press(QWidget* target, Qt::MouseButton button, QPoint at) {
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), target->mapToGlobal(QPointF(at)), button, button,
                   Qt::NoModifier);
  QGuiApplication::sendEvent(target, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), target->mapToGlobal(QPointF(at)), button, Qt::NoButton,
                 Qt::NoModifier);
  QGuiApplication::sendEvent(target, &up);
}

// An empty subclass, used only to give these tests their own fixture name.
class CommentaryWindow : public CommentaryWindows {};

} // namespace

TEST_F(CommentaryWindow, ShowsACommentaryWithItsCaptionOnACommentaryPage) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Commentary For Fig. No. 00101"));
  EXPECT_EQ(activeForm(), w);
  const richtext::TXTextControl& text = *w->TXTextControl1;
  EXPECT_TRUE(text.Text().contains(QStringLiteral("mullite and the two eutectics")));
  EXPECT_TRUE(text.Text().contains(QStringLiteral("Aramaki and Roy worked with sealed charges")));
  EXPECT_EQ(text.ViewMode(), richtext::ViewCenteredPage);
  // The values are in twips at 1440 per inch: a letter-size page of 8.5 by 11 inches with 1.5-inch
  // margins.
  EXPECT_EQ(text.page(), (richtext::PageGeometry{12240, 15840, 2160, 2160, 2160, 2160}));
  // The body's 12-point text shows at 9 points, its 14-point heading at 11.
  QTextCursor at = text.document()->find(QStringLiteral("Aramaki"));
  // The commentary text shrinks every size one step, so \fs24 (12 points) becomes \fs18 (9
  // points).
  EXPECT_EQ(at.charFormat().fontPointSize(), 9);
  at = text.document()->find(QStringLiteral("mullite and the two"));
  EXPECT_EQ(at.charFormat().fontPointSize(), 11);
  // Its menus take the frame's bar; no view item is checked.
  EXPECT_EQ(captions(frame->menuBar()->actions()),
            (QStringList{"&File", "E&dit", "&View", "&Window", "&Help"}));
  for (const QAction* layout : w->mnuView_Layout) EXPECT_FALSE(layout->isChecked());
  for (const QAction* zoom : w->mnuView_ZoomItem) EXPECT_FALSE(zoom->isChecked());
  // At 15 twips per pixel, 7950 / 15 = 530.
  EXPECT_EQ(outer(w)->height(), 530); // 7950 twips
  // Here 10620 / 15 = 708, but the window may widen to fit the page.
  EXPECT_GE(outer(w)->width(), 708);   // 10620 twips, or as wide as the page (below)
  EXPECT_TRUE(testsupport::messages().calls.empty());
  saveScreenshot(*frame, QStringLiteral("commentary_window"));
}

// A commentary opens with whole lines: the window as wide as the page where
// the frame has the room, else the page fitted to the window's width; no
// line runs past the right edge. Every view and zoom is still offered.
TEST_F(CommentaryWindow, OpensWithWholeLines) {
  // A horizontal scroll bar whose maximum is 0 means no line is wider than the view.
  const auto expectWholeLines = [this](frmCommentary_CD* w) {
    EXPECT_EQ(w->TXTextControl1->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";
    EXPECT_TRUE(frame->mdiArea->viewport()->rect().contains(outer(w)->geometry())) << "the window whole in the frame";
  };
  frmCommentary_CD* wide = openCommentary(1204, QStringLiteral("00304"));
  expectWholeLines(wide);
  EXPECT_EQ(wide->TXTextControl1->ZoomFactor(), 100);
  EXPECT_GT(outer(wide)->width(), 708) << "wider than its design, as wide as the page";
  saveScreenshot(*frame, QStringLiteral("commentary_opened"));

  // The frame is made narrower than the page before the second window opens, so that window must
  // zoom out to fit instead of widening.
  frame->resize(700, 600);
  settle();
  frmCommentary_CD* narrow = openCommentary(1001, QStringLiteral("00101"));
  expectWholeLines(narrow);
  EXPECT_LT(narrow->TXTextControl1->ZoomFactor(), 100);
  EXPECT_GE(narrow->TXTextControl1->ZoomFactor(), 50);
  saveScreenshot(*frame, QStringLiteral("commentary_opened_in_a_narrow_frame"));

  // Index 3 is "100%" in the zoom list checked in ViewAndZoomMenus.
  narrow->mnuView_ZoomItem[3]->trigger(); // "100%"
  EXPECT_EQ(narrow->TXTextControl1->ZoomFactor(), 100);
  EXPECT_GT(narrow->TXTextControl1->horizontalScrollBar()->maximum(), 0) << "the page at its size, wider than the window";
  for (QAction* layout : narrow->mnuView_Layout) EXPECT_TRUE(layout->isEnabled());
  for (QAction* zoom : narrow->mnuView_ZoomItem) EXPECT_FALSE(zoom->isChecked());
}

TEST_F(CommentaryWindow, ShowsAnInformationReference) {
  frmCommentary_CD* w = openInfoRef(QStringLiteral("INFO-01"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Information Reference only"));
  EXPECT_TRUE(w->TXTextControl1->Text().contains(QStringLiteral("INFO-01: Reading binary oxide diagrams")));
  saveScreenshot(*frame, QStringLiteral("commentary_information_reference"));

  // No commentary and no citation: the caption of a reference, no text.
  frmCommentary_CD* empty = openInfoRef(QStringLiteral("  "));
  EXPECT_EQ(empty->windowTitle(), QStringLiteral("Information Reference only"));
  EXPECT_EQ(empty->TXTextControl1->Text(), QString());
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(CommentaryWindow, OneWindowPerFigureBroughtForwardWhenOpenedAgain) {
  // Windows are looked up by volume and figure. Here that is volume "01", figure "00101".
  search::callUpCommentary(1001, QStringLiteral("01"), QStringLiteral("00101"));
  settle();
  ASSERT_EQ(windows().size(), 1);
  frmCommentary_CD* first = windows().first();
  EXPECT_EQ(first->Tag, QStringLiteral("Commentary_00101"));
  EXPECT_EQ(first->CurVolumeNo, QStringLiteral("01"));
  EXPECT_EQ(first->CurCommentaryID, 1001);

  search::callUpInfoRef(QStringLiteral("INFO-02"));
  settle();
  ASSERT_EQ(windows().size(), 2);
  EXPECT_EQ(qobject_cast<frmCommentary_CD*>(activeForm())->Tag, QStringLiteral("Info_INFO-02"));

  // The first again, minimised: restored and activated, not made twice.
  outer(first)->showMinimized();
  settle();
  search::callUpCommentary(1001, QStringLiteral("01"), QStringLiteral("00101"));
  settle();
  EXPECT_EQ(windows().size(), 2);
  EXPECT_EQ(activeForm(), first);
  EXPECT_FALSE(outer(first)->isMinimized());

  // The same figure number in another volume is another figure: a window
  // of its own (where the figure number alone would share the first).
  search::callUpCommentary(1201, QStringLiteral("03"), QStringLiteral("00101"));
  settle();
  ASSERT_EQ(windows().size(), 3);
  auto* other = qobject_cast<frmCommentary_CD*>(activeForm());
  ASSERT_NE(other, first);
  EXPECT_EQ(other->CurCommentaryID, 1201);
  EXPECT_EQ(first->CurCommentaryID, 1001);

  // A closed window is opened anew.
  outer(first)->close();
  settle();
  search::callUpCommentary(1001, QStringLiteral("01"), QStringLiteral("00101"));
  settle();
  ASSERT_EQ(windows().size(), 3);
  EXPECT_EQ(qobject_cast<frmCommentary_CD*>(activeForm())->CurCommentaryID, 1001);
  EXPECT_NE(activeForm(), other);
}

TEST_F(CommentaryWindow, ViewAndZoomMenus) {
  frmCommentary_CD* w = openCommentary(1201, QStringLiteral("00301"));
  chooseMenuItem({"&View", "Page &Layout"});
  EXPECT_EQ(w->TXTextControl1->ViewMode(), richtext::ViewPageLayout);
  EXPECT_FALSE(w->mnuView_Layout[0]->isChecked());
  EXPECT_TRUE(w->mnuView_Layout[1]->isChecked());
  EXPECT_FALSE(w->mnuView_Layout[2]->isChecked());
  // Choosing the checked layout again must not uncheck it, so the layout items behave like a radio
  // group.
  chooseMenuItem({"&View", "Page &Layout"}); // chosen again: stays checked
  EXPECT_TRUE(w->mnuView_Layout[1]->isChecked());
  chooseMenuItem({"&View", "Cen&tered Page Layout"});
  EXPECT_EQ(w->TXTextControl1->ViewMode(), richtext::ViewCenteredPage);
  EXPECT_TRUE(w->mnuView_Layout[2]->isChecked());
  EXPECT_FALSE(w->mnuView_Layout[1]->isChecked());
  chooseMenuItem({"&View", "Nor&mal"});
  EXPECT_EQ(w->TXTextControl1->ViewMode(), richtext::ViewNormal);
  EXPECT_TRUE(w->mnuView_Layout[0]->isChecked());
  EXPECT_FALSE(w->mnuView_Layout[2]->isChecked());

  EXPECT_EQ(captions(w->mnuView_Zoom->actions()),
            (QStringList{"20%", "50%", "75%", "100%", "150%", "200%", "250%", "300%", "400%"}));
  // Each zoom item's data holds an index, not its factor. For example, "20%" carries 2 and "50%"
  // carries 4.
  const int indexes[] = {2, 4, 5, 6, 7, 8, 9, 10, 11};
  const int factors[] = {20, 50, 75, 100, 150, 200, 250, 300, 400};
  for (int i = 0; i < 9; ++i) {
    QAction* item = w->mnuView_ZoomItem[i];
    EXPECT_EQ(item->data().toInt(), indexes[i]);
    chooseMenuItem({"&View", "&Zoom", item->text()});
    EXPECT_EQ(w->TXTextControl1->ZoomFactor(), factors[i]) << qPrintable(item->text());
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(CommentaryWindow, EditMenuSelectsAndCopies) {
  frmCommentary_CD* w = openCommentary(1202, QStringLiteral("00302"));
  EXPECT_EQ(captions(w->mnuEdit->actions()),
            (QStringList{"&Find...", "Select &All", "&Copy Selected Block"}));
  EXPECT_EQ(w->mnuEdit_Find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_EQ(w->mnuEdit_SelectAll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
  EXPECT_EQ(w->mnuEdit_Copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  chooseMenuItem({"E&dit", "Select &All"});
  richtext::TXTextControl& text = *w->TXTextControl1;
  EXPECT_EQ(text.SelStart(), 0);
  // characterCount includes the document's final paragraph separator, so a full selection is one
  // character shorter.
  EXPECT_EQ(text.SelLength(), text.document()->characterCount() - 1);
  EXPECT_EQ(text.MousePointer(), richtext::txDefaultPointer); // put back after the hourglass
  QGuiApplication::clipboard()->clear();
  w->mnuEdit_Copy->trigger();
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains(QStringLiteral("simple eutectic")) || copied.contains(QStringLiteral("eutectic")));
  // The clipboard holds exactly the selected text, with no extra characters.
  EXPECT_EQ(copied.size(), text.SelText().size());
}

// The on-screen rectangle of what the text shows selected: the pixels that
// change when the selection is taken away.
QRect selectionOnScreen(richtext::TXTextControl& text) {
  const QImage selected = text.viewport()->grab().toImage();
  const int start = text.SelStart(), length = text.SelLength();
  text.setSelLength(0);
  const QImage plain = text.viewport()->grab().toImage();
  text.setSelStart(start);
  text.setSelLength(length);
  QRect changed;
  for (int y = 0; y < selected.height(); ++y)
    for (int x = 0; x < selected.width(); ++x)
      if (selected.pixel(x, y) != plain.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  return changed.isNull() ? changed : QRect(text.viewport()->mapToGlobal(changed.topLeft()), changed.size());
}

// The find dialog never hides the word it found, wherever that is shown.
TEST_F(CommentaryWindow, TheFindDialogLeavesTheFoundWordInSight) {
  // Commentary 1204 is long enough that some of the words are found far down the text.
  frmCommentary_CD* w = openCommentary(1204, QStringLiteral("00304"));
  w->mnuEdit_Find->trigger();
  auto* find = w->TXTextControl1->findChild<richtext::FindDialog*>();
  ASSERT_NE(find, nullptr);
  settle();
  // Each search starts from the previous match, so the view scrolls between the words and the
  // dialog must keep clear of each new position.
  for (const char* word : {"ledeburite", "cementite", "pearlite", "Chipman", "metallurgy"}) {
    SCOPED_TRACE(word);
    find->findWhat()->setText(QString::fromLatin1(word));
    find->findNext();
    settle();
    ASSERT_EQ(w->TXTextControl1->SelText(), QString::fromLatin1(word));
    const QRect found = selectionOnScreen(*w->TXTextControl1);
    ASSERT_FALSE(found.isNull()) << "the word is shown";
    EXPECT_FALSE(find->frameGeometry().intersects(found))
        << "dialog " << find->frameGeometry().x() << "," << find->frameGeometry().y() << " "
        << find->frameGeometry().width() << "x" << find->frameGeometry().height() << "; word " << found.x() << ","
        << found.y() << " " << found.width() << "x" << found.height();
    EXPECT_TRUE(find->screen()->availableGeometry().contains(find->frameGeometry())) << "the dialog on the screen";
  }
  // The dialog is hidden so it does not stay open into teardown.
  find->hide();
}

TEST_F(CommentaryWindow, RightClickShowsTheEditMenu) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  QWidget* viewport = w->TXTextControl1->viewport();
  // A left click must not open the menu; only the right click below should.
  press(viewport, Qt::LeftButton, QPoint(40, 40));
  EXPECT_FALSE(w->mnuEdit->isVisible());
  press(viewport, Qt::RightButton, QPoint(40, 40));
  EXPECT_TRUE(w->mnuEdit->isVisible());
  // The popup is closed so it does not outlive the test.
  w->mnuEdit->hide();
}

TEST_F(CommentaryWindow, TextControlTakesTheHeightBetweenTheBars) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  outer(w)->resize(640, 600);
  settle();
  // The text control fills whatever height the button bar, ruler and status bar leave.
  const int bars = w->TXButtonBar1->height() + w->TXRuler1->height() + w->TXStatusBar1->height();
  // The bar heights follow from their twip sizes at 15 twips per pixel, for example 540 / 15 = 36.
  EXPECT_EQ(w->TXButtonBar1->height(), 36); // 540 twips
  EXPECT_EQ(w->TXRuler1->height(), 31);     // 465
  EXPECT_EQ(w->TXStatusBar1->height(), 26); // 390
  EXPECT_EQ(w->TXTextControl1->height(), w->height() - bars);
  EXPECT_EQ(w->TXTextControl1->y(), w->TXButtonBar1->height() + w->TXRuler1->height());
  EXPECT_EQ(w->TXStatusBar1->y() + w->TXStatusBar1->height(), w->height());
  EXPECT_EQ(w->TXTextControl1->width(), w->width());

  const int before = w->TXTextControl1->height();
  // Minimising must not squeeze the text control. It keeps its height for when the window is
  // restored.
  outer(w)->showMinimized();
  settle();
  EXPECT_EQ(w->TXTextControl1->height(), before);
}

// Made small, as tiling among many windows makes it, the window keeps its
// bars whole with every button readable, and lines of text to read between
// them: room for at least five lines of its text's font, with text in view
// (not only the page's top margin). Given room, it takes the size it is given.
TEST_F(CommentaryWindow, MadeSmallItKeepsItsBarsWholeAndLinesToRead) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  // The sizes tried are very wide but short, narrow but tall, small, and tiny.
  for (const QSize size : {QSize(1020, 93), QSize(127, 744), QSize(300, 200), QSize(60, 40)}) {
    outer(w)->resize(size);
    settle();
    const QString asked = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    EXPECT_EQ(testsupport::layoutFaults(*w), QStringList()) << asked.toStdString();
    EXPECT_GE(w->TXTextControl1->viewport()->height(), 5 * w->TXTextControl1->fontMetrics().lineSpacing())
        << asked.toStdString();
    EXPECT_TRUE(testsupport::showsText(*w->TXTextControl1->viewport())) << asked.toStdString() << ": no text in view";
    // The window may grow beyond the size asked for, but never shrinks below it.
    EXPECT_TRUE(outer(w)->width() >= size.width() && outer(w)->height() >= size.height()) << asked.toStdString();
  }
  // With enough room the window takes exactly the size it is given.
  outer(w)->resize(640, 400);
  settle();
  EXPECT_EQ(outer(w)->size(), QSize(640, 400));
}

TEST_F(CommentaryWindow, FileWindowAndHelpMenus) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  EXPECT_EQ(captions(w->mnuFile->actions()), (QStringList{"&New Search", "&Save As...", "&Export...", "-",
                                                          "Print Previe&w", "&Print...", "-", "E&xit"}));
  EXPECT_EQ(w->mnuFile_SaveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(w->mnuFile_Print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(captions(w->mnuWindow->actions()),
            (QStringList{"&Cascade", "Tile &Horizontal", "Tile &Vertical", "-", "&Arrange Icons"}));
  EXPECT_EQ(captions(w->mnuHelp->actions()),
            (QStringList{"&Contents", "&Index", "&Search", "-", "Disclaimer", "-", "&About"}));

  // The Window menu lists the open windows.
  openInfoRef(QStringLiteral("INFO-03"));
  // Emitting aboutToShow builds the open-window list without showing the menu.
  emit w->mnuWindow->aboutToShow();
  // The first five entries are the fixed items, so the open-window list starts after them.
  const QStringList listed = captions(w->mnuWindow->actions()).mid(5);
  EXPECT_EQ(listed, (QStringList{"-", "&1 Commentary For Fig. No. 00101", "&2 Information Reference only"}));

  // Help: contents, index, and the index again for Search.
  ui::RecordingHelpService help;
  // A recording help service captures the three commands in place of a real help viewer.
  ui::setHelpService(&help);
  w->mnuContents->trigger();
  w->mnuIndex->trigger();
  w->mnuSearch->trigger();
  ui::setHelpService(nullptr);
  ASSERT_EQ(help.calls.size(), 3u);
  EXPECT_EQ(help.calls[0].command, ui::HH_DISPLAY_TOC);
  EXPECT_EQ(help.calls[1].command, ui::HH_DISPLAY_INDEX);
  EXPECT_EQ(help.calls[2].command, ui::HH_DISPLAY_INDEX);

  // Export is shown unavailable; even when forced it asks for nothing,
  // writes nothing, says nothing.
  EXPECT_FALSE(w->mnuFile_Export->isEnabled());
  // The handler is called directly, skipping the disabled menu item, to check that it does nothing
  // even then.
  w->FileExportProc();
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_TRUE(testsupport::messages().calls.empty());

  // Exit closes this window only.
  w->mnuFile_Exit->trigger();
  settle();
  ASSERT_EQ(windows().size(), 1);
  EXPECT_EQ(windows().first()->windowTitle(), QStringLiteral("Information Reference only"));
}

TEST_F(CommentaryWindow, NewSearchShowsTheSearchWindow) {
  // A stub provider counts how many search windows it is asked to make and returns plain widgets.
  struct OneSearchWindow : shell::SearchWindowProvider {
    int made = 0;
    QWidget* createSearchWindow() override {
      ++made;
      return new QWidget;
    }
  } provider;
  shell::registerSearchWindow(&provider);
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  w->mnuFile_NewSearch->trigger();
  settle();
  EXPECT_EQ(provider.made, 1);
  EXPECT_NE(activeForm(), w);
  // The provider lives on the stack, so it is unregistered before it goes out of scope.
  shell::registerSearchWindow(nullptr);
}
