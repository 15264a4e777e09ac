/*
 * Wraps a one-column QTreeWidget whose nodes are also listed in nodes_ by adding order and in
 * keys_ by non-empty key. Each node's icon comes from images_ by its image or selected image, and
 * showImages resets all icons when the selection changes or the image list is replaced. Selection
 * from code goes through SelectNode with signals blocked, so only clicks and key presses raise
 * NodeClick.
 */
#include "platform/controls/TreeView.h"

#include "platform/vb/VbError.h"

#include <QKeyEvent>

namespace controls {
namespace {
constexpr int IndexOutOfBounds = 35600;
constexpr int ElementNotFound = 35601;
constexpr int KeyNotUnique = 35602;
} // namespace

TreeNode::TreeNode(const QString& key, const QString& text, int image, int selectedImage, int index)
    : key_(key), image_(image), selectedImage_(selectedImage), index_(index) {
  setText(0, text);
}

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QTreeWidget::itemSelectionChanged, this, &TreeView::showImages);
  connect(this, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item, int) { emit NodeClick(static_cast<TreeNode*>(item)); });
}

// The nodes' list goes before the QTreeWidget deletes its items: a change
// of selection then must not reach showImages.
TreeView::~TreeView() { disconnect(this, &QTreeWidget::itemSelectionChanged, this, &TreeView::showImages); }

void TreeView::SetImageList(const QList<QIcon>& images) {
  images_ = images;
  showImages();
}

// Index 0 or any index outside the list gives an empty icon.
QIcon TreeView::image(int index) const { return index >= 1 && index <= images_.size() ? images_[index - 1] : QIcon(); }

void TreeView::showImages() {
  for (TreeNode* node : nodes_) node->setIcon(0, image(node->isSelected() ? node->selectedImage_ : node->image_));
}

TreeNode* TreeView::AddNode(TreeNode* parent, const QString& key, const QString& text, int image,
                            int selectedImage) {
  // Checked before the node is made, so a duplicate adds nothing.
  if (!key.isEmpty() && keys_.contains(key)) vb::Raise(KeyNotUnique, QStringLiteral("Key is not unique in collection"));
  // The node's Index is its place in nodes_, from 1, whatever its parent.
  auto* node = new TreeNode(key, text, image, selectedImage, int(nodes_.size()) + 1);
  if (parent) parent->addChild(node);
  else addTopLevelItem(node);
  nodes_.append(node);
  if (!key.isEmpty()) keys_.insert(key, node);
  node->setIcon(0, this->image(image));
  return node;
}

TreeNode* TreeView::Node(int index) const {
  if (index < 1 || index > nodes_.size()) vb::Raise(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
  return nodes_[index - 1];
}

TreeNode* TreeView::Node(const QString& key) const {
  TreeNode* node = keys_.value(key);
  if (!node) vb::Raise(ElementNotFound, QStringLiteral("Element not found"));
  return node;
}

void TreeView::ClearNodes() {
  // The lists are emptied before clear() deletes the items, so a selection change during clear()
  // finds no nodes to update.
  nodes_.clear();
  keys_.clear();
  clear();
}

void TreeView::SelectNode(TreeNode* node) {
  // Blocking signals stops itemSelectionChanged, so showImages is called by hand below.
  const QSignalBlocker quiet(this);
  clearSelection();
  if (node) {
    setCurrentItem(node);
    node->setSelected(true);
  }
  showImages();
}

TreeNode* TreeView::SelectedItem() const {
  const QList<QTreeWidgetItem*> chosen = selectedItems();
  return chosen.isEmpty() ? nullptr : static_cast<TreeNode*>(chosen.first());
}

void TreeView::keyPressEvent(QKeyEvent* event) {
  QTreeWidgetItem* before = currentItem();
  QTreeWidget::keyPressEvent(event);
  // Any move of the current node raises NodeClick, selected or not.
  if (currentItem() && currentItem() != before) emit NodeClick(static_cast<TreeNode*>(currentItem()));
}

} // namespace controls
