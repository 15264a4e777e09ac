/*
 * HelpBrowser serves "chm" URLs from a ChmArchive that it shares with its HelpWindow. The window
 * builds its contents tree and keyword list from the archive's sitemap files. Selections in either
 * one, the tool bar and clicked links all end in the browser's setSource, and the browser's
 * sourceChanged signal flows back into markContentsEntry, which selects the matching tree entry.
 * HelpWindowService keeps one window per absolute file path, and each window deletes itself when
 * closed.
 */
#include "shell/HelpWindow.h"

#include "platform/vb/Command.h"
#include "shell/MainWindow.h"
#include "shell/OpenLink.h"
#include "shell/ProductArt.h"
#include "shell/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {
namespace {

const QString kScheme = QStringLiteral("chm");
// Tree and list items keep their page's path inside the archive under this role.
constexpr int LocalRole = Qt::UserRole + 1;
// The page pane's width and the window's height when it first opens.
constexpr int kPageWidth = 600;
constexpr int kWindowHeight = 620;

// Splits off the fragment and roots the path, for example "sub/page.htm#top" becomes path
// "/sub/page.htm" with fragment "top"; without '#' no fragment is set.
QUrl pageUrl(const QString& local) {
  QUrl url;
  url.setScheme(kScheme);
  const int hash = local.indexOf(QLatin1Char('#'));
  QString path = hash < 0 ? local : local.left(hash);
  if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
  url.setPath(path);
  if (hash >= 0) url.setFragment(local.mid(hash + 1));
  return url;
}

QString sitemapText(const ChmArchive& archive, const QString& file) {
  // An empty sitemap name gives empty text without reading the archive.
  return file.isEmpty() ? QString() : QString::fromUtf8(archive.read(file));
}

} // namespace

HelpBrowser::HelpBrowser(std::shared_ptr<const ChmArchive> archive, QWidget* parent)
    : QTextBrowser(parent), archive_(std::move(archive)) {
  // With the browser's own link handling off, every anchor click reaches followLink.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  vb::connectCommand(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { followLink(link); });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  // Pages and pictures with the chm scheme are read from the archive by URL path; any other scheme
  // falls to the base class.
  if (name.scheme() == kScheme) return archive_->read(name.path());
  return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::showPage(const QString& local) { setSource(pageUrl(local)); }

QString HelpBrowser::currentPage() const { return source().path(); }

// Links inside the help file move between its pages; web and mail links go
// to the desktop's programs (never to a program the link names), and the
// user hears when none could open them.
void HelpBrowser::followLink(const QUrl& link) {
  // Resolved against the current page, so "b.htm" clicked on chm:/dir/a.htm becomes
  // chm:/dir/b.htm.
  const QUrl target = source().resolved(link);
  if (target.scheme() == kScheme) {
    setSource(target);
    return;
  }
  openLink(link.toString());
}

HelpWindow::HelpWindow(std::unique_ptr<ChmArchive> archive) : QWidget(nullptr), archive_(std::move(archive)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(productIcon());
  setWindowTitle(archive_->title().isEmpty() ? QStringLiteral("Help") : archive_->title());

  auto* toolBar = new QToolBar;
  toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  backAction = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"));
  backAction->setShortcut(QKeySequence::Back);
  forwardAction = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Forward"));
  forwardAction->setShortcut(QKeySequence::Forward);
  homeAction = toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Home"));
  homeAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
  // Home stays disabled when the archive names no default topic, matching showHome's own check.
  homeAction->setEnabled(!archive_->defaultTopic().isEmpty());
  // The tool tip is the label without its '&' plus the shortcut in native text, for example "Back
  // (Alt+Left)".
  for (QAction* action : {backAction, forwardAction, homeAction})
    action->setToolTip(action->text().remove(QLatin1Char('&')) + QStringLiteral(" (") +
                       action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));

  tabs = new QTabWidget;
  contentsTree = new QTreeWidget;
  contentsTree->setHeaderHidden(true);
  // The contents tree is filled recursively from its top level, with a null parent.
  fillContents(nullptr, parseSitemap(sitemapText(*archive_, archive_->contentsFile())));
  contentsTree->expandAll();
  tabs->addTab(contentsTree, QStringLiteral("&Contents"));

  auto* indexPage = new QWidget;
  indexKeyword = new QLineEdit;
  indexList = new QListWidget;
  auto* displayButton = new QPushButton(QStringLiteral("&Display"));
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->addWidget(new QLabel(QStringLiteral("Type in the keyword to find:")));
  indexLayout->addWidget(indexKeyword);
  indexLayout->addWidget(indexList, 1);
  indexLayout->addWidget(displayButton, 0, Qt::AlignRight);
  // The index is flattened into one list, and the nesting shows only as indentation.
  fillIndex(parseSitemap(sitemapText(*archive_, archive_->indexFile())), 0);
  tabs->addTab(indexPage, QStringLiteral("I&ndex"));

  browser = new HelpBrowser(archive_, this);
  splitter_ = new QSplitter;
  splitter_->addWidget(tabs);
  splitter_->addWidget(browser);
  // Only the page pane grows when the window is resized.
  splitter_->setStretchFactor(1, 1);
  splitter_->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 4);
  layout->setSpacing(2);
  layout->addWidget(toolBar);
  layout->addWidget(splitter_, 1);
  // Called after both panes are filled, because their widths come from their entries.
  fitPanesToEntries();

  connect(backAction, &QAction::triggered, browser, &QTextBrowser::backward);
  connect(forwardAction, &QAction::triggered, browser, &QTextBrowser::forward);
  connect(homeAction, &QAction::triggered, this, &HelpWindow::showHome);
  connect(browser, &QTextBrowser::backwardAvailable, backAction, &QAction::setEnabled);
  connect(browser, &QTextBrowser::forwardAvailable, forwardAction, &QAction::setEnabled);
  connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::markContentsEntry);
  // There is no history yet; the browser's availability signals enable the buttons later.
  backAction->setEnabled(false);
  forwardAction->setEnabled(false);
  connect(contentsTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Entries without a page, such as headings, open nothing.
    if (item && !item->data(0, LocalRole).toString().isEmpty()) browser->showPage(item->data(0, LocalRole).toString());
  });
  connect(indexKeyword, &QLineEdit::textEdited, this, &HelpWindow::findKeyword);
  connect(indexKeyword, &QLineEdit::returnPressed, this, &HelpWindow::showIndexEntry);
  connect(indexList, &QListWidget::itemActivated, this, &HelpWindow::showIndexEntry);
  connect(displayButton, &QPushButton::clicked, this, &HelpWindow::showIndexEntry);

  // Runs after the connections are made, so sourceChanged also marks the home page's contents
  // entry.
  showHome();
}

// The navigation pane as wide as its widest entry, in the contents and in
// the index, so that no entry is cut; the page takes the rest.
void HelpWindow::fitPanesToEntries() {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // The tree's hint counts each entry's indentation.
  const QAbstractItemView* tree = contentsTree;
  // The minimum width is the widest entry plus both frame edges plus room for a vertical scroll
  // bar.
  contentsTree->setMinimumWidth(tree->sizeHintForColumn(0) + 2 * contentsTree->frameWidth() + bar);
  indexList->setMinimumWidth(indexList->sizeHintForColumn(0) + 2 * indexList->frameWidth() + bar);
  // The tab widget's minimum follows its widest page. For example, a 250-pixel pane gives an 850
  // by 620 window, split 250 and 600.
  const int pane = tabs->minimumSizeHint().width();
  resize(pane + kPageWidth, kWindowHeight);
  splitter_->setSizes({pane, kPageWidth});
}

void HelpWindow::showHome() {
  if (!archive_->defaultTopic().isEmpty()) browser->showPage(archive_->defaultTopic());
}

// The contents entry of the page shown becomes the current one, however the
// page was reached (a link, Back, the index); the entry chosen by the user
// stays when it names the page too. (The browser's own source is not yet
// the new page while it reports the change.)
void HelpWindow::markContentsEntry(const QUrl& shown) {
  auto names = [&](const QTreeWidgetItem* item, bool withFragment) {
    const QUrl page = pageUrl(item->data(0, LocalRole).toString());
    return page.path() == shown.path() && (!withFragment || page.fragment() == shown.fragment());
  };
  QTreeWidgetItem* current = contentsTree->currentItem();
  // The user's current entry is kept when it names both the page and the fragment shown.
  if (current && names(current, true)) return;
  QTreeWidgetItem* found = nullptr;
  // The first pass needs path and fragment to match, the second only the path. For chm:/a.htm#s2
  // with entries "a.htm#s1" then "a.htm", the first pass finds nothing and the second picks
  // "a.htm#s1".
  for (bool withFragment : {true, false}) {
    for (QTreeWidgetItemIterator it(contentsTree); *it && !found; ++it)
      if (names(*it, withFragment)) found = *it;
    if (found) break;
  }
  const QSignalBlocker quiet(contentsTree); // marking the entry must not open its page again
  contentsTree->setCurrentItem(found);
  if (found) contentsTree->scrollToItem(found);
  else contentsTree->clearSelection();
}

void HelpWindow::fillContents(QTreeWidgetItem* parent, const std::vector<SitemapEntry>& entries) {
  for (const SitemapEntry& entry : entries) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contentsTree);
    item->setText(0, entry.name);
    item->setData(0, LocalRole, entry.local);
    fillContents(item, entry.children);
  }
}

void HelpWindow::fillIndex(const std::vector<SitemapEntry>& entries, int depth) {
  for (const SitemapEntry& entry : entries) {
    // Each nesting level adds four spaces, so depth 2 prefixes eight.
    auto* item = new QListWidgetItem(QString(depth * 4, QLatin1Char(' ')) + entry.name, indexList);
    item->setData(LocalRole, entry.local);
    fillIndex(entry.children, depth + 1);
  }
}

// Selects the first keyword that begins with the typed text.
void HelpWindow::findKeyword(const QString& text) {
  for (int i = 0; i < indexList->count(); ++i) {
    // Both sides are trimmed, so the indentation does not block a match, and the prefix test
    // ignores case. Empty typed text matches the first item.
    if (indexList->item(i)->text().trimmed().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
      indexList->setCurrentRow(i);
      indexList->scrollToItem(indexList->item(i), QAbstractItemView::PositionAtTop);
      return;
    }
  }
}

void HelpWindow::showIndexEntry() {
  const QListWidgetItem* item = indexList->currentItem();
  if (item && !item->data(LocalRole).toString().isEmpty()) browser->showPage(item->data(LocalRole).toString());
}

void HelpWindow::display(View view) {
  // The requested view is recorded even when the window already exists.
  view_ = view;
  switch (view) {
  case View::Topic: showHome(); break;
  case View::Contents: tabs->setCurrentIndex(0); break;
  case View::Index:
    tabs->setCurrentIndex(1);
    indexKeyword->setFocus();
    break;
  }
  show();
  // Shown, restored from minimised, raised and activated, so a reused window comes to the front.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void HelpWindow::placeOver(const QWidget* anchor) {
  // Without a screen the window keeps its current geometry.
  const QScreen* screen = anchor ? anchor->screen() : this->screen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  // With no anchor, the screen's available area serves as the rectangle to centre over.
  setGeometry(shell::placeOver(size(), anchor ? anchor->frameGeometry() : available, available, decorationsOf(*this)));
}

HelpWindowService::~HelpWindowService() {
  // A window that closed itself leaves a null QPointer, and deleting a null pointer does nothing.
  for (const QPointer<HelpWindow>& window : windows_) delete window.data();
}

bool HelpWindowService::display(const QString& helpFile, int command) {
  // Keyed by absolute path, so "help.chm" and "./help.chm" share one window.
  const QString key = QFileInfo(helpFile).absoluteFilePath();
  // The first request inserts a null entry, which stays null when opening fails.
  QPointer<HelpWindow>& window = windows_[key];
  // A null entry means the window was never made or has closed, so a new one is built.
  if (!window) {
    if (!QFileInfo(helpFile).isFile()) return false;
    auto archive = std::make_unique<ChmArchive>(helpFile);
    if (!archive->isOpen()) return false;
    window = new HelpWindow(std::move(archive));
    // Over the window the user asked from: the active one, else the frame.
    const QWidget* anchor = QApplication::activeWindow();
    window->placeOver(anchor ? anchor : frmMain_CD::instance());
  }
  switch (command) {
  case ui::HH_DISPLAY_TOC: window->display(HelpWindow::View::Contents); break;
  case ui::HH_DISPLAY_INDEX: window->display(HelpWindow::View::Index); break;
  // Any other command shows the default topic.
  default: window->display(HelpWindow::View::Topic); break;
  }
  return true;
}

HelpWindow* HelpWindowService::window(const QString& helpFile) const {
  // An unknown path yields a default null QPointer, so this returns nullptr.
  return windows_.value(QFileInfo(helpFile).absoluteFilePath()).data();
}

} // namespace shell
