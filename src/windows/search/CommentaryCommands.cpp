// The search window opens the chosen row: a commentary or an information
// reference in its commentary window, or a commentary's PDF document in the
// desktop's viewer.

#include "windows/search/SearchWindow.h"

#include "platform/controls/ListView.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "windows/search/CommentaryOpening.h"
#include "windows/search/PdfCommentary.h"
#include "windows/search/ResultRows.h"
#include "windows/search/SearchTrap.h"

#include <QPushButton>

namespace {

// The selected row, or nullptr after telling the user to choose one.
controls::ListItem* selectedRow(const controls::ListView& list) {
  controls::ListItem* row = list.SelectedItem();
  if (!row) ui::MsgBox(QStringLiteral("Please select a record"), ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
  return row;
}

} // namespace

void frmSearch_CD::cmdView_Click() {
  vb::trap(search::windowTrap("cmdView_Click"), [&] {
    if (controls::ListItem* row = selectedRow(*ListView1)) ListView1_ItemDblClick(row);
  });
}

void frmSearch_CD::cmdViewPDF_Click() {
  vb::trap(search::windowTrap("cmdViewPDF_Click"), [&] {
    if (controls::ListItem* row = selectedRow(*ListView1)) ViewCommentaryPDF(row);
  });
}

void frmSearch_CD::ListView1_DblClick() {
  if (controls::ListItem* row = ListView1->SelectedItem()) ListView1_ItemDblClick(row);
}

// Whether the row is still there and the text its window shows are asked
// for as one command: a busy database is waited for and told once.
void frmSearch_CD::ListView1_ItemDblClick(controls::ListItem* row) {
  const db::BusyOnce command;
  vb::trap(search::windowTrap("ListView1_ItemDblClick"), [&] {
    if (search::isInfoKey(row->Key())) ViewInfoRef(row);
    else ViewCommentary(row);
  });
}

void frmSearch_CD::ViewCommentary(controls::ListItem* row) {
  vb::trap(search::windowTrap("ViewCommentary"), [&] {
    cmdView->setEnabled(true);
    cmdDiagram->setEnabled(true);
    search::callUpCommentary(search::commentaryNumberOfKey(row->Key()), row->Text(), row->SubItems(1));
  });
}

void frmSearch_CD::ViewInfoRef(controls::ListItem* row) {
  vb::trap(search::windowTrap("ViewInfoRef"), [&] {
    cmdView->setEnabled(true);
    cmdDiagram->setEnabled(false);
    search::callUpInfoRef(search::citationOfKey(row->Key()));
  });
}

// The opening's failures (database, file, folder) are reported here.
void frmSearch_CD::ViewCommentaryPDF(controls::ListItem* row) {
  vb::trap(search::windowTrap("ViewCommentaryPDF"), [&] {
    cmdView->setEnabled(true);
    cmdDiagram->setEnabled(true);
    search::OpenCommentaryPDF(search::commentaryNumberOfKey(row->Key()), row->SubItems(1));
  });
}
