#pragma once
// The help window: shows the pages of a compiled help file with its table
// of contents and its index, and the Qt help service that opens it. Like the
// help viewers users know, it opens over the window it helps with, goes
// back, forward and home from its tool bar (Alt+Left, Alt+Right, Alt+Home),
// marks the page shown in the contents, and its panes are wide enough for
// their entries.

#include "platform/ui/HelpLauncher.h"
#include "shell/ChmArchive.h"
#include "shell/Sitemap.h"

#include <QMap>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>
#include <memory>

class QAction;
class QLineEdit;
class QListWidget;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {

// The page view: reads pages and pictures from the archive ("chm:" URLs),
// which it shares with its window: a page read as the window's children go
// still finds it.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
public:
  HelpBrowser(std::shared_ptr<const ChmArchive> archive, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;
  // Shows a page of the archive by its path.
  void showPage(const QString& local);
  // The page shown, as its path in the archive.
  QString currentPage() const;

private:
  void followLink(const QUrl& link);
  std::shared_ptr<const ChmArchive> archive_;
};

class HelpWindow : public QWidget {
  Q_OBJECT
public:
  enum class View { Topic, Contents, Index };

  // Takes over an open archive.
  explicit HelpWindow(std::unique_ptr<ChmArchive> archive);

  // Brings the window up on a view: the default topic, the contents or the index.
  void display(View view);
  // Sizes and places the window over `anchor` (the screen when nullptr),
  // inside the screen.
  void placeOver(const QWidget* anchor);
  View currentView() const { return view_; }

  QAction* backAction;
  QAction* forwardAction;
  QAction* homeAction;
  QTabWidget* tabs;
  QTreeWidget* contentsTree;
  QLineEdit* indexKeyword;
  QListWidget* indexList;
  HelpBrowser* browser;

private:
  void fillContents(QTreeWidgetItem* parent, const std::vector<SitemapEntry>& entries);
  void fillIndex(const std::vector<SitemapEntry>& entries, int depth);
  void findKeyword(const QString& text);
  void showIndexEntry();
  void showHome();
  void markContentsEntry(const QUrl& shown);
  void fitPanesToEntries();

  std::shared_ptr<const ChmArchive> archive_;
  QSplitter* splitter_;
  View view_ = View::Topic;
};

// Opens help files in help windows, one window per file, reused.
class HelpWindowService : public ui::HelpService {
public:
  ~HelpWindowService() override;
  bool display(const QString& helpFile, int command) override;
  // The window of a file while it is open.
  HelpWindow* window(const QString& helpFile) const;

private:
  QMap<QString, QPointer<HelpWindow>> windows_;
};

} // namespace shell
