/*
 * Tests the help window for QOR_Help.chm. The frame's menu items and File_CD::ShowHtmlHelp go
 * through the help service, which opens one HelpWindow for the file and reuses it on its contents,
 * index or topic view. The window reads its pages, contents and index from the compiled help
 * archive, keeps a back and forward history, and marks the current page's entry in the contents.
 * The fixture installs its own HelpWindowService for each test and restores the previous service
 * afterwards. Sitemap parsing and the archive reader are tested on their own at the end.
 */
#include "ShellTestSupport.h"
#include "shell/ChmArchive.h"
#include "shell/HelpWindow.h"
#include "shell/HtmlHelp.h"
#include "shell/MainWindow.h"
#include "shell/Sitemap.h"
#include "shell/WindowPlacement.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QAction>
#include <QScreen>
#include <QTreeWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

using shell::HelpWindow;

namespace {

struct HelpTest : testing::Test {
  shell::HelpWindowService help;
  // Holds what setHelpService returned; TearDown puts it back so later tests keep their own
  // service.
  ui::HelpService* previous = nullptr;
  frmMain_CD* frame = nullptr;
  QString helpFile;

  void SetUp() override {
    previous = ui::setHelpService(&help);
    helpFile = shelltest::installAppFile(File_CD::kHelpFileName);
    frame = new frmMain_CD;
  }
  // The frame is deleted first, while the service it used is still installed, and settle comes
  // last so pending events run before the next test.
  void TearDown() override {
    delete frame;
    ui::setHelpService(previous);
    shelltest::removeAppFile(File_CD::kHelpFileName);
    shelltest::settle();
  }
};

// A click on the tool button of one of the window's actions.
void clickTool(HelpWindow& window, QAction* action) {
  // Looks through every tool bar for the button made for the action and clicks it as a user would.
  // A window without such a button fails the test.
  for (QToolBar* bar : window.findChildren<QToolBar*>())
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) return testsupport::clickButton(button);
  ADD_FAILURE() << "no tool button for " << action->text().toStdString();
}

QStringList topLevelNames(const QTreeWidget& tree) {
  QStringList names;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) names << tree.topLevelItem(i)->text(0);
  return names;
}

} // namespace

TEST_F(HelpTest, EachHelpItemOpensTheHelpWindowOnItsView) {
  struct Case {
    QAction* item;
    HelpWindow::View view;
    int tab;
  };
  // The search item opens the index just like the index item does. The last row returns to
  // Contents in the window that is already open.
  const Case cases[] = {{frame->mnuContents, HelpWindow::View::Contents, 0},
                        {frame->mnuIndex, HelpWindow::View::Index, 1},
                        {frame->mnuhlpSearch, HelpWindow::View::Index, 1},
                        {frame->mnuContents, HelpWindow::View::Contents, 0}};
  for (const Case& c : cases) {
    c.item->trigger();
    HelpWindow* window = help.window(helpFile);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->currentView(), c.view) << qPrintable(c.item->text());
    EXPECT_EQ(window->tabs->currentIndex(), c.tab) << qPrintable(c.item->text());
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  int windows = 0;
  // Counted across all top-level widgets, so a second window made by any of the triggers would
  // show up here.
  for (QWidget* w : QApplication::topLevelWidgets()) windows += qobject_cast<HelpWindow*>(w) != nullptr;
  EXPECT_EQ(windows, 1); // one help window, reused

  // The file's own contents, index and default topic.
  HelpWindow* window = help.window(helpFile);
  EXPECT_EQ(window->windowTitle(), "Veduz Diagrams Help");
  EXPECT_EQ(topLevelNames(*window->contentsTree),
            (QStringList{"Veduz Diagrams", "Searching", "Diagrams", "Settings and error log"}));
  EXPECT_EQ(window->contentsTree->topLevelItem(2)->childCount(), 3);
  EXPECT_GT(window->indexList->count(), 30);
  EXPECT_EQ(window->browser->currentPage(), "/welcome.html");
  EXPECT_TRUE(window->browser->toPlainText().contains("Veduz Diagrams is a viewer"));
}

TEST_F(HelpTest, TopicIndexSearchAndLinks) {
  // Command 0 opens the topic view.
  File_CD::ShowHtmlHelp(0);
  HelpWindow* window = help.window(helpFile);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->currentView(), HelpWindow::View::Topic);

  // Typing a keyword selects it; Enter shows its page.
  window->indexKeyword->setText(QStringLiteral("lever"));
  emit window->indexKeyword->textEdited(QStringLiteral("lever"));
  ASSERT_NE(window->indexList->currentItem(), nullptr);
  EXPECT_EQ(window->indexList->currentItem()->text(), "Lever Rule");
  emit window->indexKeyword->returnPressed();
  EXPECT_EQ(window->browser->currentPage(), "/diagram_tools.html");
  EXPECT_TRUE(window->browser->toPlainText().contains("Lever Rule"));

  // Links inside the file move between pages; others go to the desktop.
  emit window->browser->anchorClicked(QUrl(QStringLiteral("searching.html")));
  EXPECT_EQ(window->browser->currentPage(), "/searching.html");
  shelltest::shell().clear();
  emit window->browser->anchorClicked(QUrl(QStringLiteral("mailto:support@example.org")));
  ASSERT_EQ(shelltest::shell().opened.size(), 1u);
  EXPECT_EQ(shelltest::shell().opened[0], QUrl(QStringLiteral("mailto:support@example.org")));
  EXPECT_EQ(window->browser->currentPage(), "/searching.html");

  File_CD::ShowHtmlHelp(4); // no such command
  File_CD::ShowHtmlHelp(-1);
  // Neither unknown command shows a message.
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(HelpTest, BackForwardHomeAndTheContentsFollowThePage) {
  File_CD::ShowHtmlHelp(1);
  HelpWindow* window = help.window(helpFile);
  ASSERT_NE(window, nullptr);
  // Text of the contents entry marked now, empty when none is marked.
  auto marked = [&] { return window->contentsTree->currentItem() ? window->contentsTree->currentItem()->text(0) : QString(); };
  EXPECT_FALSE(window->backAction->isEnabled());
  EXPECT_FALSE(window->forwardAction->isEnabled());
  EXPECT_EQ(marked(), "Veduz Diagrams");

  // A link of the page: the contents mark its entry.
  emit window->browser->anchorClicked(QUrl(QStringLiteral("results.html")));
  EXPECT_EQ(window->browser->currentPage(), "/results.html");
  EXPECT_EQ(marked(), "Working with the results");
  EXPECT_TRUE(window->backAction->isEnabled());
  emit window->browser->anchorClicked(QUrl(QStringLiteral("diagram_tools.html")));
  EXPECT_EQ(marked(), "Diagram tools");

  clickTool(*window, window->backAction);
  EXPECT_EQ(window->browser->currentPage(), "/results.html");
  EXPECT_EQ(marked(), "Working with the results");
  EXPECT_TRUE(window->forwardAction->isEnabled()); // marking the entry opened nothing anew
  // Two steps back reach the start page, where back is disabled again.
  clickTool(*window, window->backAction);
  EXPECT_EQ(window->browser->currentPage(), "/welcome.html");
  EXPECT_FALSE(window->backAction->isEnabled());
  clickTool(*window, window->forwardAction);
  EXPECT_EQ(window->browser->currentPage(), "/results.html");

  // A page from the index; Home goes back to the start page.
  window->tabs->setCurrentIndex(1);
  window->indexKeyword->setText(QStringLiteral("lever"));
  emit window->indexKeyword->textEdited(QStringLiteral("lever"));
  emit window->indexKeyword->returnPressed();
  EXPECT_EQ(window->browser->currentPage(), "/diagram_tools.html");
  EXPECT_EQ(marked(), "Diagram tools");
  clickTool(*window, window->homeAction);
  EXPECT_EQ(window->browser->currentPage(), "/welcome.html");
  EXPECT_EQ(marked(), "Veduz Diagrams");
  // The history actions use the platform's standard Back and Forward keys.
  EXPECT_EQ(window->backAction->shortcut(), QKeySequence(QKeySequence::Back));
  EXPECT_EQ(window->forwardAction->shortcut(), QKeySequence(QKeySequence::Forward));
}

// The help window opens over the frame window, wholly on the screen, with
// every entry of its contents and its index shown whole.
TEST_F(HelpTest, OpensOverTheFrameWithPanesThatFitTheirEntries) {
  frame->Show();
  frame->activateWindow();
  QCoreApplication::processEvents();
  frame->mnuIndex->trigger();
  HelpWindow* window = help.window(helpFile);
  ASSERT_NE(window, nullptr);
  QCoreApplication::processEvents();
  const QRect available = window->screen()->availableGeometry();
  // decorationsOf adds the frame around the window, so the title bar and borders must fit on the
  // screen too. The window's centre must also fall inside the frame window.
  EXPECT_TRUE(available.contains(window->geometry().marginsAdded(shell::decorationsOf(*window))));
  EXPECT_TRUE(frame->geometry().contains(window->geometry().center()));
  EXPECT_GT(window->browser->width(), 300); // the page keeps most of the room

  // Both tabs are checked, each after it has been shown and laid out.
  for (int tab : {0, 1}) {
    window->tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    // Both panes are measured with the index list's font, with 6 pixels to spare.
    const QFontMetrics metrics(window->indexList->font());
    for (int i = 0; i < window->indexList->count(); ++i) {
      const QString entry = window->indexList->item(i)->text();
      EXPECT_LE(metrics.horizontalAdvance(entry) + 6, window->indexList->viewport()->width()) << qPrintable(entry);
    }
    for (QTreeWidgetItemIterator it(window->contentsTree); *it; ++it) {
      int depth = 0;
      for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
      // A tree entry needs one indentation per level, its own included. At depth 1, with an
      // indentation of 20 and a 100-pixel text, it needs 2 × 20 + 100 + 6 = 146.
      const int needed = (depth + 1) * window->contentsTree->indentation() + metrics.horizontalAdvance((*it)->text(0)) + 6;
      EXPECT_LE(needed, window->contentsTree->viewport()->width()) << qPrintable((*it)->text(0));
    }
  }
  window->tabs->setCurrentIndex(0);
  EXPECT_TRUE(shelltest::saveScreenshot(*window, QStringLiteral("help")));
}

TEST_F(HelpTest, MissingOrBrokenFileIsReported) {
  // Three menu items are triggered with the file gone, then ShowHtmlHelp runs on a file that
  // exists but isn't compiled help. All four calls give the same not-found message in style 16,
  // and no window is made.
  shelltest::removeAppFile(File_CD::kHelpFileName);
  for (QAction* item : {frame->mnuContents, frame->mnuIndex, frame->mnuhlpSearch}) item->trigger();
  testsupport::writeFile(helpFile, "not a compiled help file");
  File_CD::ShowHtmlHelp(1);
  ASSERT_EQ(testsupport::messages().calls.size(), 4u);
  for (const auto& box : testsupport::messages().calls) {
    EXPECT_EQ(box.prompt, "QOR_Help.chm not found!");
    EXPECT_EQ(box.style, 16);
    EXPECT_EQ(box.caption, ui::defaultCaption());
  }
  EXPECT_EQ(help.window(helpFile), nullptr);
}

TEST(Sitemap, NestedEntriesEntitiesAndOtherObjects) {
  // The site properties object is skipped and &amp; becomes &. Lowercase object tags and unquoted
  // attributes are read, a nested list makes children, and an entry with no Local value keeps it
  // empty.
  const QString text = QStringLiteral(
      "<HTML><BODY><OBJECT type=\"text/site properties\"><param name=\"Window Styles\" value=\"0x800025\"></OBJECT>"
      "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Tools &amp; Tips\">"
      "<param name=\"Local\" value=\"tools.html#lever\"></OBJECT>"
      "<UL><LI><object type='text/sitemap'><param name=Name value=Zoom><param name=\"Local\" value=\"zoom.html\"></object></UL>"
      "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Second\"></OBJECT></UL></BODY></HTML>");
  const std::vector<shell::SitemapEntry> entries = shell::parseSitemap(text);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Tools & Tips");
  EXPECT_EQ(entries[0].local, "tools.html#lever");
  ASSERT_EQ(entries[0].children.size(), 1u);
  EXPECT_EQ(entries[0].children[0].name, "Zoom");
  EXPECT_EQ(entries[1].name, "Second");
  EXPECT_TRUE(entries[1].local.isEmpty());
  // Closing tags with no list open, and plain text, give no entries.
  EXPECT_TRUE(shell::parseSitemap(QStringLiteral("</UL></UL><p>plain page</p>")).empty());
}

TEST(ChmArchive, ReadsPagesAndTheSystemRecords) {
  // VEDUZ_APP_DIR joins with the literal to form the path of the shipped help file. The default
  // topic and the contents and index file names come from the archive's system records.
  shell::ChmArchive archive(QStringLiteral(VEDUZ_APP_DIR "/QOR_Help.chm"));
  ASSERT_TRUE(archive.isOpen());
  EXPECT_EQ(archive.defaultTopic(), "welcome.html");
  EXPECT_EQ(archive.contentsFile(), "contents.hhc");
  EXPECT_EQ(archive.indexFile(), "index.hhk");
  EXPECT_TRUE(archive.read(QStringLiteral("searching.html")).contains("Containing all (and only)"));
  // A missing page reads as empty, and a file that isn't there leaves the archive closed.
  EXPECT_TRUE(archive.read(QStringLiteral("/missing.html")).isEmpty());
  EXPECT_FALSE(shell::ChmArchive(QStringLiteral("/nonexistent/QOR_Help.chm")).isOpen());
}
