/*
 * A window for checking diagram files. The user types or browses to a root folder, and Load lists
 * its sub-folders under a "Volumes" node in the tree. Clicking a sub-folder fills the list with
 * its ".PD" files, and Ok or a double-click passes the selected file to the diagram window. The
 * root lives in rootPath, trimmed from the text box by Form_Load, Browse and Load, and the list
 * reads it when it fills. Each handler except NodeClick and Cancel runs its body inside a trap
 * named after this window and the procedure.
 */
#include "windows/diagram/frmChkTORVEs_CD.h"

#include "data/Hourglass.h"
#include "data/RegistrySettings.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Command.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Trap.h"
#include "shell/ChildWindows.h"
#include "shell/MainWindow.h"
#include "windows/diagram/GraphicDetailed.h"
#include "windows/diagram/TorveFiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

namespace {

// Serves both as the window's object name and as the owner the traps report under.
const QString kOwner = QStringLiteral("frmChkTORVEs_CD");

// Load and Browse: the message without icon or caption of its own.
vb::TrapSite buttonTrap(const QString& procedure) { return vb::TrapSite::member(kOwner, procedure).plain(); }
vb::TrapSite standardTrap(const QString& procedure) { return vb::TrapSite::member(kOwner, procedure); }

// The image list: 1 a diagram file, 2 a closed folder, 3 an open folder.
QList<QIcon> imageList1(const QStyle* style) {
  // The order matters: the image constants below are 1-based positions in this list.
  return {style->standardIcon(QStyle::SP_FileIcon), style->standardIcon(QStyle::SP_DirClosedIcon),
          style->standardIcon(QStyle::SP_DirOpenIcon)};
}

// These are 1-based, as the tree takes them; LoadListView subtracts 1 to fetch the icon from the
// list itself.
constexpr int kFileImage = 1, kFolderImage = 2, kOpenFolderImage = 3;

} // namespace

// Lays out every widget at fixed pixel positions and then connects the handlers. Form_Load must
// still run to fill the root box and make the list's columns, as ShowCheckWindow does.
frmChkTORVEs_CD::frmChkTORVEs_CD(QWidget* parent) : QWidget(parent) {
  setObjectName(kOwner);
  setWindowTitle(QStringLiteral("Torve File Checking"));
  resize(640, 460);

  lblFileRoot = new QLabel(QStringLiteral("Torve Files Root Path:"), this);
  lblFileRoot->setGeometry(12, 14, 140, 20);
  txtFileRoot = new QLineEdit(this);
  txtFileRoot->setObjectName(QStringLiteral("txtFileRoot"));
  // Only the family changes to Arial; the size and style stay those of the box's default font.
  QFont arial = txtFileRoot->font();
  arial.setFamily(QStringLiteral("Arial"));
  txtFileRoot->setFont(arial);
  txtFileRoot->setGeometry(156, 12, 300, 24);
  cmdPull = new QPushButton(QStringLiteral("Browse.."), this);
  cmdPull->setObjectName(QStringLiteral("cmdPull"));
  cmdPull->setGeometry(466, 11, 76, 26);
  cmdLoad = new QPushButton(QStringLiteral("Load"), this);
  cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
  cmdLoad->setGeometry(552, 11, 76, 26);

  trwVolumes = new controls::TreeView(this);
  trwVolumes->setObjectName(QStringLiteral("trwVolumes"));
  trwVolumes->setGeometry(12, 48, 180, 330);
  lstWFigNums = new controls::ListView(this);
  lstWFigNums->setObjectName(QStringLiteral("lstWFigNums"));
  lstWFigNums->setGeometry(202, 48, 426, 330);

  cmdOK = new QPushButton(QStringLiteral("Ok"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(466, 388, 76, 26);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setGeometry(552, 388, 76, 26);

  sbStatus = new QStatusBar(this);
  sbStatus->setObjectName(QStringLiteral("sbStatus"));
  sbStatus->setSizeGripEnabled(false);
  sbStatus->setGeometry(0, 426, 640, 26);
  sbStatusPanel1 = new QLabel(sbStatus);
  // With a stretch of 1 this single panel takes the bar's width; LoadListView writes the record
  // count into it.
  sbStatus->addWidget(sbStatusPanel1, 1);

  // Each handler runs as a command: what it lets run starts no other.
  vb::connectCommand(cmdPull, &QPushButton::clicked, this, [this] { cmdPull_Click(); });
  vb::connectCommand(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  vb::connectCommand(trwVolumes, &controls::TreeView::NodeClick, this,
                     [this](controls::TreeNode* node) { trwVolumes_NodeClick(node); });
  // A double-click on a row does the same as Ok.
  vb::connectCommand(lstWFigNums, &QTreeWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
  vb::connectCommand(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  vb::connectCommand(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmChkTORVEs_CD* frmChkTORVEs_CD::ShowCheckWindow() {
  // There is at most one window: the QPointer goes null when the window is destroyed, so the next
  // call builds and loads a new one. Otherwise the existing window is only activated.
  static QPointer<frmChkTORVEs_CD> window;
  if (!window) {
    window = new frmChkTORVEs_CD;
    window->Form_Load();
    // The window opens inside the main frame when one exists, else as a window of its own.
    if (frmMain_CD* frame = frmMain_CD::instance()) frame->ShowChild(window);
    else window->show();
  }
  shell::activate(window);
  return window;
}

void frmChkTORVEs_CD::Form_Load() {
  txtFileRoot->setText(Reg_CD::GetDiagramPath());
  // rootPath takes the trimmed text, while the box keeps the text as the registry gave it.
  rootPath = vb::Trim(txtFileRoot->text());
  trwVolumes->SetImageList(imageList1(style()));
  MakeColumns();
}

void frmChkTORVEs_CD::MakeColumns() {
  vb::trap(standardTrap(QStringLiteral("MakeColumns")), [&] {
    // Widths are fractions of the list's width at this moment: 4/9, 2/9 and 2/9, with the hidden
    // path column at 0. For example, 426 pixels gives 189, 94 and 94.
    const int width = lstWFigNums->width();
    lstWFigNums->AddColumn(QStringLiteral("FilePath"), QStringLiteral("File Path"), 0);
    lstWFigNums->AddColumn(QStringLiteral("FileName"), QStringLiteral("File Name"), width * 4 / 9);
    lstWFigNums->AddColumn(QStringLiteral("Size"), QStringLiteral("Size"), width * 2 / 9);
    lstWFigNums->AddColumn(QStringLiteral("Type"), QStringLiteral("Type"), width * 2 / 9);
    // Column 0 holds the row's text, the full path, which Ok passes on; hiding it keeps it out of
    // view.
    lstWFigNums->setColumnHidden(0, true);
    lstWFigNums->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstWFigNums->setEditTriggers(QAbstractItemView::NoEditTriggers);
  });
}

// The folder of the file chosen becomes the root. A cancelled dialog
// leaves the root as it was.
void frmChkTORVEs_CD::cmdPull_Click() {
  vb::trap(buttonTrap(QStringLiteral("cmdPull_Click")), [&] {
    // CancelError is false so a cancel raises nothing. FileName is cleared first, so an empty name
    // after ShowOpen counts as no choice and the root stays.
    CommonDialog1.CancelError = false;
    CommonDialog1.Flags = ui::cdlOFNHideReadOnly;
    // The two pieces join into one filter of description|pattern pairs.
    CommonDialog1.Filter = QStringLiteral("All Files (*.*)|*.*|Text Files") + QStringLiteral("(*.txt)|*.txt");
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.FileName.clear();
    CommonDialog1.ShowOpen();
    if (CommonDialog1.FileName.isEmpty()) return;
    // Only the folder part is kept, with its trailing separator; a name without any separator
    // gives an empty root.
    txtFileRoot->setText(diagramwindow::folderOfFileName(CommonDialog1.FileName));
    rootPath = vb::Trim(txtFileRoot->text());
  });
}

void frmChkTORVEs_CD::cmdLoad_Click() {
  vb::trap(buttonTrap(QStringLiteral("cmdLoad_Click")), [&] {
    // The root is read from the box again, so a typed path counts without Browse. A blank box is
    // refused before any listing, and focus returns to the box.
    rootPath = vb::Trim(txtFileRoot->text());
    if (rootPath.isEmpty()) {
      ui::MsgBox(QStringLiteral("Please select a path for TORVE files!"), ui::vbInformation,
                 QStringLiteral("Diagram Overlay"));
      txtFileRoot->setFocus();
      return;
    }
    LoadFoldersToTreeView();
  });
}

// A root that does not exist is reported, and the tree keeps what it showed.
void frmChkTORVEs_CD::LoadFoldersToTreeView() {
  vb::trap(standardTrap(QStringLiteral("LoadFoldersToTreeView")), [&] {
    // The listing comes before the tree is cleared: error 76 for a missing root is raised first,
    // the trap reports it, and the old nodes stay.
    const QStringList folders = diagramwindow::subFolderNames(rootPath);
    trwVolumes->ClearNodes();
    controls::TreeNode* root =
        trwVolumes->AddNode(nullptr, QStringLiteral("Key_0"), QStringLiteral("Volumes"), kFolderImage, kFolderImage);
    for (const QString& folder : folders)
      trwVolumes->AddNode(root, QStringLiteral("Key_") + folder, folder, kFolderImage, kOpenFolderImage);
    // The root is expanded so that the sub-folders show at once.
    root->setExpanded(true);
  });
}

void frmChkTORVEs_CD::trwVolumes_NodeClick(controls::TreeNode* node) {
  // A node of index 1 loads nothing. Any other node that is selected lists the files of the
  // sub-folder its text names.
  if (node && node->Index() != 1 && node->Selected()) LoadListView(node->Text());
}

void frmChkTORVEs_CD::LoadListView(const QString& folderName) {
  // The hourglass starts before the trap and ends after it returns, so it is ended whether the
  // listing succeeded or the trap caught an error.
  Module_Main_CD::StartHourglass();
  vb::trap(standardTrap(QStringLiteral("LoadListView")), [&] {
    // Listing before Clear keeps the old rows and status when the folder is missing.
    const QList<QFileInfo> files = diagramwindow::diagramFilesIn(rootPath + QLatin1Char('/') + folderName);
    lstWFigNums->Clear();
    const QIcon fileImage = imageList1(style())[kFileImage - 1];
    for (const QFileInfo& file : files) {
      const QString path = file.absoluteFilePath();
      // Each row's key is "KEY_" plus the full path, and its text is that path, shown in the
      // hidden first column.
      controls::ListItem* row = lstWFigNums->AddItem(QStringLiteral("KEY_") + path, path);
      row->SetSubItem(1, file.fileName());
      // The size column reads in kilobytes with two decimals, e.g. 2048 bytes shows "2.00".
      row->SetSubItem(2, diagramwindow::kilobytesText(file.size()));
      row->SetSubItem(3, QStringLiteral("PD"));
      row->setIcon(1, fileImage); // the first column, the full path, is hidden
    }
    // The status panel reports the count of files listed, or "No Record Found" for none.
    sbStatusPanel1->setText(files.isEmpty() ? QStringLiteral("No Record Found")
                                            : QStringLiteral("Record(s): ") + QString::number(files.size()));
  });
  Module_Main_CD::EndHourglass();
}

// The diagram window opens the file itself, named by its full path.
void frmChkTORVEs_CD::cmdOK_Click() {
  vb::trap(standardTrap(QStringLiteral("cmdOK_Click")), [&] {
    const controls::ListItem* row = lstWFigNums->SelectedItem();
    // With no row selected, or a row whose key is empty, nothing opens.
    if (!row || row->Key().isEmpty()) return;
    QString figNumList;
    // row->Text() is the full path from the hidden column, and it is passed twice.
    Module_Main_CD::GraphicDetailed(QStringLiteral("TORVE Check"), row->Text(), QString(), QStringLiteral("A"), true,
                                    &figNumList, row->Text());
  });
}

// This closes the outer window: the frame's container when the window is shown inside the main
// frame.
void frmChkTORVEs_CD::cmdCancel_Click() { shell::outerWindow(this)->close(); }
