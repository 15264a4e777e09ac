#pragma once
// The search window: the criteria of a search (chemical system with its
// match mode and excluded components, volume, language, years, author,
// figure number), the list of the figures and information references found,
// the diagrams of the chosen figure with a small drawing of the chosen one,
// and the commands that open a figure's diagrams, copy and print the list.
// A child window of the frame; its menus take the frame's bar while it is
// active. It keeps the smallest size at which its scaled controls stay
// readable and apart.

#include "data/ControlLayout.h"
#include "platform/controls/CommonDialog.h"
#include "platform/db/SqlFragment.h"
#include "shell/ChildWindows.h"
#include "windows/search/SearchCriteria.h"

#include <QIcon>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace controls {
class ComboBox;
class ListItem;
class ListView;
class StatusBar;
struct ColumnHeader;
} // namespace controls
namespace db {
class BusyOnce;
}
namespace diagram {
class userPen_CD;
}
namespace surface {
class PictureBox;
}
namespace search {
struct SearchPlan;
}
namespace vb {
class DeferredWork;
class TrapWatch;
}

class frmSearch_CD : public QWidget, public shell::KeepsMinimumSize {
  Q_OBJECT
public:
  explicit frmSearch_CD(QWidget* parent = nullptr);
  ~frmSearch_CD() override;

  // As wide as designed, where every caption just fits, and as high as lets
  // the status bar, which keeps its height, clear the command buttons.
  QSize minimumOuterSize() const override;

  // --- Form, layout and lookups -------------------------------------------------------
  void Form_Load();
  void MakeColumns();
  // The language, volume and component lists filled from the database, read
  // as one: a database that another program holds is waited for and told
  // once. A list that it left unread is read when it next drops down.
  void LoadLookups();
  void cmbChemCompounds_Click();

  // --- Criteria and the search command ------------------------------------------------
  // The fields as the condition builders read them.
  search::SearchCriteria criteria() const;
  void cmdSearch_Click();
  // Lists the rows of a planned search; the number listed. Given the
  // search's watch, the reference query does not run once it saw a failure.
  int loadResults(const search::SearchPlan& plan, const vb::TrapWatch* failures = nullptr);
  int SearchandLoadCommentary(const db::SqlFragment& conditions);
  int SearchandLoadInfo(const db::SqlFragment& conditions);
  void cmdClearAll_Click();
  void ResetSearchForm();
  void ClearResultLists();
  void cmdDiagram_Click();
  void cmdPtable_Click();
  void cmdDone_Click();

  // --- Result lists -------------------------------------------------------------------
  void ListView1_ColumnClick(const controls::ColumnHeader& column);
  void ListView1_ItemClick(controls::ListItem* row);
  // Key code and shift state (1 Shift, 2 Ctrl, 4 Alt): Ctrl+C copies the
  // chosen row, Ctrl+A every row.
  void ListView1_KeyDown(int keyCode, int shift);
  void ListView2_ItemClick(controls::ListItem* row);
  void ListView2_DblClick();
  QString GetItemContent(const controls::ListItem* row);
  // Enables the PDF button when the commentary has a stored PDF document.
  void UpdatePDFButton(double commentaryId);

  // --- Opening commentary, references and PDF commentary (CommentaryCommands.cpp) -----
  void cmdView_Click();
  void cmdViewPDF_Click();
  void ListView1_DblClick();
  // A reference row opens its information reference, another row its commentary.
  void ListView1_ItemDblClick(controls::ListItem* row);
  void ViewCommentary(controls::ListItem* row);
  void ViewInfoRef(controls::ListItem* row);
  void ViewCommentaryPDF(controls::ListItem* row);
  void LoadFigureDiagrams(controls::ListItem* row);
  void ListInfoItem(controls::ListItem* row);

  // --- Diagram hand-off and preview ---------------------------------------------------
  void ShowSelectedDiagrams();
  void ViewDiagramDetailed_CD();
  void previewDiagram(const QString& volume, const QString& figure, const QString& order,
                      const QString& diagramFile = QString());
  void setDafaultV(surface::PictureBox& box);
  // The preview's diagram object while a preview is drawn, else nullptr.
  diagram::userPen_CD* getQORPenObject() const { return PreviewPen; }

  // --- Menus, list copy and printing --------------------------------------------------
  QString GetSearchList(bool allRows);
  void PrintWholeList(bool allRows);
  bool SetupListPrinter();
  void mnuCopyWholeList_Click();
  void mnuCopySelectedRow_Click();

  // --- Controls -----------------------------------------------------------------------
  QMenuBar* menuBar;
  QMenu* mnuFile;
  QAction* mnuCheckDiagramFiles;
  QAction* mnuExit;
  QMenu* mnuSearchList;
  QMenu* mnuPrintSearchList;
  QAction* mnuPrintWholeList;
  QAction* mnuPrintSelectedRow;
  QMenu* mnuCopyList;
  QAction* mnuCopyWholeList;
  QAction* mnuCopySelectedRow;
  QMenu* mnuWindow;
  QAction* mnuCascade;
  QAction* mnuTileHorizontally;
  QAction* mnuTileVertically;
  QAction* mnuArrangeIcons;
  QMenu* mnuHelp;
  QAction* mnuHelpContents;
  QAction* mnuHelpIndex;
  QAction* mnuHelpSearch;
  QAction* mnuDisclaimer;
  QAction* mnuAbout;
  QMenu* mnuView;
  QAction* mnuViewDiagram;

  QGroupBox* Frame1;
  QRadioButton* optEqual;
  QRadioButton* optContainAllandOnly;
  QRadioButton* optContainAnyandNoelse;
  QRadioButton* optContain;
  QLineEdit* txtChemSystem;
  controls::ComboBox* cmbChemCompounds;
  QPushButton* cmdPtable;
  QLineEdit* txtNotContaining;
  controls::ComboBox* cmbVolumeNo;
  controls::ComboBox* cmbLanguage;
  QLineEdit* txtPubYearFrom;
  QLineEdit* txtPubYearTo;
  QLineEdit* txtAuthorLastName;
  QLineEdit* txtFigNo;
  QCheckBox* chkIncludeInfo;
  QPushButton* cmdClearAll;
  QPushButton* cmdSearch;
  surface::PictureBox* picDiagramPreview;
  controls::ListView* ListView1;
  controls::ListView* ListView2;
  QPushButton* cmdViewPDF;
  QPushButton* cmdView;
  QPushButton* cmdDiagram;
  QPushButton* cmdDone;
  controls::StatusBar* StatusBar1;
  QIcon smlBook; // the image list's row icon
  controls::CommonDialog CommonDialog1;

  // --- State --------------------------------------------------------------------------
  vb::VbArray<Module_Main_CD::ControlPlacement> ControlPositions;
  float DesignWidth = 0;
  float DesignHeight = 0;
  bool IsLoading = false;
  // Left by each search for the row filters: the canonical system searched
  // for (empty when none) and the match mode.
  QString SortedChemSystem;
  int ChemMatchMode = search::MatchContaining;
  // The diagram object of the preview being drawn, which that call owns
  // and puts back as it was however the call ends: a call made inside it
  // (while it waits for the database) draws with an object of its own and
  // leaves the outer call's alone.
  diagram::userPen_CD* PreviewPen = nullptr;

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void buildMenus();
  QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width = 0);
  QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width, int height);
  void Form_Resize();
  void loadLookup(controls::ComboBox& list, long kind, const db::BusyOnce& reading);
  void lookup_DropDown(controls::ComboBox& list, long kind);
  void setIndicator(const QString& text);
  void popUp(QMenu* menu);
  void chooseRowUnder(controls::ListView* list, const QPoint& at,
                      const std::function<void(controls::ListItem*)>& choose);
  void mnuSearchListEnabled(bool enabled);

  // A resize's layout and preview, put off while a command runs.
  vb::DeferredWork* resized_;
  std::set<long> unreadLookups_; // the kinds of the lists the busy database left unread
};

namespace search {
// Registers the search window with the frame window.
void registerSearchWindow();
} // namespace search
