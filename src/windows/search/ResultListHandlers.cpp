// The two result lists at work: choosing a figure lists its diagrams and
// draws the first one small; an information reference shows a notice
// instead; column clicks sort, Ctrl+C and Ctrl+A copy rows; a figure's
// diagrams go to the diagram window.

#include "windows/search/SearchWindow.h"

#include "data/ListViewSorting.h"
#include "data/Queries.h"
#include "data/RegistrySettings.h"
#include "diagram/curves/PreviewFrames.h"
#include "diagram/curves/userPen_CD.h"
#include "platform/controls/ListView.h"
#include "platform/db/Connection.h"
#include "platform/surface/PictureBox.h"
#include "platform/ui/Clipboard.h"
#include "windows/diagram/GraphicDetailed.h"
#include "windows/search/DiagramHandOff.h"
#include "windows/search/ResultRows.h"
#include "windows/search/SearchTrap.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <memory>

namespace {

constexpr int kCtrl = 2;
constexpr int32_t kBlue = 0xFF0000;

} // namespace

void frmSearch_CD::ListView1_ColumnClick(const controls::ColumnHeader& column) {
  // The sort runs inside the trap named after this handler, so a failure goes to that trap instead
  // of leaving the event.
  vb::trap(search::windowTrap("ListView1_ColumnClick"), [&] { Module_Main_CD::SortListViewByColumn(*ListView1, column); });
}

// The figure's diagrams, its preview and its PDF document are asked for as
// one command: a busy database is waited for and told once.
void frmSearch_CD::ListView1_ItemClick(controls::ListItem* row) {
  // The guard is declared outside the trap so it lives until the handler returns. It therefore
  // covers every database call of the nested handlers, including the first diagram's preview.
  const db::BusyOnce command;
  vb::trap(search::windowTrap("ListView1_ItemClick"), [&] {
    // The diagram list and the preview are both cleared first, so an information reference never
    // shows the figure chosen before.
    ListView2->Clear();
    picDiagramPreview->Cls(); // the figure chosen before goes with its list
    if (search::isInfoKey(row->Key())) {
      ListInfoItem(row);
      cmdViewPDF->setEnabled(false); // a reference has no PDF document
    } else {
      LoadFigureDiagrams(row);
      // The commentary number is read from the row's key, as LoadFigureDiagrams does: KEY_12 gives
      // 12.
      UpdatePDFButton(search::commentaryNumberOfKey(row->Key()));
    }
  });
}

void frmSearch_CD::UpdatePDFButton(double commentaryId) {
  vb::trap(search::windowTrap("UpdatePDFButton"), [&] {
    // If the database check fails inside the trap, setEnabled is never reached and the button
    // keeps its state.
    cmdViewPDF->setEnabled(Module_Main_CD::DB_CommentaryPDFExists(commentaryId));
  });
}

void frmSearch_CD::LoadFigureDiagrams(controls::ListItem* row) {
  // The trap carries the click handler's name, so errors here are reported as that handler's.
  vb::trap(search::windowTrap("ListView1_ItemClick"), [&] {
    const double number = search::commentaryNumberOfKey(row->Key());
    const QString volume = row->Text();
    const QString figure = row->SubItems(1);
    // Number 0, as from a key with no digits after KEY_, loads nothing and leaves the buttons and
    // the preview as they were.
    if (number == 0) return;
    Module_Main_CD::RecordsetPtr orders = Module_Main_CD::DB_GetWorkingNoandFigOrderFromFigNo(number, figure);
    // A missing recordset is raised as an object-not-set error for the trap to handle.
    if (!orders) vb::Raise(vb::err::ObjectNotSet);
    int count = 0;
    // The loop stops on either end marker, so an empty recordset adds no rows.
    for (; !orders->eof() && !orders->bof(); orders->MoveNext()) {
      const QString order = search::cleanFigOrder(orders->field(QStringLiteral("VIVI_Fig_Order")));
      // Pre-incrementing starts the keys at KEY_1. The text joins figure and order: figure 12 with
      // order b gives 12-b.
      const search::DiagramRow cells = search::diagramRow(++count, number, figure, order, volume);
      controls::ListItem* item = ListView2->AddItem(cells.key, cells.text);
      item->setIcon(0, smlBook);
      item->SetSubItem(1, cells.commentaryId);
      item->SetSubItem(2, cells.figNo);
      item->SetSubItem(3, cells.figOrder);
      item->SetSubItem(4, cells.volume);
    }
    // View and Diagram are enabled even when no diagram was listed.
    cmdView->setEnabled(true);
    cmdDiagram->setEnabled(true);
    picDiagramPreview->Cls();
    // ListView items count from 1. The first diagram is selected and drawn by calling the
    // ListView2 click handler directly, not by a user click.
    if (ListView2->ItemCount() > 0) {
      controls::ListItem* first = ListView2->Item(1);
      ListView2->setCurrentItem(first);
      ListView2_ItemClick(first);
    }
  });
}

void frmSearch_CD::ListInfoItem(controls::ListItem*) {
  vb::trap(search::windowTrap("ListInfoItem"), [&] {
    cmdDiagram->setEnabled(false);
    surface::PictureBox& box = *picDiagramPreview;
    // The box's colour and font size are saved here and put back after the notice, so later
    // drawing does not keep the blue 12-point text.
    const int32_t colour = box.ForeColor();
    const int size = int(box.FontSize());
    box.setForeColor(kBlue);
    box.setFontSize(12);
    box.Font().setWeight(700);
    box.Cls();
    const QStringList lines{QStringLiteral("Information"), QStringLiteral("Reference Only,"),
                            QStringLiteral("No Diagram")};
    // An empty line is printed first. The starting height centres a block made of that empty line,
    // the first two lines, and the last line counted twice.
    box.setCurrentX((box.ScaleWidth() - box.TextWidth(QString())) / 2);
    box.setCurrentY((box.ScaleHeight() - box.TextHeight(QString()) - box.TextHeight(lines[0]) -
                     box.TextHeight(lines[1]) - 2 * box.TextHeight(lines[2])) /
                    2);
    box.Print(QString());
    for (int i = 0; i < lines.size(); ++i) {
      // Only the first two lines set the size and weight again; the third prints with the font the
      // box has after them.
      if (i < 2) {
        box.setFontSize(12);
        box.Font().setWeight(700);
      }
      box.setCurrentX((box.ScaleWidth() - box.TextWidth(lines[i])) / 2);
      box.Print(lines[i]);
    }
    box.setFontSize(size);
    box.setForeColor(colour);
  });
}

void frmSearch_CD::ListView1_KeyDown(int keyCode, int shift) {
  vb::trap(search::windowTrap("ListView1_KeyDown"), [&] {
    // Only Ctrl alone counts; any other mix of modifier flags gives a different shift value and is
    // ignored.
    if (shift != kCtrl) return;
    // The upper- and lower-case character codes are both accepted, for C and for A alike.
    if (keyCode == 67 || keyCode == 99) {
      if (const controls::ListItem* row = ListView1->SelectedItem()) {
        ui::ClipboardClear();
        ui::ClipboardSetText(GetItemContent(row));
      }
    } else if (keyCode == 65 || keyCode == 97) {
      QString text;
      // Every row is copied, selected or not, one per line with CR LF endings; items count from 1.
      for (int i = 1; i <= ListView1->ItemCount(); ++i) text += GetItemContent(ListView1->Item(i)) + QStringLiteral("\r\n");
      ui::ClipboardClear();
      ui::ClipboardSetText(text);
    }
  });
}

QString frmSearch_CD::GetItemContent(const controls::ListItem* row) {
  QString content;
  vb::trap(search::windowTrap("GetItemContent"), [&] {
    content = row->Text();
    // The item text is followed by the sub-items from 1 on, each after a tab. On an error, the
    // text gathered so far is returned.
    for (int i = 1; i < row->columnCount(); ++i) content += QLatin1Char('\t') + row->SubItems(i);
  });
  return content;
}

void frmSearch_CD::ListView2_ItemClick(controls::ListItem* row) {
  vb::TrapSite named = search::windowTrap("ListView2_ItemClick");
  // This handler's error report opens with its own first line instead of the default one.
  named.firstLine = QStringLiteral("error in ListView2_ItemClick");
  vb::trap(named, [&] {
    // Rows without a key are skipped. Sub-items 4, 2 and 3 hold volume, figure and order, as
    // LoadFigureDiagrams filled them.
    if (row->Key().isEmpty()) return;
    previewDiagram(row->SubItems(4), row->SubItems(2), row->SubItems(3));
  });
}

void frmSearch_CD::ListView2_DblClick() {
  // A double click with no selected row does nothing.
  if (ListView2->SelectedItem()) ShowSelectedDiagrams();
}

void frmSearch_CD::ShowSelectedDiagrams() { ViewDiagramDetailed_CD(); }

void frmSearch_CD::ViewDiagramDetailed_CD() {
  // This procedure's log entry names the window without its suffix.
  vb::trap(vb::TrapSite::member(QStringLiteral("frmSearch"), QStringLiteral("ViewDiagramDetailed_CD")), [&] {
    cmdDiagram->setEnabled(true);
    QList<search::DiagramRowCells> rows;
    for (int i = 1; i <= ListView2->ItemCount(); ++i) {
      const controls::ListItem* row = ListView2->Item(i);
      // Every row of the list is handed over, not just the selected one.
      rows.append({row->SubItems(2), row->SubItems(3), row->SubItems(4)});
    }
    const controls::ListItem* chosen = ListView2->SelectedItem();
    // ListView indices start at 1, so the selected row's index is made zero-based; -1 is passed
    // when no row is selected.
    const search::DiagramHandOff handOff = search::diagramHandOff(rows, chosen ? chosen->Index() - 1 : -1);
    QString figNumList;
    Module_Main_CD::GraphicDetailed(handOff.volume, handOff.figure, handOff.orders, handOff.selected, false,
                                    &figNumList, QString());
  });
}

void frmSearch_CD::previewDiagram(const QString& volume, const QString& figure, const QString& order,
                                  const QString& diagramFile) {
  const auto pen = std::make_unique<diagram::userPen_CD>();
  const QScopedValueRollback<diagram::userPen_CD*> drawing(PreviewPen, pen.get()); // put back before the pen goes
  vb::trap(search::windowTrap("previewDiagram"), [&] {
    QString type;
    // Without a file name, the diagram is opened by volume, figure and order. Otherwise the name
    // is appended to the configured diagram path.
    if (diagramFile.isEmpty())
      pen->openSelectedDiagram(nullptr, nullptr, picDiagramPreview, volume, figure, order, order, 0, type);
    else
      pen->openSelectedDiagram(nullptr, nullptr, picDiagramPreview, volume, figure, order, order, 0, type,
                               Reg_CD::GetDiagramPath() + diagramFile);
  });
}

void frmSearch_CD::setDafaultV(surface::PictureBox& box) {
  vb::trap(search::windowTrap("setDafaultV").shortForm(), [&] {
    // The frames are derived from the box's size in twips, converted from its width and height in
    // pixels.
    diagram::PreviewFrames = diagram::previewFramesOf(box.ScaleX(box.width(), surface::vbPixels, surface::vbTwips),
                                                      box.ScaleY(box.height(), surface::vbPixels, surface::vbTwips));
  });
}
