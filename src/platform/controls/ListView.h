#pragma once
// A report-style list view with what the windows rely on: columns with keys,
// items with unique keys, text and sub-items, and sorting by a column's text
// (SortKey counts columns from 0, SortOrder 0 ascending, 1 descending; the
// list sorts while Sorted is true). A click on a column header only reports
// the column; sorting is the owner's decision. ItemClick reports a row chosen
// with the mouse or with the keyboard (arrow, page, Home and End keys, or a
// typed letter).

#include <QHash>
#include <QIcon>
#include <QTreeWidget>
#include <vector>

namespace controls {

enum ListSortOrder : int { lvwAscending = 0, lvwDescending = 1 };

struct ColumnHeader {
  QString Key;
  QString Text;
  int Width = 0; // pixels
  int Index = 0; // counts from 1
};

class ListView;

// An item to list: its key, its text and sub-items (one text per column
// from the first), and the icon of its first column.
struct NewListItem {
  QString key;
  QStringList texts;
  QIcon icon;
};

class ListItem : public QTreeWidgetItem {
public:
  // A cell shows at most this many characters, more than a screen's width
  // of them, and an ellipsis after them: Qt elides a cell's whole text on
  // every repaint. The item's text and sub-items keep the whole value.
  static constexpr int kMostShownCharacters = 1000;

  QString Key() const;
  QString Text() const { return whole(0); }
  void SetText(const QString& value) { setText(0, value); }
  // Sub-items count from 1 (the second column); outside the columns: error 380.
  QString SubItems(int index) const;
  void SetSubItem(int index, const QString& value);
  // Position in the list, from 1.
  int Index() const;

  // Case-insensitive comparison of the sort column's text.
  bool operator<(const QTreeWidgetItem& other) const override;
  // What the view shows of a cell: its text, or its first characters.
  QVariant data(int column, int role) const override;

private:
  friend class ListView;
  ListItem(const QString& key, const QString& text);
  explicit ListItem(const NewListItem& item);
  void checkSubItem(int index) const;
  QString whole(int column) const;
};

class ListView : public QTreeWidget {
  Q_OBJECT
public:
  explicit ListView(QWidget* parent = nullptr);

  const ColumnHeader& AddColumn(const QString& key, const QString& text, int width);
  // Removes every column (and so every item).
  void ClearColumns();
  int ColumnCount() const { return int(columns_.size()); }
  // Columns by index from 1 or by key; an unknown one raises 35600 / 35601.
  const ColumnHeader& Column(int index) const;
  const ColumnHeader& Column(const QString& key) const;

  // Adds an item at the end (or at its sorted place while Sorted). A key
  // that is already in the list raises 35602; an empty key is allowed.
  ListItem* AddItem(const QString& key, const QString& text);
  // Adds the items at the end (or at their sorted places while Sorted) in
  // one insertion, with one notification to the view. Keys are checked as
  // AddItem checks them: the items before the first whose key is taken are
  // added, then 35602 is raised; more texts than columns raise 380.
  void AddItems(const QList<NewListItem>& items);
  int ItemCount() const { return topLevelItemCount(); }
  // Items by position from 1 or by key; an unknown one raises 35600 / 35601.
  ListItem* Item(int index) const;
  ListItem* Item(const QString& key) const;
  bool HasKey(const QString& key) const { return keys_.contains(key); }
  void RemoveItem(const QString& key);
  void Clear();
  ListItem* SelectedItem() const;

  int SortKey() const { return sortKey_; }
  int SortOrder() const { return sortOrder_; }
  bool Sorted() const { return sorted_; }
  void SetSortKey(int column);
  void SetSortOrder(int order);
  void SetSorted(bool sorted);

signals:
  // A copy of the column: its handler may change the columns.
  void ColumnClick(controls::ColumnHeader column);
  void ItemClick(controls::ListItem* item);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  bool keyTaken(const QString& key) const;
  [[noreturn]] static void raiseKeyTaken();
  void applySort();
  void enableSorting(bool enabled);

  std::vector<ColumnHeader> columns_;
  QHash<QString, ListItem*> keys_;
  int sortKey_ = 0;
  int sortOrder_ = lvwAscending;
  bool sorted_ = false;
  int pressedSection_ = -1;
};

} // namespace controls
