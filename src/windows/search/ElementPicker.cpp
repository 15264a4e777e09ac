/*
 * A single modal dialog for the whole run, with one key per element, builds a chemical system in
 * its text box. ShowModal loads PickedChemSystem into the box and runs the dialog. Key clicks
 * append symbols, Clear empties the box, and Done, Esc and closing all write the trimmed text back
 * to PickedChemSystem. Controls keep their design places, recorded once in the constructor, and
 * each resize rescales them.
 */
#include "windows/search/ElementPicker.h"

#include "data/PeriodicTable.h"
#include "data/TextHelpers.h"
#include "platform/gdi/FontSubstitution.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Trap.h"
#include "windows/search/ChemSystemEditing.h"
#include "windows/search/DesignLayout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kDesignWidth = 7800; // twips: the keypad and the buttons with their margins
constexpr int kDesignHeight = 4815;
constexpr int kKeySize = 420;
constexpr int kGridLeft = 120;
constexpr int kGridTop = 420;
constexpr int kLanthanideTop = 3420; // the actinides one key lower

// Design position of a key: the periods from the top of the grid, the
// lanthanides and actinides a little apart below them.
QPoint keyPlace(int index) {
  // Rows 7 and up are stacked from kLanthanideTop, so row 8 lies at 3420 + 420 = 3840 twips.
  const PeriodicTable::Cell cell = PeriodicTable::keyCell(index);
  const int top = cell.row < 7 ? kGridTop + kKeySize * cell.row : kLanthanideTop + kKeySize * (cell.row - 7);
  return {kGridLeft + kKeySize * cell.column, top};
}

vb::TrapSite site(const char* procedure) {
  return vb::TrapSite::member(QStringLiteral("frmPeriodicTable_CD"), QString::fromLatin1(procedure));
}

} // namespace

frmPeriodicTable_CD& frmPeriodicTable_CD::instance() {
  // The dialog is created on the first call and never deleted.
  static frmPeriodicTable_CD* picker = new frmPeriodicTable_CD; // lives for the run
  return *picker;
}

frmPeriodicTable_CD::frmPeriodicTable_CD() {
  setWindowTitle(QStringLiteral("Periodic Table"));
  setModal(true);
  Label1 = search::placeNamed(new QLabel(QStringLiteral("Chemical components (elements) to be searched:"), this),
                              QStringLiteral("Label1"), 1140, 120);
  txtChemSystem = search::placeNamed(new QLineEdit(this), QStringLiteral("txtChemSystem"), 1080, 420, 5295, 315);

  QFont keyFont = font();
  keyFont.setFamilies(gdi::substituteFace(QStringLiteral("Times New Roman")).families);
  keyFont.setPointSize(8);
  // Slot 0 stays null so that a key's index is also its position in the vector.
  keys_.assign(PeriodicTable::kKeyCount + 1, nullptr);
  for (int index = 1; index <= PeriodicTable::kKeyCount; ++index) {
    const QPoint place = keyPlace(index);
    auto* button = search::placeNamed(new QPushButton(PeriodicTable::keySymbol(index), this),
                                      QStringLiteral("elementCom_%1").arg(index), place.x(), place.y(), kKeySize,
                                      kKeySize);
    button->setFont(keyFont);
    button->setAutoDefault(false);
    // Keys never take focus and never become the default button, so Enter always goes to Done.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }"
                                         "QPushButton:pressed { border: 2px inset #202020; }")
                              .arg(PeriodicTable::keyColour(index).name()));
    connect(button, &QPushButton::clicked, this, [this, index] { elementCom_Click(index); });
    keys_[std::size_t(index)] = button;
  }

  // In spite of its name, this button only clears the box and leaves the dialog open.
  cmdCancel = search::placeNamed(new QPushButton(QStringLiteral("&Clear"), this), QStringLiteral("cmdCancel"), 5940,
                                 4320, 795, 375);
  cmdCancel->setAutoDefault(false);
  cmdDone = search::placeNamed(new QPushButton(QStringLiteral("&Done"), this), QStringLiteral("cmdDone"), 6840, 4320,
                               795, 375);
  cmdDone->setDefault(true);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
  // The dialog is sized to the design before its control positions are recorded.
  resize(search::twipsToPixelsX(*this, kDesignWidth), search::twipsToPixelsY(*this, kDesignHeight));
  // The design places, recorded once: the dialog lives for the run, so a
  // record taken when it opens again would hold the last opening's sizes.
  Module_Main_CD::SaveControlPositions(*this, ControlPositions, DesignWidth, DesignHeight);
}

QPushButton* frmPeriodicTable_CD::elementCom(int index) const {
  // Any index outside 1 to kKeyCount gives nullptr.
  return index >= 1 && index <= PeriodicTable::kKeyCount ? keys_[std::size_t(index)] : nullptr;
}

void frmPeriodicTable_CD::ShowModal() {
  // The box is filled before exec starts the event loop.
  Form_Load();
  exec();
}

// Each opening starts at the design size with every control at its design place.
void frmPeriodicTable_CD::Form_Load() {
  vb::trap(site("Form_Load"), [&] {
    // While IsLoading is set, the resize below does not rescale the controls through resizeEvent.
    IsLoading = true;
    resize(search::twipsToPixelsX(*this, kDesignWidth), search::twipsToPixelsY(*this, kDesignHeight));
    txtChemSystem->setText(PickedChemSystem);
  });
  // The flag is cleared outside the trap, so it is reset even when the load fails, and one rescale
  // then runs explicitly.
  IsLoading = false;
  Form_Resize();
}

void frmPeriodicTable_CD::elementCom_Click(int index) {
  vb::trap(site("elementCom_Click"), [&] {
    txtChemSystem->setText(search::appendComponent(txtChemSystem->text(), PeriodicTable::keySymbol(index)));
  });
}

void frmPeriodicTable_CD::cmdCancel_Click() { txtChemSystem->clear(); }

void frmPeriodicTable_CD::cmdDone_Click() {
  // The text is handed back before accept ends exec.
  handBack();
  accept();
}

// Hyphens are trimmed first and then blanks.
void frmPeriodicTable_CD::handBack() { PickedChemSystem = vb::Trim(Module_Main_CD::TrimHyphens(txtChemSystem->text())); }

void frmPeriodicTable_CD::reject() {
  // Esc also hands the text back, so it keeps the box the way Done does.
  handBack();
  QDialog::reject();
}

void frmPeriodicTable_CD::closeEvent(QCloseEvent* event) {
  handBack();
  QDialog::closeEvent(event);
}

void frmPeriodicTable_CD::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Form_Resize();
}

void frmPeriodicTable_CD::Form_Resize() {
  // Nothing is rescaled while loading or before the constructor has recorded the positions.
  if (IsLoading || !ControlPositions.allocated()) return;
  vb::trap(site("Form_Resize"), [&] { Module_Main_CD::ResizeControls(*this, ControlPositions, DesignWidth, DesignHeight); });
}
