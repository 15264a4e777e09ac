#pragma once
// A tree view with what the windows rely on: nodes with keys, texts and
// pictures from the tree's image list (an image and a selected image, by
// index from 1), counted from 1 in the order they were added; a node
// selected from code; and NodeClick, raised only when the user chooses a
// node (by mouse or keyboard), never when the program selects one.

#include <QHash>
#include <QIcon>
#include <QList>
#include <QTreeWidget>

namespace controls {

class TreeNode : public QTreeWidgetItem {
public:
  QString Key() const { return key_; }
  QString Text() const { return text(0); }
  // Position in the order of adding, from 1.
  int Index() const { return index_; }
  bool Selected() const { return isSelected(); }

private:
  friend class TreeView;
  TreeNode(const QString& key, const QString& text, int image, int selectedImage, int index);
  QString key_;
  int image_, selectedImage_, index_;
};

class TreeView : public QTreeWidget {
  Q_OBJECT
public:
  explicit TreeView(QWidget* parent = nullptr);
  ~TreeView() override;

  // The pictures that nodes name by index from 1.
  void SetImageList(const QList<QIcon>& images);

  // Adds a node at the end of the roots, or of `parent`'s children. A key
  // already in the tree raises 35602; an empty key is allowed.
  TreeNode* AddNode(TreeNode* parent, const QString& key, const QString& text, int image, int selectedImage);
  int NodeCount() const { return int(nodes_.size()); }
  // By index from 1 or by key; an unknown one raises 35600 / 35601.
  TreeNode* Node(int index) const;
  TreeNode* Node(const QString& key) const;
  void ClearNodes();

  // Selects the node (and only it) without raising NodeClick.
  void SelectNode(TreeNode* node);
  TreeNode* SelectedItem() const;

signals:
  void NodeClick(controls::TreeNode* node);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void showImages();
  QIcon image(int index) const;

  QList<QIcon> images_;
  QList<TreeNode*> nodes_;
  QHash<QString, TreeNode*> keys_;
};

} // namespace controls
