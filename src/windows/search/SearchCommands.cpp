// The search command and the window's other buttons: a search plans its
// queries, lists the rows its filters accept and tells the count; Clear All
// returns the window to its state after load.

#include "windows/search/SearchWindow.h"

#include "data/Database.h"
#include "data/Hourglass.h"
#include "data/Queries.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/surface/PictureBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Program.h"
#include "platform/vb/Trap.h"
#include "windows/search/SearchTrap.h"
#include "shell/ChildWindows.h"
#include "shell/WaitWindow.h"
#include "windows/search/ElementPicker.h"
#include "windows/search/ResultLoading.h"
#include "windows/search/SearchPlan.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kCaption = QStringLiteral("Veduz CD-Rom");

} // namespace

search::SearchCriteria frmSearch_CD::criteria() const {
  search::SearchCriteria c;
  c.chemMatchMode = optEqual->isChecked()                 ? search::MatchEqual
                    : optContainAllandOnly->isChecked()   ? search::MatchAllAndOnly
                    : optContainAnyandNoelse->isChecked() ? search::MatchAnyAndNoElse
                    : optContain->isChecked()             ? search::MatchContaining
                                                          : ChemMatchMode;
  c.chemSystem = txtChemSystem->text();
  c.notContaining = txtNotContaining->text();
  c.volumeIndex = cmbVolumeNo->ListIndex();
  c.volume = cmbVolumeNo->currentText();
  c.languageIndex = cmbLanguage->ListIndex();
  c.languageId = c.languageIndex > 0 ? cmbLanguage->ItemData(c.languageIndex) : 0;
  c.yearFrom = txtPubYearFrom->text();
  c.yearTo = txtPubYearTo->text();
  c.author = txtAuthorLastName->text();
  c.figNo = txtFigNo->text();
  c.includeInfo = chkIncludeInfo->isChecked();
  return c;
}

// A search says one thing: the rows it found, "No record was found!", or
// the first failure of the database that it met (busy, damaged), told by
// the step that met it; after a failure no further query runs and nothing
// is claimed of what the database holds.
void frmSearch_CD::cmdSearch_Click() {
  const bool wasOpen = Module_Main_CD::DatabaseOpen();
  if (!Module_Main_CD::DatabaseReady()) return Module_Main_CD::TellNoDatabase();
  if (!wasOpen) LoadLookups(); // the lists the start could not fill
  const vb::ReportOnce once(true);
  vb::TrapWatch failures;
  const bool done = vb::trap(search::windowTrap("cmdSearch_Click"), [&] {
    ListView2->Clear();
    Module_Main_CD::StartHourglass();
    File_CD::StartWait(QStringLiteral("Please wait while searching!"));
    vb::DoEvents();
    ClearResultLists();
    setIndicator(QStringLiteral("Search...."));
    const search::SearchPlan plan = search::planSearch(criteria());
    const int count = loadResults(plan, &failures);
    setIndicator(count < 1 ? QStringLiteral("No Record Found") : QStringLiteral("Record(s): ") + QString::number(count));
    if (ListView1->ItemCount() > 0) {
      ListView1->setFocus();
      cmdView->setEnabled(true);
      controls::ListItem* first = ListView1->Item(1);
      ListView1->setCurrentItem(first);
      ListView1_ItemClick(first);
      mnuSearchListEnabled(true);
    } else if (failures.failed()) {
      setIndicator(QStringLiteral("Ready"));
      mnuSearchListEnabled(false);
    } else {
      setIndicator(QStringLiteral("No Record Found"));
      if (plan.tellsNoRecord()) ui::MsgBox(QStringLiteral("No record was found!"), ui::vbInformation, kCaption);
      mnuSearchListEnabled(false);
    }
    File_CD::EndWait();
    Module_Main_CD::EndHourglass();
  });
  if (!done) {
    File_CD::EndWait();
    Module_Main_CD::EndHourglass();
    setIndicator(QStringLiteral("Ready"));
  }
}

int frmSearch_CD::loadResults(const search::SearchPlan& plan, const vb::TrapWatch* failures) {
  ChemMatchMode = plan.chemMatchMode;
  SortedChemSystem = plan.sortedChemSystem;
  txtNotContaining->setText(plan.notContaining);
  int count = 0;
  if (plan.runsCommentaries()) count = SearchandLoadCommentary(*plan.commentaries);
  if (plan.runsInfos() && !(failures && failures->failed())) count += SearchandLoadInfo(*plan.infos);
  return count;
}

namespace {

// Lists the rows of one query through `load`; the number listed, 0 after an error.
// The rows go into the list together once read; rows read before an error
// are listed all the same.
template <class Load>
int loadInto(frmSearch_CD& window, const char* procedure, Module_Main_CD::RecordsetPtr rows, Load load) {
  int count = 0;
  vb::trap(search::windowTrap(procedure), [&] {
    if (!rows) vb::Raise(vb::err::ObjectNotSet);
    const search::RowFilter filter(window.txtChemSystem->text(), window.txtNotContaining->text(),
                                   window.SortedChemSystem, window.ChemMatchMode);
    QList<controls::NewListItem> items;
    const auto add = [&](const search::ResultRow& row) {
      items.append({row.key, {row.volume, row.figNo, row.system, row.authors, row.years}, window.smlBook});
    };
    try {
      count = load(*rows, filter, add);
    } catch (...) {
      window.ListView1->AddItems(items);
      throw;
    }
    window.ListView1->AddItems(items);
  });
  return count;
}

} // namespace

int frmSearch_CD::SearchandLoadCommentary(const db::SqlFragment& conditions) {
  ListView1->Clear();
  return loadInto(*this, "SearchandLoadCommentary", Module_Main_CD::DB_SearchCommentaries(conditions),
                  search::loadCommentaryRows);
}

int frmSearch_CD::SearchandLoadInfo(const db::SqlFragment& conditions) {
  return loadInto(*this, "SearchandLoadInfo", Module_Main_CD::DB_SearchInfos(conditions), search::loadInfoRows);
}

// With the rows goes the chosen figure, and View PDF with it.
void frmSearch_CD::ClearResultLists() {
  ListView1->Clear();
  ListView2->Clear();
  picDiagramPreview->Cls();
  cmdDiagram->setEnabled(false);
  cmdView->setEnabled(false);
  cmdViewPDF->setEnabled(false);
}

void frmSearch_CD::cmdClearAll_Click() { ResetSearchForm(); }

void frmSearch_CD::ResetSearchForm() {
  vb::trap(search::windowTrap("ResetSearchForm"), [&] {
    optContain->setChecked(true);
    for (QLineEdit* box : {txtChemSystem, txtNotContaining, txtPubYearFrom, txtPubYearTo, txtAuthorLastName, txtFigNo})
      box->clear();
    for (controls::ComboBox* list : {cmbChemCompounds, cmbVolumeNo, cmbLanguage}) list->SetListIndex(0);
    ClearResultLists();
    setIndicator(QStringLiteral("Ready"));
    mnuSearchListEnabled(false);
  });
}

void frmSearch_CD::cmdDiagram_Click() {
  vb::trap(search::windowTrap("cmdDiagram_Click"), [&] {
    if (!ListView2->SelectedItem()) {
      ui::MsgBox(QStringLiteral("Please select a record."), ui::vbInformation, kCaption);
      return;
    }
    ShowSelectedDiagrams();
  });
}

void frmSearch_CD::cmdPtable_Click() {
  vb::trap(search::windowTrap("cmdPtable_Click"), [&] {
    frmPeriodicTable_CD& picker = frmPeriodicTable_CD::instance();
    picker.PickedChemSystem = txtChemSystem->text();
    picker.ShowModal();
    txtChemSystem->setText(picker.PickedChemSystem);
  });
}

void frmSearch_CD::cmdDone_Click() {
  // A child window closes with the frame's sub-window that holds it.
  shell::outerWindow(this)->close();
}

void frmSearch_CD::mnuSearchListEnabled(bool enabled) {
  mnuSearchList->setEnabled(enabled);
  mnuSearchList->menuAction()->setEnabled(enabled);
}
