#pragma once
// The diagram file check window "Torve File Checking": the sub-folders of a
// root folder (one per volume) in a tree, the ".PD" files of the chosen one
// in a list, and the chosen file opened in a diagram window, without the
// database. Not modal: the search window stays usable beside it.

#include "platform/controls/CommonDialog.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace controls {
class ListView;
class TreeNode;
class TreeView;
} // namespace controls

class frmChkTORVEs_CD : public QWidget {
  Q_OBJECT
public:
  explicit frmChkTORVEs_CD(QWidget* parent = nullptr);

  // Shows the one check window, loading it first (a child of the frame
  // window when there is one), or brings it forward.
  static frmChkTORVEs_CD* ShowCheckWindow();

  void Form_Load();

  QLabel* lblFileRoot;
  QLineEdit* txtFileRoot;
  QPushButton* cmdPull;
  QPushButton* cmdLoad;
  controls::TreeView* trwVolumes;
  controls::ListView* lstWFigNums;
  QStatusBar* sbStatus;
  QLabel* sbStatusPanel1; // the status bar's first panel
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  controls::CommonDialog CommonDialog1;

  // The root folder as last taken from txtFileRoot, trimmed.
  QString rootPath;

private:
  void cmdPull_Click();
  void cmdLoad_Click();
  void trwVolumes_NodeClick(controls::TreeNode* node);
  void cmdOK_Click();
  void cmdCancel_Click();
  void LoadFoldersToTreeView();
  void LoadListView(const QString& folderName);
  void MakeColumns();
};
