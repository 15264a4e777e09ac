/*
 * Turns a QTreeWidget into a flat, report-style list whose columns live in columns_ and whose
 * keyed items also live in keys_, a hash kept beside Qt's own rows. AddItem, AddItems, RemoveItem
 * and Clear change both together, so a lookup by key finds only listed items. Sorting follows
 * sorted_, sortKey_ and sortOrder_: each setter stores its value and applySort sorts only while
 * sorted_ holds, while enableSorting keeps the header from showing or changing the sort. Header
 * clicks are caught by an event filter and reported as ColumnClick.
 */
#include "platform/controls/ListView.h"

#include "platform/vb/VbError.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {
namespace {
constexpr int InvalidPropertyValue = 380;
constexpr int IndexOutOfBounds = 35600;
constexpr int ElementNotFound = 35601;
constexpr int KeyNotUnique = 35602;
// The key sits in a role past Qt::UserRole on column 0, so it never shows as text.
constexpr int KeyRole = Qt::UserRole + 1;
} // namespace

ListItem::ListItem(const QString& key, const QString& text) {
  setData(0, KeyRole, key);
  setText(0, text);
}

ListItem::ListItem(const NewListItem& item) : QTreeWidgetItem(item.texts) {
  setData(0, KeyRole, item.key);
  setIcon(0, item.icon);
}

QString ListItem::Key() const { return data(0, KeyRole).toString(); }

// Valid indexes run from 1 to the view's column count minus 1; an item that is in no view has
// none, so every index raises 380.
void ListItem::checkSubItem(int index) const {
  if (index < 1 || !treeWidget() || index >= treeWidget()->columnCount())
    vb::Raise(InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

QString ListItem::SubItems(int index) const {
  checkSubItem(index);
  return whole(index);
}

// Reads the stored text through the base class, past the shortened text that data() gives the
// view.
QString ListItem::whole(int column) const { return QTreeWidgetItem::data(column, Qt::DisplayRole).toString(); }

// Only display text is cut: a 1500-character cell shows its first 1000 and an ellipsis; other
// roles and shorter texts pass unchanged.
QVariant ListItem::data(int column, int role) const {
  const QVariant value = QTreeWidgetItem::data(column, role);
  if (role != Qt::DisplayRole) return value;
  const QString text = value.toString();
  if (text.size() <= kMostShownCharacters) return value;
  return QString(text.left(kMostShownCharacters) + QChar(0x2026));
}

void ListItem::SetSubItem(int index, const QString& value) {
  checkSubItem(index);
  setText(index, value);
}

// indexOfTopLevelItem counts from 0, so the first row gives 1; an item in no view gives 0.
int ListItem::Index() const { return treeWidget() ? treeWidget()->indexOfTopLevelItem(const_cast<ListItem*>(this)) + 1 : 0; }

// Compares whole texts, so two long texts that differ only after character 1000 still order
// correctly; an item of another type is read through text().
bool ListItem::operator<(const QTreeWidgetItem& other) const {
  const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
  const auto* item = dynamic_cast<const ListItem*>(&other);
  return QString::compare(whole(column), item ? item->whole(column) : other.text(column), Qt::CaseInsensitive) < 0;
}

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setColumnCount(0);
  // Qt's own header clicks would sort the view; clicks are only reported here.
  header()->setSectionsClickable(false);
  header()->setSortIndicatorShown(false);
  header()->viewport()->installEventFilter(this);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    emit ItemClick(static_cast<ListItem*>(item));
  });
}

const ColumnHeader& ListView::AddColumn(const QString& key, const QString& text, int width) {
  // The new Index is the count before adding plus 1, so the first column gets 1.
  columns_.push_back({key, text, width, ColumnCount() + 1});
  setColumnCount(ColumnCount());
  // Every label is set again from columns_, so the header always matches the stored texts in
  // order.
  QStringList labels;
  for (const ColumnHeader& c : columns_) labels << c.Text;
  setHeaderLabels(labels);
  setColumnWidth(ColumnCount() - 1, width);
  return columns_.back();
}

void ListView::ClearColumns() {
  Clear();
  columns_.clear();
  setColumnCount(0);
}

const ColumnHeader& ListView::Column(int index) const {
  if (index < 1 || index > ColumnCount()) vb::Raise(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
  return columns_[std::size_t(index - 1)];
}

const ColumnHeader& ListView::Column(const QString& key) const {
  for (const ColumnHeader& c : columns_)
    if (c.Key == key) return c;
  vb::Raise(ElementNotFound, QStringLiteral("Element not found"));
}

// An empty key may stand on any number of items.
bool ListView::keyTaken(const QString& key) const { return !key.isEmpty() && keys_.contains(key); }

void ListView::raiseKeyTaken() { vb::Raise(KeyNotUnique, QStringLiteral("Key is not unique in collection")); }

ListItem* ListView::AddItem(const QString& key, const QString& text) {
  // Checked before the item is made, so a duplicate leaves the list unchanged.
  if (keyTaken(key)) raiseKeyTaken();
  auto* item = new ListItem(key, text);
  addTopLevelItem(item);
  // Items with an empty key stay out of keys_ and are reached by position only.
  if (!key.isEmpty()) keys_.insert(key, item);
  return item;
}

void ListView::AddItems(const QList<NewListItem>& items) {
  // All text counts are checked before anything is created, so too many texts raise 380 with
  // nothing added.
  for (const NewListItem& item : items)
    if (item.texts.size() > ColumnCount()) vb::Raise(InvalidPropertyValue, QStringLiteral("Invalid property value"));
  QList<QTreeWidgetItem*> batch;
  batch.reserve(items.size());
  bool taken = false;
  for (const NewListItem& item : items) {
    // Keys enter keys_ as the loop goes, so a key repeated inside the batch is caught too; the
    // items made before it are still inserted, and 35602 comes only once they are in the view.
    if (keyTaken(item.key)) {
      taken = true;
      break;
    }
    auto* listed = new ListItem(item);
    if (!item.key.isEmpty()) keys_.insert(item.key, listed);
    batch << listed;
  }
  // Qt inserts into a sorting view one item at a time; the batch goes in
  // unsorted and is sorted once, stably, so items of equal text keep the
  // order they came in, as they do when added one by one.
  if (sorted_) setSortingEnabled(false);
  addTopLevelItems(batch);
  if (sorted_) enableSorting(true);
  if (taken) raiseKeyTaken();
}

ListItem* ListView::Item(int index) const {
  if (index < 1 || index > ItemCount()) vb::Raise(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
  // Rows are added as ListItem by AddItem and AddItems, which this cast relies on.
  return static_cast<ListItem*>(topLevelItem(index - 1));
}

ListItem* ListView::Item(const QString& key) const {
  // value() gives null for an unknown key, and for the empty key, which never enters keys_.
  ListItem* item = keys_.value(key);
  if (!item) vb::Raise(ElementNotFound, QStringLiteral("Element not found"));
  return item;
}

void ListView::RemoveItem(const QString& key) {
  ListItem* item = Item(key);
  // The key leaves keys_ before the item is deleted; deleting a QTreeWidgetItem takes it out of
  // its view.
  keys_.remove(key);
  delete item;
}

void ListView::Clear() {
  keys_.clear();
  clear();
}

// With several rows selected the first of selectedItems() is returned; with none, null.
ListItem* ListView::SelectedItem() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? nullptr : static_cast<ListItem*>(selected.first());
}

// SortKey and SortOrder can be set beforehand; applySort uses them only once Sorted is true.
void ListView::SetSortKey(int column) {
  sortKey_ = column;
  applySort();
}

void ListView::SetSortOrder(int order) {
  sortOrder_ = order;
  applySort();
}

void ListView::SetSorted(bool sorted) {
  sorted_ = sorted;
  enableSorting(sorted);
  applySort();
}

// Qt sorts by the header's indicator when sorting is switched on; while
// the list is Sorted the indicator is its sort column and order. The
// header stays as the list shows it: no indicator, no sorting click.
void ListView::enableSorting(bool enabled) {
  setSortingEnabled(enabled);
  header()->setSortIndicatorShown(false);
  header()->setSectionsClickable(false);
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
  // Reads left-button presses and releases on the header viewport; every event still goes on to
  // QTreeWidget.
  if (watched == header()->viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        const int section = header()->logicalIndexAt(mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) {
          // A click counts only when press and release fall on one section: pressing on column 1
          // and releasing on column 2 reports nothing.
          pressedSection_ = section;
        } else {
          if (section >= 0 && section == pressedSection_ && section < ColumnCount())
            emit ColumnClick(columns_[std::size_t(section)]);
          // Reset so a later release without a press in the header reports nothing.
          pressedSection_ = -1;
        }
      }
    }
  }
  return QTreeWidget::eventFilter(watched, event);
}

// Comparing the current row before and after Qt handles the key means keys that do not move it, or
// that move it without selecting, raise no ItemClick.
void ListView::keyPressEvent(QKeyEvent* event) {
  QTreeWidgetItem* before = currentItem();
  QTreeWidget::keyPressEvent(event);
  QTreeWidgetItem* now = currentItem();
  if (now && now != before && now->isSelected()) emit ItemClick(static_cast<ListItem*>(now));
}

void ListView::applySort() {
  // Any SortOrder other than lvwDescending sorts ascending.
  if (sorted_) sortByColumn(sortKey_, sortOrder_ == lvwDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

} // namespace controls
