/*
 * The overlay picker dialog. ShowModal runs Form_Load and then the modal loop. Form_Load clears
 * any earlier choice, shows the base diagram, builds the list columns and fills the tree with the
 * database's volumes. It then selects the base diagram's volume, which lists that volume's
 * diagrams. A click on a volume node reloads the list, and listedVolume_ remembers which volume
 * the rows belong to, so that cmdOk_Click can build the chosen diagram's identity. If
 * overlayRefusal accepts that choice, the dialog copies it into the Overlay fields and closes.
 */
#include "windows/diagram/frmOverly_CD.h"

#include "data/Queries.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Trap.h"
#include "shell/MainWindow.h"
#include "windows/diagram/DiagramPictures.h"
#include "windows/diagram/OverlayChoice.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

namespace {

const QString kMessageCaption = QStringLiteral("Diagram Overlay");

// Each handler's errors go to vb::trap under a site made of this dialog's name and the handler's
// procedure name.
vb::TrapSite pickerTrap(const QString& procedure) { return vb::TrapSite::member(QStringLiteral("frmOverly_CD"), procedure); }

} // namespace

frmOverly_CD& frmOverly_CD::instance() {
  // Made again only when the frame that owned it has gone (between tests).
  static QPointer<frmOverly_CD> picker;
  // The frame window is the parent, so the frame deletes the picker. The QPointer then reads null
  // and the next call builds a new picker.
  if (!picker) picker = new frmOverly_CD(frmMain_CD::instance());
  return *picker;
}

frmOverly_CD::frmOverly_CD(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOverly_CD"));
  setWindowTitle(QStringLiteral("Select a Diagram For Overlay"));
  // Title bar and close button only, with no minimise or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  txtBaseFigNum = new QLineEdit(this);
  txtFigType = new QLineEdit(this);
  // These boxes only display the base diagram; Form_Load fills them from BaseFigureNo and
  // BaseDiagramType.
  for (QLineEdit* box : {txtBaseFigNum, txtFigType}) box->setReadOnly(true);
  trwVolumes = new controls::TreeView(this);
  trwVolumes->setObjectName(QStringLiteral("trwVolumes"));
  trwVolumes->SetImageList(diagramwindow::volumeImages());
  lstWFigNums = new controls::ListView(this);
  lstWFigNums->setObjectName(QStringLiteral("lstWFigNums"));
  // Whole rows are selected, because cmdOk_Click reads the figure, order and type from the
  // sub-items of the selected row.
  lstWFigNums->setSelectionBehavior(QAbstractItemView::SelectRows);
  sbStatus = new QStatusBar(this);
  sbStatus->setSizeGripEnabled(false);
  cmdOk = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);

  // Row 0 holds the base fields and row 2 the tree beside the list, which spans three columns.
  // Columns 1 and 3 take the spare width.
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Base Diagram Figure Number:"), this), 0, 0);
  grid->addWidget(txtBaseFigNum, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Base Diagram Type:"), this), 0, 2);
  grid->addWidget(txtFigType, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Please Select a Same Type Diagram For Overly: "), this), 1, 0, 1, 4);
  grid->addWidget(trwVolumes, 2, 0, 1, 1);
  grid->addWidget(lstWFigNums, 2, 1, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 3, 0, 1, 4);
  grid->addWidget(sbStatus, 4, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  resize(560, 400);

  // Every handler runs inside vb::trap, so an error it raises is handled under that handler's name
  // rather than leaving the Qt slot.
  connect(trwVolumes, &controls::TreeView::NodeClick, this, [this](controls::TreeNode* node) {
    vb::trap(pickerTrap(QStringLiteral("trwVolumes_NodeClick")), [&] { trwVolumes_NodeClick(node); });
  });
  connect(cmdOk, &QPushButton::clicked, this,
          [this] { vb::trap(pickerTrap(QStringLiteral("cmdOk_Click")), [&] { cmdOk_Click(); }); });
  connect(cmdCancel, &QPushButton::clicked, this,
          [this] { vb::trap(pickerTrap(QStringLiteral("cmdCancel_Click")), [&] { cmdCancel_Click(); }); });
}

// A database that another program holds has been told busy while the
// picker loaded: there is nothing to pick from, and it is not shown.
void frmOverly_CD::ShowModal() {
  bool busy = false;
  {
    // BusyOnce lives only while the dialog loads, and found() is read before it ends. The modal
    // loop therefore runs outside it.
    const db::BusyOnce load;
    vb::trap(pickerTrap(QStringLiteral("Form_Load")), [&] { Form_Load(); });
    busy = load.found();
  }
  if (!busy) exec();
}

void frmOverly_CD::Form_Load() {
  ReadyForOverlay = false;
  layout()->activate(); // the columns take shares of the list's laid-out width
  txtBaseFigNum->setText(BaseFigureNo);
  txtFigType->setText(BaseDiagramType);
  MakeColumns();
  LoadVolumes();
  // This selects the base diagram's own volume, which also lists its diagrams. If no node has that
  // text, the list is emptied instead.
  SelectVolumeNode(BaseVolumeNo);
}

void frmOverly_CD::MakeColumns() {
  lstWFigNums->ClearColumns();
  // Shares are taken of the width inside the frame. For example, 300 gives 300*3/9 = 100, 100 and
  // 300*2/9 = 66 pixels, with integer division.
  const int width = lstWFigNums->width() - 2 * lstWFigNums->frameWidth();
  // Column 0 holds each row's DiagramID as its text. It has no width and is hidden.
  lstWFigNums->AddColumn(QStringLiteral("DiagramID"), QStringLiteral("DiagramID"), 0);
  lstWFigNums->AddColumn(QStringLiteral("FigNo"), QStringLiteral("Fig. No."), width * 3 / 9);
  lstWFigNums->AddColumn(QStringLiteral("FigOrder"), QStringLiteral("Fig. Order"), width * 3 / 9);
  lstWFigNums->AddColumn(QStringLiteral("FigType"), QStringLiteral("Fig. Type"), width * 2 / 9);
  lstWFigNums->setColumnHidden(0, true);
}

void frmOverly_CD::LoadVolumes() {
  trwVolumes->ClearNodes();
  // The root node is added first, so it has index 1, the index that trwVolumes_NodeClick ignores.
  // Each volume node hangs under it with the key "Key_" followed by the volume number.
  controls::TreeNode* root = trwVolumes->AddNode(nullptr, QStringLiteral("Key_0"), QStringLiteral("Volumes"), 2, 2);
  // If the lookup gives no recordset, the tree shows only the root.
  if (const Module_Main_CD::RecordsetPtr rs = Module_Main_CD::DB_GetLookup(Module_Main_CD::LookupVolumes))
    for (; !rs->eof(); rs->MoveNext()) {
      const QString volume = db::fieldText(rs->field(QStringLiteral("VIVI_Volume_No")));
      trwVolumes->AddNode(root, QStringLiteral("Key_") + volume, volume, 2, 3);
    }
  root->setExpanded(true);
}

void frmOverly_CD::SelectVolumeNode(const QString& volume) {
  // Node indexes run from 1. The first node whose text matches is chosen.
  for (int i = 1; i <= trwVolumes->NodeCount(); ++i)
    if (trwVolumes->Node(i)->Text() == volume) {
      trwVolumes->SelectNode(trwVolumes->Node(i));
      // The click handler is called directly so that the list loads for this selection made in
      // code.
      trwVolumes_NodeClick(trwVolumes->Node(i));
      return;
    }
  // No volume chosen: no rows, and a count that says so (not the count of
  // the rows an earlier showing listed).
  listedVolume_.clear();
  lstWFigNums->Clear();
  showCount(0);
}

void frmOverly_CD::trwVolumes_NodeClick(controls::TreeNode* node) {
  // The root node (index 1) and unselected nodes leave the list as it is.
  if (node && node->Index() != 1 && node->Selected()) LoadListView(node->Text());
}

// A query that failed has told its failure; the list then claims no count.
void frmOverly_CD::LoadListView(const QString& volume) {
  lstWFigNums->Clear();
  // This is set before the query runs, so cmdOk_Click pairs the rows with the volume they were
  // read for.
  listedVolume_ = volume;
  int count = 0;
  // The watch tells whether an error was trapped while the rows loaded. If one was, the status is
  // blanked instead of showing a count.
  vb::TrapWatch failure;
  if (const Module_Main_CD::RecordsetPtr rs = Module_Main_CD::DB_GetFileList(volume))
    for (; !rs->eof() && !rs->bof(); rs->MoveNext()) {
      const QString id = db::fieldText(rs->field(QStringLiteral("DiagramID")));
      controls::ListItem* row = lstWFigNums->AddItem(QStringLiteral("KEY_") + id, id);
      row->SetSubItem(1, db::fieldText(rs->field(QStringLiteral("FigNo"))));
      row->SetSubItem(2, db::fieldText(rs->field(QStringLiteral("FigOrder"))));
      row->SetSubItem(3, db::fieldText(rs->field(QStringLiteral("DiagramType"))));
      ++count;
    }
  if (failure.failed()) sbStatus->clearMessage();
  else showCount(count);
}

void frmOverly_CD::showCount(int count) {
  // A count of 3 shows "Record(s): 3". A count of 0 shows "No Record Found".
  sbStatus->showMessage(count > 0 ? QStringLiteral("Record(s): %1").arg(count) : QStringLiteral("No Record Found"));
}

void frmOverly_CD::cmdOk_Click() {
  std::optional<diagramwindow::DiagramIdentity> chosen;
  // With no row selected, chosen stays empty and overlayRefusal decides what to tell the user.
  if (const controls::ListItem* row = lstWFigNums->SelectedItem())
    chosen = diagramwindow::DiagramIdentity{listedVolume_, row->SubItems(1), row->SubItems(2), row->SubItems(3)};
  const diagramwindow::DiagramIdentity base{BaseVolumeNo, BaseFigureNo, BaseFigOrder, BaseDiagramType};
  // A refusal shows its text and keeps the dialog open for another choice.
  if (const std::optional<QString> refusal = diagramwindow::overlayRefusal(base, chosen)) {
    ui::MsgBox(*refusal, ui::vbInformation, kMessageCaption);
    return;
  }
  // The Overlay fields are filled before ReadyForOverlay is set and the dialog is accepted. A
  // caller that finds ReadyForOverlay true therefore reads a complete choice.
  OverlayVolumeNo = chosen->volume;
  OverlayFigureNo = chosen->figure;
  OverlayFigOrder = chosen->order;
  OverlayDiagramType = chosen->type;
  ReadyForOverlay = true;
  accept();
}

// ReadyForOverlay stays false, as Form_Load left it.
void frmOverly_CD::cmdCancel_Click() { reject(); }
