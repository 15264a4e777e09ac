// The commentary window on the demo database, inside the frame window:
// its two modes, one window per tag, the menus and the layout.

#include "CommentaryTesting.h"

#include "platform/richtext/TXButtonBar.h"
#include "platform/richtext/TXRuler.h"
#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/ui/HelpLauncher.h"
#include "shell/SearchWindowProvider.h"
#include "support/TestSupport.h"
#include "windows/search/CommentaryOpening.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

using namespace commentarytest;

namespace {

QMdiSubWindow* outer(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

QStringList captions(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

void press(QWidget* target, Qt::MouseButton button, QPoint at) {
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), target->mapToGlobal(QPointF(at)), button, button,
                   Qt::NoModifier);
  QGuiApplication::sendEvent(target, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), target->mapToGlobal(QPointF(at)), button, Qt::NoButton,
                 Qt::NoModifier);
  QGuiApplication::sendEvent(target, &up);
}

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
  EXPECT_EQ(text.page(), (richtext::PageGeometry{12240, 15840, 2160, 2160, 2160, 2160}));
  // The body's 12-point text shows at 9 points, its 14-point heading at 11.
  QTextCursor at = text.document()->find(QStringLiteral("Aramaki"));
  EXPECT_EQ(at.charFormat().fontPointSize(), 9);
  at = text.document()->find(QStringLiteral("mullite and the two"));
  EXPECT_EQ(at.charFormat().fontPointSize(), 11);
  // Its menus take the frame's bar; no view item is checked.
  EXPECT_EQ(captions(frame->menuBar()->actions()),
            (QStringList{"&File", "E&dit", "&View", "&Window", "&Help"}));
  for (const QAction* layout : w->mnuView_Layout) EXPECT_FALSE(layout->isChecked());
  for (const QAction* zoom : w->mnuView_ZoomItem) EXPECT_FALSE(zoom->isChecked());
  EXPECT_EQ(outer(w)->size(), QSize(708, 530)); // 10620 by 7950 twips
  EXPECT_TRUE(testsupport::messages().calls.empty());
  saveScreenshot(*frame, QStringLiteral("commentary_window"));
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

TEST_F(CommentaryWindow, OneWindowPerTagBroughtForwardWhenOpenedAgain) {
  search::callUpCommentary(1001, QStringLiteral("00101"));
  settle();
  ASSERT_EQ(windows().size(), 1);
  frmCommentary_CD* first = windows().first();
  EXPECT_EQ(first->Tag, QStringLiteral("Commentary_00101"));
  EXPECT_EQ(first->CurCommentaryID, 1001);

  search::callUpInfoRef(QStringLiteral("INFO-02"));
  settle();
  ASSERT_EQ(windows().size(), 2);
  EXPECT_EQ(qobject_cast<frmCommentary_CD*>(activeForm())->Tag, QStringLiteral("Info_INFO-02"));

  // The first again, minimised: restored and activated, not made twice.
  outer(first)->showMinimized();
  settle();
  search::callUpCommentary(1001, QStringLiteral("00101"));
  settle();
  EXPECT_EQ(windows().size(), 2);
  EXPECT_EQ(activeForm(), first);
  EXPECT_FALSE(outer(first)->isMinimized());

  // Another commentary of the same figure number shares the window.
  search::callUpCommentary(1002, QStringLiteral("00101"));
  settle();
  EXPECT_EQ(windows().size(), 2);
  EXPECT_EQ(first->CurCommentaryID, 1001);

  // A closed window is opened anew.
  outer(first)->close();
  settle();
  search::callUpCommentary(1002, QStringLiteral("00101"));
  settle();
  ASSERT_EQ(windows().size(), 2);
  EXPECT_EQ(qobject_cast<frmCommentary_CD*>(activeForm())->CurCommentaryID, 1002);
}

TEST_F(CommentaryWindow, ViewAndZoomMenus) {
  frmCommentary_CD* w = openCommentary(1201, QStringLiteral("00301"));
  chooseMenuItem({"&View", "Page &Layout"});
  EXPECT_EQ(w->TXTextControl1->ViewMode(), richtext::ViewPageLayout);
  EXPECT_FALSE(w->mnuView_Layout[0]->isChecked());
  EXPECT_TRUE(w->mnuView_Layout[1]->isChecked());
  EXPECT_FALSE(w->mnuView_Layout[2]->isChecked());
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
  EXPECT_EQ(text.SelLength(), text.document()->characterCount() - 1);
  EXPECT_EQ(text.MousePointer(), richtext::txDefaultPointer); // put back after the hourglass
  QGuiApplication::clipboard()->clear();
  w->mnuEdit_Copy->trigger();
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains(QStringLiteral("simple eutectic")) || copied.contains(QStringLiteral("eutectic")));
  EXPECT_EQ(copied.size(), text.SelText().size());
}

TEST_F(CommentaryWindow, RightClickShowsTheEditMenu) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  QWidget* viewport = w->TXTextControl1->viewport();
  press(viewport, Qt::LeftButton, QPoint(40, 40));
  EXPECT_FALSE(w->mnuEdit->isVisible());
  press(viewport, Qt::RightButton, QPoint(40, 40));
  EXPECT_TRUE(w->mnuEdit->isVisible());
  w->mnuEdit->hide();
}

TEST_F(CommentaryWindow, TextControlTakesTheHeightBetweenTheBars) {
  frmCommentary_CD* w = openCommentary(1001, QStringLiteral("00101"));
  outer(w)->resize(640, 600);
  settle();
  const int bars = w->TXButtonBar1->height() + w->TXRuler1->height() + w->TXStatusBar1->height();
  EXPECT_EQ(w->TXButtonBar1->height(), 36); // 540 twips
  EXPECT_EQ(w->TXRuler1->height(), 31);     // 465
  EXPECT_EQ(w->TXStatusBar1->height(), 26); // 390
  EXPECT_EQ(w->TXTextControl1->height(), w->height() - bars);
  EXPECT_EQ(w->TXTextControl1->y(), w->TXButtonBar1->height() + w->TXRuler1->height());
  EXPECT_EQ(w->TXStatusBar1->y() + w->TXStatusBar1->height(), w->height());
  EXPECT_EQ(w->TXTextControl1->width(), w->width());

  const int before = w->TXTextControl1->height();
  outer(w)->showMinimized();
  settle();
  EXPECT_EQ(w->TXTextControl1->height(), before);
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
  emit w->mnuWindow->aboutToShow();
  const QStringList listed = captions(w->mnuWindow->actions()).mid(5);
  EXPECT_EQ(listed, (QStringList{"-", "&1 Commentary For Fig. No. 00101", "&2 Information Reference only"}));

  // Help: contents, index, and the index again for Search.
  ui::RecordingHelpService help;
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
  shell::registerSearchWindow(nullptr);
}
