#pragma once
// The overlay picker: the volumes of the database, the diagrams of the
// chosen volume, and the choice of the diagram to lay over the open one.
// One dialog serves the whole run; the caller sets the base diagram, shows
// it modally and reads the choice from ReadyForOverlay and the Overlay
// variables. Each showing starts without a choice, so a cancelled pick
// chooses nothing. Shown modally, it runs the event loop until it closes,
// inside the command that shows it (platform/vb/Command.h).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
namespace controls {
class ListView;
class TreeNode;
class TreeView;
} // namespace controls

class frmOverly_CD : public QDialog {
  Q_OBJECT
public:
  // The one picker of the run.
  static frmOverly_CD& instance();

  // Loads the dialog for the base diagram and shows it modally.
  void ShowModal();

  QString BaseVolumeNo, BaseFigureNo, BaseFigOrder, BaseDiagramType;
  QString OverlayVolumeNo, OverlayFigureNo, OverlayFigOrder, OverlayDiagramType;
  bool ReadyForOverlay = false;

  QLineEdit* txtBaseFigNum;
  QLineEdit* txtFigType;
  controls::TreeView* trwVolumes;
  controls::ListView* lstWFigNums;
  QStatusBar* sbStatus;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

  void cmdOk_Click();
  void cmdCancel_Click();

private:
  explicit frmOverly_CD(QWidget* parent = nullptr);
  void Form_Load();
  void MakeColumns();
  void LoadVolumes();
  void LoadListView(const QString& volume);
  // The status panel: "Record(s): " and the count of the rows listed.
  void showCount(int count);
  void SelectVolumeNode(const QString& volume);
  void trwVolumes_NodeClick(controls::TreeNode* node);

  // The volume whose diagrams the list shows.
  QString listedVolume_;
};
