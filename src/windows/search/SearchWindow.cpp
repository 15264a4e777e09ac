// The search window's controls, its load with the three lookup lists, the
// columns of its lists, proportional resizing, the component list, and the
// mouse and key events that its lists and preview report.

#include "windows/search/SearchWindow.h"

#include "data/Hourglass.h"
#include "data/Lookups.h"
#include "data/Queries.h"
#include "diagram/curves/userPen_CD.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/db/Connection.h"
#include "platform/surface/PictureBox.h"
#include "platform/vb/Command.h"
#include "windows/search/SearchTrap.h"
#include "shell/SearchWindowProvider.h"
#include "shell/WaitWindow.h"
#include "windows/search/ChemSystemEditing.h"
#include "windows/search/DesignLayout.h"
#include "windows/search/RowIcon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

// The window's inner design size in twips: the status bar's right and lower edges.
constexpr int kDesignWidth = 10440;
constexpr int kDesignHeight = 7515;
// The row of command buttons at the foot of the window and the status bar
// below it, in twips.
constexpr int kButtonRowTop = 6660;
constexpr int kButtonRowHeight = 390;
constexpr int kStatusBarTop = 7140;

// The picture of the periodic-table button: the first five periods of the
// table in small keys.
QIcon periodicTableIcon() {
  QPixmap picture(37, 21);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(64, 64, 64));
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 18; ++column) {
      const bool present = row >= 3 || column == 0 || column == 17 || (row > 0 && (column < 2 || column >= 12));
      if (!present) continue;
      p.setBrush(column >= 12 ? QColor(0, 255, 255) : QColor(128, 128, 255));
      p.drawRect(column * 2, row * 4, 2, 4);
    }
  return QIcon(picture);
}

// Each lookup list of the window with the kind of lookup that fills it, in
// the order the window reads them.
struct LookupList {
  controls::ComboBox* frmSearch_CD::*list;
  Module_Main_CD::LookupKind kind;
};
constexpr LookupList kLookupLists[] = {{&frmSearch_CD::cmbLanguage, Module_Main_CD::LookupLanguages},
                                       {&frmSearch_CD::cmbVolumeNo, Module_Main_CD::LookupVolumes},
                                       {&frmSearch_CD::cmbChemCompounds, Module_Main_CD::LookupComponents}};

} // namespace

frmSearch_CD::frmSearch_CD(QWidget* parent)
    : QWidget(parent), resized_(new vb::DeferredWork(this, [this] { Form_Resize(); })) {
  setWindowTitle(QStringLiteral("Commentaries and Diagrams Search "));
  setFont(QFont(QStringLiteral("Arial"), 8));
  buildControls();
  buildMenus();
  Form_Load();
}

frmSearch_CD::~frmSearch_CD() = default;

QLabel* frmSearch_CD::addLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                               int width) {
  auto* label = new QLabel(caption, parent);
  // A label with a width ends where its field begins.
  if (width > 0) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return search::placeNamed(label, QString::fromLatin1(name), left, top, width, width > 0 ? 315 : 0);
}

QPushButton* frmSearch_CD::addButton(const char* name, const QString& caption, int left, int top, int width,
                                     int height) {
  return search::placeNamed(new QPushButton(caption, this), QString::fromLatin1(name), left, top, width, height);
}

void frmSearch_CD::buildControls() {
  Frame1 = search::placeNamed(new QGroupBox(QStringLiteral("Search By Components or Elements"), this),
                              QStringLiteral("Frame1"), 120, 180, 7215, 1875);
  struct Mode {
    QRadioButton** button;
    const char* name;
    const char* label;
    QString caption;
    QString tip;
    int left;
  };
  const Mode modes[] = {
      {&optEqual, "optEqual", "Label11", QStringLiteral("Equals"),
       QStringLiteral("Will return only those chemical systems that equals the components as typed"), 180},
      {&optContainAllandOnly, "optContainAllandOnly", "Label12", QStringLiteral("Containing all (and only)"),
       QStringLiteral("Will return all of those records with chemical systems containing all of chemical elements "
                      "or chemical compounds entered in the text box, but nothing else."),
       1005},
      {&optContainAnyandNoelse, "optContainAnyandNoelse", "Label13", QStringLiteral("Containing any (but nothing else)"),
       QStringLiteral("Will return all records with the chemical systems containing any of the elements or compounds "
                      "typed in the text box, but no other elements or compounds."),
       3210},
      {&optContain, "optContain", "Label14", QStringLiteral("Containing"),
       QStringLiteral("Will return all records with chemical systems containing all elements or compounds typed in "
                      "the text box. This is the lest restrictive search method."),
       6015},
  };
  for (const Mode& m : modes) {
    auto* button = search::placeNamed(new QRadioButton(Frame1), QString::fromLatin1(m.name), m.left, 300, 255, 255);
    // Beside its button and as high, so that the two scale alike; the gap
    // keeps them apart when the window's scaling rounds their edges.
    QLabel* label = addLabel(Frame1, m.label, m.caption, m.left + 285, 300);
    label->resize(label->width(), button->height());
    label->setToolTip(m.tip);
    label->setBuddy(button);
    *m.button = button;
  }
  optContain->setChecked(true);

  using search::placeNamed;
  txtChemSystem = placeNamed(new QLineEdit(Frame1), QStringLiteral("txtChemSystem"), 180, 600, 6855, 315);
  txtChemSystem->setToolTip(
      QStringLiteral("To be searched chemical components: separated by hyphens (e.g. CaO-C-Al2O3)  "));
  addLabel(Frame1, "Label8", QStringLiteral("Chemical Component List:"), 180, 1035, 2085);
  cmbChemCompounds = placeNamed(new controls::ComboBox(Frame1), QStringLiteral("cmbChemCompounds"), 2325, 1035, 2625, 315);
  addLabel(Frame1, "Label7", QStringLiteral("Periodic Table:"), 5040, 1035, 1185);
  cmdPtable = placeNamed(new QPushButton(periodicTableIcon(), QString(), Frame1), QStringLiteral("cmdPtable"), 6285,
                         1020, 750, 390);
  cmdPtable->setIconSize(QSize(37, 21));
  cmdPtable->setToolTip(QStringLiteral("Periodic Table"));
  QLabel* notLabel = addLabel(Frame1, "Label10", QStringLiteral("Not"), 900, 1440, 390);
  QFont bold = notLabel->font();
  bold.setBold(true);
  notLabel->setFont(bold);
  addLabel(Frame1, "Label9", QStringLiteral("Containing:"), 1320, 1440, 945);
  txtNotContaining = placeNamed(new QLineEdit(Frame1), QStringLiteral("txtNotContaining"), 2325, 1440, 1695, 315);
  txtNotContaining->setToolTip(QStringLiteral("Chemical element or component that will not be included in the "
                                              "search return; Separated by hyphens (e.g. CaO-C-Al2O3)  "));

  addLabel(this, "Label4", QStringLiteral("Volume No:"), 120, 2160, 1485);
  cmbVolumeNo = placeNamed(new controls::ComboBox(this), QStringLiteral("cmbVolumeNo"), 1665, 2160, 2490, 315);
  addLabel(this, "Label1", QStringLiteral("Language:"), 4260, 2160, 1470);
  cmbLanguage = placeNamed(new controls::ComboBox(this), QStringLiteral("cmbLanguage"), 5790, 2160, 1545, 315);
  addLabel(this, "Label5", QStringLiteral("Publication Year: Between"), 120, 2580, 2280);
  txtPubYearFrom = placeNamed(new QLineEdit(this), QStringLiteral("txtPubYearFrom"), 2460, 2580, 600, 315);
  addLabel(this, "Label6", QStringLiteral("And"), 3090, 2580, 420);
  txtPubYearTo = placeNamed(new QLineEdit(this), QStringLiteral("txtPubYearTo"), 3540, 2580, 600, 315);
  addLabel(this, "Label2", QStringLiteral("Author's Last Name:"), 4170, 2580, 1530);
  // Narrower than designed, to leave its caption room.
  txtAuthorLastName = placeNamed(new QLineEdit(this), QStringLiteral("txtAuthorLastName"), 5760, 2580, 1575, 315);
  addLabel(this, "Label3", QStringLiteral("Figure No. Equals:"), 120, 3060, 1545);
  txtFigNo = placeNamed(new QLineEdit(this), QStringLiteral("txtFigNo"), 1725, 3060, 1335, 315);
  chkIncludeInfo = placeNamed(new QCheckBox(this), QStringLiteral("chkIncludeInfo"), 4800, 3120, 255, 255);
  addLabel(this, "Label15", QStringLiteral("Include INFO"), 3420, 3060, 1320)->setBuddy(chkIncludeInfo);
  cmdClearAll = addButton("cmdClearAll", QStringLiteral("Clear All"), 5535, 3060, 810, 405);
  cmdSearch = addButton("cmdSearch", QStringLiteral("&Search"), 6480, 3060, 855, 405);
  cmdSearch->setDefault(true);

  picDiagramPreview = placeNamed(new surface::PictureBox(this), QStringLiteral("picDiagramPreview"), 7500, 180, 2715, 3195);
  ListView1 = placeNamed(new controls::ListView(this), QStringLiteral("ListView1"), 180, 3540, 7200, 3045);
  ListView2 = placeNamed(new controls::ListView(this), QStringLiteral("ListView2"), 7500, 3540, 2775, 3045);

  cmdViewPDF = addButton("cmdViewPDF", QStringLiteral("View PDF"), 3960, kButtonRowTop, 1545, kButtonRowHeight);
  cmdView = addButton("cmdView", QStringLiteral("View Commentary"), 5670, kButtonRowTop, 1665, kButtonRowHeight);
  cmdDiagram = addButton("cmdDiagram", QStringLiteral("Diagram"), 7560, kButtonRowTop, 1260, kButtonRowHeight);
  cmdDone = addButton("cmdDone", QStringLiteral("Done"), 9450, kButtonRowTop, 795, kButtonRowHeight);

  StatusBar1 = new controls::StatusBar(this);
  StatusBar1->AddPanel(QStringLiteral("Indicator"));
  StatusBar1->AddPanel(QStringLiteral("Date"), controls::sbrDate);
  StatusBar1->AddPanel(QStringLiteral("Time"), controls::sbrTime);
  search::placeNamed(StatusBar1, QStringLiteral("StatusBar1"), 0, kStatusBarTop, kDesignWidth,
                     kDesignHeight - kStatusBarTop);

  // Each handler runs as a command: what it lets run starts no other.
  for (const LookupList& lookup : kLookupLists)
    vb::connectCommand(this->*lookup.list, &controls::ComboBox::DropDown, this,
                       [this, lookup] { lookup_DropDown(*(this->*lookup.list), lookup.kind); });
  vb::connectCommand(cmbChemCompounds, &QComboBox::activated, this, [this] { cmbChemCompounds_Click(); });
  vb::connectCommand(cmdPtable, &QPushButton::clicked, this, [this] { cmdPtable_Click(); });
  vb::connectCommand(cmdClearAll, &QPushButton::clicked, this, [this] { cmdClearAll_Click(); });
  vb::connectCommand(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
  vb::connectCommand(cmdViewPDF, &QPushButton::clicked, this, [this] { cmdViewPDF_Click(); });
  vb::connectCommand(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
  vb::connectCommand(cmdDiagram, &QPushButton::clicked, this, [this] { cmdDiagram_Click(); });
  vb::connectCommand(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
  // Return in a criterion runs the search, as the default button does.
  for (QLineEdit* box : {txtChemSystem, txtNotContaining, txtPubYearFrom, txtPubYearTo, txtAuthorLastName, txtFigNo})
    vb::connectCommand(box, &QLineEdit::returnPressed, this, [this] { cmdSearch_Click(); });
  vb::connectCommand(ListView1, &controls::ListView::ColumnClick, this,
                     [this](const controls::ColumnHeader& column) { ListView1_ColumnClick(column); });
  vb::connectCommand(ListView1, &controls::ListView::ItemClick, this,
                     [this](controls::ListItem* row) { ListView1_ItemClick(row); });
  vb::connectCommand(ListView2, &controls::ListView::ItemClick, this,
                     [this](controls::ListItem* row) { ListView2_ItemClick(row); });
  vb::connectCommand(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView1_DblClick(); });
  vb::connectCommand(ListView2, &QTreeWidget::itemDoubleClicked, this, [this] { ListView2_DblClick(); });
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  ListView2->viewport()->installEventFilter(this);
  picDiagramPreview->installEventFilter(this);
}

void frmSearch_CD::Form_Load() {
  const bool loaded = vb::trap(search::windowTrap("Form_Load"), [&] {
    Module_Main_CD::StartHourglass();
    IsLoading = true;
    smlBook = search::rowIcon();
    MakeColumns();
    LoadLookups();
    resize(search::twipsToPixelsX(*this, kDesignWidth), search::twipsToPixelsY(*this, kDesignHeight));
    Module_Main_CD::SaveControlPositions(*this, ControlPositions, DesignWidth, DesignHeight);
    cmdView->setEnabled(false);
    cmdViewPDF->setEnabled(false);
    cmdDiagram->setEnabled(false);
    setIndicator(QStringLiteral("Ready"));
    setDafaultV(*picDiagramPreview);
    picDiagramPreview->Cls();
    IsLoading = false;
    File_CD::EndWait();
    Module_Main_CD::EndHourglass();
    mnuSearchListEnabled(false);
  });
  if (!loaded) {
    IsLoading = false;
    Module_Main_CD::EndHourglass();
  }
}

void frmSearch_CD::LoadLookups() {
  const db::BusyOnce reading;
  for (const LookupList& lookup : kLookupLists) loadLookup(*(this->*lookup.list), lookup.kind, reading);
}

// Once the database has been found busy, every list after it is refused
// as well: each is left to be read again.
void frmSearch_CD::loadLookup(controls::ComboBox& list, long kind, const db::BusyOnce& reading) {
  Module_Main_CD::LoadLookup_CD(list, kind);
  list.SetListIndex(0);
  if (reading.found()) unreadLookups_.insert(kind);
  else unreadLookups_.erase(kind);
}

void frmSearch_CD::lookup_DropDown(controls::ComboBox& list, long kind) {
  if (!unreadLookups_.contains(kind)) return;
  const db::BusyOnce reading;
  loadLookup(list, kind, reading);
}

void frmSearch_CD::MakeColumns() {
  vb::trap(search::windowTrap("MakeColumns"), [&] {
    const auto make = [](controls::ListView& list, const QList<std::pair<QString, QString>>& columns,
                         const QList<double>& fractions) {
      list.Clear();
      list.ClearColumns();
      const int width = list.width();
      for (int i = 0; i < columns.size(); ++i) {
        const int columnWidth = int(width * fractions[i]);
        list.AddColumn(columns[i].first, columns[i].second, columnWidth);
        list.setColumnHidden(i, columnWidth == 0);
      }
    };
    make(*ListView1,
         {{QStringLiteral("VolNo"), QStringLiteral("Veduz Vol.")},
          {QStringLiteral("FigNo"), QStringLiteral("Fig. No.")},
          {QStringLiteral("ChemSystem"), QStringLiteral("Chemical System")},
          {QStringLiteral("Authors"), QStringLiteral("Authors")},
          {QStringLiteral("PubYear"), QStringLiteral("Pub Year")}},
         {5.0 / 36, 5.0 / 36, 5.0 / 18, 5.0 / 18, 3.0 / 18});
    make(*ListView2,
         {{QStringLiteral("DiagramNos"), QStringLiteral("Diagram No.(s)")},
          {QStringLiteral("CommentaryID"), QStringLiteral("CommentaryID")},
          {QStringLiteral("FigNo"), QStringLiteral("FigNo")},
          {QStringLiteral("FigOrder"), QStringLiteral("FigOrder")},
          {QStringLiteral("VolumeNo"), QStringLiteral("VolumeNo")}},
         {33.0 / 34, 0, 0, 0, 0});
  });
}

void frmSearch_CD::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  resized_->ask();
}

// The controls scale with the window, but text boxes, drop-down lists and
// the status bar keep their heights: the status bar, at the window's foot,
// reaches the command buttons first. Narrower than designed the captions,
// which fill their design widths, are cut. Every other control stays apart
// and at least a line of its font high down to smaller sizes than these.
QSize frmSearch_CD::minimumOuterSize() const {
  const int designHeight = search::twipsToPixelsY(*this, kDesignHeight);
  const int statusBar = designHeight - search::twipsToPixelsY(*this, kStatusBarTop);
  const int buttonsBottom = search::twipsToPixelsY(*this, kButtonRowTop + kButtonRowHeight);
  // Scaled by h / designHeight the buttons end at buttonsBottom * h /
  // designHeight, which must not pass h - statusBar; a pixel more allows for
  // the rounding of the scaled buttons.
  const int height = int(std::ceil(double(statusBar) * designHeight / (designHeight - buttonsBottom))) + 1;
  return shell::outerSizeFor(*this, {search::twipsToPixelsX(*this, kDesignWidth), height});
}

// A command, as it may redraw the chosen diagram from the database.
void frmSearch_CD::Form_Resize() {
  if (IsLoading || !ControlPositions.allocated()) return;
  const vb::Command command;
  vb::trap(search::windowTrap("Form_Resize"), [&] {
    // Set back to its minimum, the window is laid out by the resize that brings.
    if (shell::keepMinimumSize(this)) return;
    Module_Main_CD::ResizeControls(*this, ControlPositions, DesignWidth, DesignHeight);
    // The status bar keeps to the window's lower edge over its whole width.
    StatusBar1->setGeometry(0, height() - StatusBar1->height(), width(), StatusBar1->height());
    // Previews are drawn for the box's new size from now on, the one shown
    // at once.
    setDafaultV(*picDiagramPreview);
    if (controls::ListItem* row = ListView2->SelectedItem()) ListView2_ItemClick(row);
  });
}

void frmSearch_CD::cmbChemCompounds_Click() {
  vb::trap(search::windowTrap("cmbChemCompounds_Click"), [&] {
    if (cmbChemCompounds->ListIndex() <= 0) return;
    txtChemSystem->setText(search::appendComponent(txtChemSystem->text(), cmbChemCompounds->currentText()));
  });
}

void frmSearch_CD::setIndicator(const QString& text) { StatusBar1->Panels(QStringLiteral("Indicator")).SetText(text); }

bool frmSearch_CD::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == ListView1) {
    const vb::Command command;
    auto* key = static_cast<QKeyEvent*>(event);
    int shift = 0;
    if (key->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (key->modifiers() & Qt::ControlModifier) shift |= 2;
    if (key->modifiers() & Qt::AltModifier) shift |= 4;
    ListView1_KeyDown(key->key(), shift);
    // The copy keys are the window's; the list copies nothing of its own.
    if (shift == 2 && (key->key() == Qt::Key_C || key->key() == Qt::Key_A)) return true;
  }
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    const vb::Command command;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == ListView1->viewport() && ListView1->ItemCount() > 0) {
      chooseRowUnder(ListView1, at, [this](controls::ListItem* row) { ListView1_ItemClick(row); });
      popUp(mnuSearchList);
      return true;
    }
    if ((watched == ListView2->viewport() || watched == picDiagramPreview) && ListView2->ItemCount() > 0) {
      if (watched == ListView2->viewport())
        chooseRowUnder(ListView2, at, [this](controls::ListItem* row) { ListView2_ItemClick(row); });
      popUp(mnuView);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmSearch_CD::popUp(QMenu* menu) { menu->popup(QCursor::pos()); }

// A right click on a row chooses it as a left click does before its pop-up
// opens: a row highlighted without its diagrams listed would leave View
// Commentary and Diagram acting on two different figures.
void frmSearch_CD::chooseRowUnder(controls::ListView* list, const QPoint& at,
                                  const std::function<void(controls::ListItem*)>& choose) {
  auto* row = static_cast<controls::ListItem*>(list->itemAt(at));
  if (!row || row == list->SelectedItem()) return;
  list->setCurrentItem(row);
  choose(row);
}

namespace search {
namespace {

class SearchWindows : public shell::SearchWindowProvider {
public:
  QWidget* createSearchWindow() override { return new frmSearch_CD; }
};

} // namespace

void registerSearchWindow() {
  static SearchWindows provider;
  shell::registerSearchWindow(&provider);
}

} // namespace search
