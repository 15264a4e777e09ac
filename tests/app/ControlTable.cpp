/*
 * Holds one row per button and menu item of each window (name, caption, expected availability, the
 * kind of test that covers it, the effect a sweep checks, and a description whose parentheses name
 * the covering suite or test file) and checks the program against it in both directions.
 * expectControlsAsTabled gathers a window's visible push and tool buttons and its menu entries,
 * and requires each to match exactly one of that window's rows and to agree with its Enabled or
 * Disabled. It also reports rows that no control matched. sweepRows feeds ControlSweep the
 * Check::Sweep rows of one window. expectClaimsTouched requires each covered row to have been
 * touched by every test its description names.
 */
#include "ControlTable.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QToolButton>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace apptest {
namespace {

using enum Availability;

// "Path" rows name the test of this folder that uses the control; the
// others name the window's own test file.
const std::vector<Control> kControls = {
    // Start-up windows.
    {"frmSplashNew_CD", "cmdGo", "&Go", Enabled, Check::Path, Effect::None,
     "closes the splash window; the frame window and the search window come up (StartAndSearch)"},
    {"frmSplashNew_CD", "cmdExit", "&Exit", Enabled, Check::WindowTest, Effect::None,
     "ends the program before the frame window (tests/shell/StartUpTest.cpp)"},
    {"frmTip_CD", "cmdOK", "Close", Enabled, Check::Path, Effect::None,
     "closes the disclaimer; its ticked box keeps it away at the next start (StartAndSearch)"},
    {"frmAbout_CD", "cmdOK", "OK", Enabled, Check::Sweep, Effect::None,
     "closes the about window (ControlSweep)"},
    {"frmAbout_CD", "cmdSysInfo", "&System Info...", Enabled, Check::WindowTest, Effect::None,
     "starts the system information program named by the settings, or says it cannot (tests/shell/AboutTest.cpp)"},

    // The help window's tool bar.
    {"HelpWindow", "", "Back", Varies, Check::WindowTest, Effect::None,
     "enabled after a page followed; the page before (tests/shell/HelpTest.cpp)"},
    {"HelpWindow", "", "Forward", Varies, Check::WindowTest, Effect::None,
     "enabled after Back; the page after (tests/shell/HelpTest.cpp)"},
    {"HelpWindow", "", "Home", Varies, Check::WindowTest, Effect::None,
     "enabled when the help file names a default page; that page (tests/shell/HelpTest.cpp)"},

    // The frame window's own menus, on its bar while no child window with menus is active.
    {"frmMain_CD", "mnuFile", "&File", Enabled, Check::Menu, Effect::None,
     "opens the File menu"},
    {"frmMain_CD", "mnuNewSearch", "New &Search", Enabled, Check::Sweep, Effect::NewSearch,
     "brings the one search window forward (ControlSweep)"},
    {"frmMain_CD", "mnuSaveas", "Save&As", Disabled, Check::Nothing, Effect::None,
     "no action in the frame window: disabled"},
    {"frmMain_CD", "mnuPrint", "&Print", Disabled, Check::Nothing, Effect::None,
     "no action in the frame window: disabled"},
    {"frmMain_CD", "mnuExit", "&Exit", Enabled, Check::WindowTest, Effect::None,
     "ends the program at once (tests/shell/StartUpTest.cpp)"},
    {"frmMain_CD", "mnuTools", "&Tools", Enabled, Check::Menu, Effect::None,
     "opens the Tools menu, whose one item is disabled"},
    {"frmMain_CD", "mnuDiagramPath", "&Change Diagram Path", Disabled, Check::Nothing, Effect::None,
     "no action in the frame window: disabled"},
    {"frmMain_CD", "mnuWindow", "&Window", Enabled, Check::Menu, Effect::None,
     "opens the Window menu with the list of open windows"},
    {"frmMain_CD", "mnuCascade", "&Cascade", Enabled, Check::Sweep, Effect::Cascade,
     "cascades the child windows (ControlSweep)"},
    {"frmMain_CD", "mnuTileHorizontally", "Tile &Horizontally", Enabled, Check::Sweep, Effect::TileHorizontally,
     "stacks the child windows in bands as wide as the frame (ControlSweep)"},
    {"frmMain_CD", "mnuTileVertically", "Tile &Vertically", Enabled, Check::Sweep, Effect::TileVertically,
     "sets the child windows side by side (ControlSweep)"},
    {"frmMain_CD", "mnuArrangeIcons", "&Arrange Icons", Enabled, Check::Sweep, Effect::ArrangeIcons,
     "lines up the minimised child windows at the bottom (ControlSweep)"},
    {"frmMain_CD", "mnuHelp", "&Help", Enabled, Check::Menu, Effect::None,
     "opens the Help menu"},
    {"frmMain_CD", "mnuContents", "&Contents...", Enabled, Check::Sweep, Effect::HelpContents,
     "the help window on its contents (ControlSweep)"},
    {"frmMain_CD", "mnuIndex", "&Index...", Enabled, Check::Sweep, Effect::HelpIndex,
     "the help window on its index (ControlSweep)"},
    {"frmMain_CD", "mnuhlpSearch", "&Search...", Enabled, Check::Sweep, Effect::HelpIndex,
     "the help window on its index, as Index (ControlSweep)"},
    {"frmMain_CD", "mnuDisclaimer", "Disclaimer", Enabled, Check::Sweep, Effect::Disclaimer,
     "shows the disclaimer window (ControlSweep)"},
    {"frmMain_CD", "mnuAbout", "&About", Enabled, Check::Sweep, Effect::About,
     "shows the about window (ControlSweep)"},

    // The search window.
    {"frmSearch_CD", "cmdPtable", "Periodic Table", Enabled, Check::Path, Effect::None,
     "the element picker; its system goes into the system box (ControlSweep)"},
    {"frmSearch_CD", "cmdClearAll", "Clear All", Enabled, Check::Path, Effect::None,
     "clears the criteria and the results (StartAndSearch)"},
    {"frmSearch_CD", "cmdSearch", "&Search", Enabled, Check::Path, Effect::None,
     "searches and lists the figures found with their count (StartAndSearch)"},
    {"frmSearch_CD", "cmdViewPDF", "View PDF", Varies, Check::Path, Effect::None,
     "enabled where the chosen figure has a stored PDF document; hands it to the desktop's viewer (CommentaryPath)"},
    {"frmSearch_CD", "cmdView", "View Commentary", Varies, Check::Path, Effect::None,
     "enabled with a chosen row; opens its commentary window (CommentaryPath)"},
    {"frmSearch_CD", "cmdDiagram", "Diagram", Varies, Check::Path, Effect::None,
     "enabled with a chosen row; opens its diagram window (DiagramPath)"},
    {"frmSearch_CD", "cmdDone", "Done", Enabled, Check::Path, Effect::None,
     "closes the search window (CommentaryPath)"},
    {"frmSearch_CD", "mnuFile", "&File", Enabled, Check::Menu, Effect::None,
     "opens the File menu"},
    {"frmSearch_CD", "mnuCheckDiagramFiles", "Check Diagram &Files...", Enabled, Check::Path, Effect::None,
     "opens the diagram file check window (CommentaryPath)"},
    {"frmSearch_CD", "mnuExit", "Exit", Enabled, Check::Path, Effect::None,
     "ends the program at once (CommentaryPathDeathTest)"},
    {"frmSearch_CD", "mnuSearchList", "Search List", Varies, Check::Menu, Effect::None,
     "enabled while a search lists rows; also the result list's pop-up"},
    {"frmSearch_CD", "mnuPrintSearchList", "&Print Search List", Varies, Check::Menu, Effect::None,
     "with Search List: opens its two items"},
    {"frmSearch_CD", "mnuPrintWholeList", "Print &Whole List", Enabled, Check::WindowTest, Effect::None,
     "prints every row (tests/windows/search/SearchWindowTest.cpp)"},
    {"frmSearch_CD", "mnuPrintSelectedRow", "Print Selected Row", Enabled, Check::WindowTest, Effect::None,
     "prints the chosen row (tests/windows/search/SearchWindowTest.cpp)"},
    {"frmSearch_CD", "mnuCopyList", "&Copy Search List to Clipboard", Varies, Check::Menu, Effect::None,
     "with Search List: opens its two items"},
    {"frmSearch_CD", "mnuCopyWholeList", "Copy Whole List", Enabled, Check::WindowTest, Effect::None,
     "every row as text on the clipboard (tests/windows/search/SearchWindowTest.cpp)"},
    {"frmSearch_CD", "mnuCopySelectedRow", "Copy Selected Row", Enabled, Check::WindowTest, Effect::None,
     "the chosen row as text on the clipboard (tests/windows/search/SearchWindowTest.cpp)"},
    {"frmSearch_CD", "mnuWindow", "&Window", Enabled, Check::Menu, Effect::None,
     "opens the Window menu with the list of open windows"},
    {"frmSearch_CD", "mnuCascade", "&Cascade", Enabled, Check::Sweep, Effect::Cascade,
     "cascades the frame's child windows (ControlSweep)"},
    {"frmSearch_CD", "mnuTileHorizontally", "Tile Horizontally", Enabled, Check::Sweep, Effect::TileHorizontally,
     "tiles them in horizontal bands (ControlSweep)"},
    {"frmSearch_CD", "mnuTileVertically", "Tile Vertically", Enabled, Check::Sweep, Effect::TileVertically,
     "tiles them side by side (ControlSweep)"},
    {"frmSearch_CD", "mnuArrangeIcons", "Arrange Icons", Enabled, Check::Sweep, Effect::ArrangeIcons,
     "lines up the minimised ones (ControlSweep)"},
    {"frmSearch_CD", "mnuHelp", "&Help", Enabled, Check::Menu, Effect::None,
     "opens the Help menu"},
    {"frmSearch_CD", "mnuHelpContents", "&Contents", Enabled, Check::Sweep, Effect::HelpContents,
     "the help window on its contents (ControlSweep)"},
    {"frmSearch_CD", "mnuHelpIndex", "&Index", Enabled, Check::Sweep, Effect::HelpIndex,
     "the help window on its index (ControlSweep)"},
    {"frmSearch_CD", "mnuHelpSearch", "&Search", Enabled, Check::Sweep, Effect::HelpIndex,
     "the help window on its index (ControlSweep)"},
    {"frmSearch_CD", "mnuDisclaimer", "&Disclaimer", Enabled, Check::Sweep, Effect::Disclaimer,
     "shows the disclaimer window (ControlSweep)"},
    {"frmSearch_CD", "mnuAbout", "&About", Enabled, Check::Sweep, Effect::About,
     "shows the about window (ControlSweep)"},
    {"frmSearch_CD", "mnuView", "View", Varies, Check::Menu, Effect::None,
     "never on the bar; the pop-up of the diagram list and the preview while the list has a row"},
    {"frmSearch_CD", "mnuViewDiagram", "View Diagram", Enabled, Check::WindowTest, Effect::None,
     "opens the diagram window of the chosen diagram (tests/windows/search/SearchWindowTest.cpp)"},

    // The element picker of the search window.
    {"frmPeriodicTable_CD", "elementCom_*", "", Enabled, Check::Path, Effect::None,
     "adds the element to the system (ControlSweep)"},
    {"frmPeriodicTable_CD", "cmdCancel", "&Clear", Enabled, Check::WindowTest, Effect::None,
     "empties the system; the picker stays open (tests/windows/search/ElementPickerTest.cpp)"},
    {"frmPeriodicTable_CD", "cmdDone", "&Done", Enabled, Check::Path, Effect::None,
     "hands the system to the search window and closes (ControlSweep)"},

    // The diagram window: its toolbar (tool tips), menus and the canvas's pop-up menu.
    {"MainQORGUIFrm_CD", "MAG-UP", "Zoom In", Enabled, Check::Path, Effect::None,
     "a box dragged on the canvas zooms in (DiagramPath)"},
    {"MainQORGUIFrm_CD", "UNMAG-UP", "Zoom Out", Enabled, Check::Path, Effect::None,
     "one zoom level back (DiagramPath)"},
    {"MainQORGUIFrm_CD", "CF-UP", "Curve Follow", Enabled, Check::Path, Effect::None,
     "a click finds the curve; the read-out shows its value (DiagramPath)"},
    {"MainQORGUIFrm_CD", "LR-UP", "Lever Rule", Enabled, Check::Path, Effect::None,
     "a click across a two-phase field gives the phases' shares (DiagramPath)"},
    {"MainQORGUIFrm_CD", "OVER-DS", "OverLay", Enabled, Check::Path, Effect::None,
     "the overlay picker; the chosen diagram drawn over in red, or taken off (DiagramPath)"},
    {"MainQORGUIFrm_CD", "REV-UP", "Mirror", Enabled, Check::Path, Effect::None,
     "the diagram mirrored left to right, or back (DiagramPath)"},
    {"MainQORGUIFrm_CD", "VIVI4", "Rotation", Enabled, Check::Path, Effect::None,
     "the rotation dialog of a ternary diagram (DiagramPath); other diagrams say the tool does not apply (tests/windows/diagram/DiagramToolsTest.cpp)"},
    {"MainQORGUIFrm_CD", "MW-UP", "Mol% to Wt%", Enabled, Check::Path, Effect::None,
     "back to wt% with the weights in use, or through the calculator (DiagramPath)"},
    {"MainQORGUIFrm_CD", "MW-UP", "Wt% to Mol% ", Enabled, Check::Path, Effect::None,
     "the calculator, then the diagram in mol% (DiagramPath)"},
    {"MainQORGUIFrm_CD", "mnuFile", "&File", Enabled, Check::Menu, Effect::None,
     "opens the File menu"},
    {"MainQORGUIFrm_CD", "mnuFile_Search", "N&ew Search", Enabled, Check::Sweep, Effect::NewSearch,
     "brings the search window forward (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuFileMag_1", "Save as &WMF ", Enabled, Check::Path, Effect::None,
     "the diagram as a Windows metafile (DiagramPath)"},
    {"MainQORGUIFrm_CD", "mnuFileMag_2", "Save as &Bitmap", Enabled, Check::Path, Effect::None,
     "the canvas as a bitmap (DiagramPath)"},
    {"MainQORGUIFrm_CD", "mnuFileMag_3", "&Print Diagram", Enabled, Check::Path, Effect::None,
     "the diagram printed (DiagramPath)"},
    {"MainQORGUIFrm_CD", "mnuFileMag_5", "Exit", Enabled, Check::Path, Effect::None,
     "closes the diagram window (CommentaryPath)"},
    {"MainQORGUIFrm_CD", "mnuEdit", "Edit", Enabled, Check::Menu, Effect::None,
     "opens the Edit menu"},
    {"MainQORGUIFrm_CD", "mnuCopyImage", "Copy Screen to ClipBoard", Enabled, Check::Path, Effect::None,
     "the canvas's picture on the clipboard (DiagramPath)"},
    {"MainQORGUIFrm_CD", "mnuPrintScreen", "Print Screen", Enabled, Check::WindowTest, Effect::None,
     "the canvas's picture printed (tests/windows/diagram/DiagramMenusTest.cpp)"},
    {"MainQORGUIFrm_CD", "mnuWindow", "&Window", Enabled, Check::Menu, Effect::None,
     "opens the Window menu with the list of open windows"},
    {"MainQORGUIFrm_CD", "mnuCascade", "Cascade", Enabled, Check::Sweep, Effect::Cascade,
     "cascades the frame's child windows (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuTileHorizontally", "Tile &Horizontally", Enabled, Check::Sweep, Effect::TileHorizontally,
     "tiles them in horizontal bands (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuTileVertically", "Tile &Vertically", Enabled, Check::Sweep, Effect::TileVertically,
     "tiles them side by side (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuArrange", "Arrange Icons", Enabled, Check::Sweep, Effect::ArrangeIcons,
     "lines up the minimised ones (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuHelp", "&Help", Enabled, Check::Menu, Effect::None,
     "opens the Help menu"},
    {"MainQORGUIFrm_CD", "mnuHelpMag_1", "&Contents", Enabled, Check::Sweep, Effect::HelpContents,
     "the help window on its contents (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuHelpMag_2", "&Index", Enabled, Check::Sweep, Effect::HelpIndex,
     "the help window on its index (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuHelpMag_3", "&Search", Enabled, Check::Sweep, Effect::HelpIndex,
     "the help window on its index (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuDisclaimer", "Disclaimer", Enabled, Check::Sweep, Effect::Disclaimer,
     "shows the disclaimer window (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuAbout", "&About CDROM", Enabled, Check::Sweep, Effect::About,
     "shows the about window (ControlSweep)"},
    {"MainQORGUIFrm_CD", "mnuClipBoard", "Popup", Enabled, Check::Menu, Effect::None,
     "never on the bar; the canvas's pop-up at a right click (tests/windows/diagram/DiagramMenusTest.cpp)"},
    {"MainQORGUIFrm_CD", "mnuCopyImage1", "Copy Screen to ClipBoard", Enabled, Check::WindowTest, Effect::None,
     "as Edit's item (tests/windows/diagram/DiagramMenusTest.cpp)"},
    {"MainQORGUIFrm_CD", "mnuPrintScreen1", "Print Screen", Enabled, Check::WindowTest, Effect::None,
     "as Edit's item (tests/windows/diagram/DiagramMenusTest.cpp)"},

    // The diagram window's dialogs.
    {"frmOverly_CD", "", "OK", Enabled, Check::Path, Effect::None,
     "overlays the chosen diagram, or asks for one (DiagramPath)"},
    {"frmOverly_CD", "", "Cancel", Enabled, Check::WindowTest, Effect::None,
     "closes the picker; nothing is overlaid (tests/windows/diagram/DiagramToolsTest.cpp)"},
    {"RotateTT_CD", "", "OK", Varies, Check::Path, Effect::None,
     "enabled once an order is chosen; draws the triangle in that order (DiagramPath)"},
    {"RotateTT_CD", "", "&Cancel", Enabled, Check::Path, Effect::None,
     "closes the dialog; the triangle stays as it was (DiagramPath)"},
    {"periodicTableFrm_CD", "elementCom*", "", Enabled, Check::Path, Effect::None,
     "the element into the formula being entered (DiagramPath)"},
    {"periodicTableFrm_CD", "numberCom*", "", Enabled, Check::Path, Effect::None,
     "a digit, point or slash into the formula (DiagramPath)"},
    {"periodicTableFrm_CD", "", "Calculate", Enabled, Check::Path, Effect::None,
     "the formula weight into the end member's box (DiagramPath)"},
    {"periodicTableFrm_CD", "", "Clear", Enabled, Check::Path, Effect::None,
     "empties the formula being entered (DiagramPath)"},
    {"periodicTableFrm_CD", "", "Convert", Enabled, Check::Path, Effect::None,
     "converts the diagram with the weights (DiagramPath)"},
    {"periodicTableFrm_CD", "", "Close", Enabled, Check::WindowTest, Effect::None,
     "closes the calculator; nothing converted (tests/windows/diagram/DiagramToolsTest.cpp)"},

    // The diagram file check window.
    {"frmChkTORVEs_CD", "cmdPull", "Browse..", Enabled, Check::WindowTest, Effect::None,
     "the folder of a file chosen becomes the root (tests/windows/diagram/TorveCheckTest.cpp)"},
    {"frmChkTORVEs_CD", "cmdLoad", "Load", Enabled, Check::Path, Effect::None,
     "lists the volume folders (CommentaryPath)"},
    {"frmChkTORVEs_CD", "cmdOK", "Ok", Enabled, Check::Path, Effect::None,
     "opens the chosen file in a diagram window (CommentaryPath)"},
    {"frmChkTORVEs_CD", "cmdCancel", "Cancel", Enabled, Check::Path, Effect::None,
     "closes the window (CommentaryPath)"},

    // The commentary window: menus and the text control's formatting bar.
    {"frmCommentary_CD", "mnuFile", "&File", Enabled, Check::Menu, Effect::None,
     "opens the File menu"},
    {"frmCommentary_CD", "mnuFile_NewSearch", "&New Search", Enabled, Check::Sweep, Effect::NewSearch,
     "brings the search window forward (ControlSweep)"},
    {"frmCommentary_CD", "mnuFile_SaveAs", "&Save As...", Enabled, Check::Path, Effect::None,
     "saves the text as rich text, PDF and the other formats (CommentaryPath)"},
    {"frmCommentary_CD", "mnuFile_Export", "&Export...", Disabled, Check::WindowTest, Effect::None,
     "unavailable: it has nothing to write, Save As writes every format (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuFile_PrintPreview", "Print Previe&w", Enabled, Check::Path, Effect::None,
     "the print preview (CommentaryPath)"},
    {"frmCommentary_CD", "mnuFile_Print", "&Print...", Enabled, Check::WindowTest, Effect::None,
     "prints a page range with copies (tests/windows/search/CommentarySavingTest.cpp)"},
    {"frmCommentary_CD", "mnuFile_Exit", "E&xit", Enabled, Check::Path, Effect::None,
     "closes the commentary window (CommentaryPathDeathTest)"},
    {"frmCommentary_CD", "mnuEdit", "E&dit", Enabled, Check::Menu, Effect::None,
     "opens the Edit menu"},
    {"frmCommentary_CD", "mnuEdit_Find", "&Find...", Enabled, Check::Path, Effect::None,
     "the find dialog (CommentaryPath)"},
    {"frmCommentary_CD", "mnuEdit_SelectAll", "Select &All", Enabled, Check::WindowTest, Effect::None,
     "selects the whole text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuEdit_Copy", "&Copy Selected Block", Enabled, Check::Path, Effect::None,
     "the selection on the clipboard (CommentaryPath)"},
    {"frmCommentary_CD", "mnuView", "&View", Enabled, Check::Menu, Effect::None,
     "opens the View menu"},
    {"frmCommentary_CD", "mnuView_Layout", "Nor&mal", Enabled, Check::WindowTest, Effect::None,
     "the text without pages (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_Layout", "Page &Layout", Enabled, Check::WindowTest, Effect::None,
     "the text on pages (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_Layout", "Cen&tered Page Layout", Enabled, Check::WindowTest, Effect::None,
     "the pages centred (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_Zoom", "&Zoom", Enabled, Check::Menu, Effect::None,
     "opens the zoom factors"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "20%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "50%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "75%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "100%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "150%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "200%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "250%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "300%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuView_ZoomItem", "400%", Enabled, Check::WindowTest, Effect::None,
     "zooms the text (tests/windows/search/CommentaryWindowTest.cpp)"},
    {"frmCommentary_CD", "mnuWindow", "&Window", Enabled, Check::Menu, Effect::None,
     "opens the Window menu with the list of open windows"},
    {"frmCommentary_CD", "mnuWindow_Cascade", "&Cascade", Enabled, Check::Sweep, Effect::Cascade,
     "cascades the frame's child windows (ControlSweep)"},
    {"frmCommentary_CD", "mnuWindow_TileHorizontal", "Tile &Horizontal", Enabled, Check::Sweep, Effect::TileHorizontally,
     "tiles them in horizontal bands (ControlSweep)"},
    {"frmCommentary_CD", "mnuWindow_TileVertical", "Tile &Vertical", Enabled, Check::Sweep, Effect::TileVertically,
     "tiles them side by side (ControlSweep)"},
    {"frmCommentary_CD", "mnuWindow_ArrangeIcons", "&Arrange Icons", Enabled, Check::Sweep, Effect::ArrangeIcons,
     "lines up the minimised ones (ControlSweep)"},
    {"frmCommentary_CD", "mnuHelp", "&Help", Enabled, Check::Menu, Effect::None,
     "opens the Help menu"},
    {"frmCommentary_CD", "mnuContents", "&Contents", Enabled, Check::Sweep, Effect::HelpContents,
     "the help window on its contents (ControlSweep)"},
    {"frmCommentary_CD", "mnuIndex", "&Index", Enabled, Check::Sweep, Effect::HelpIndex,
     "the help window on its index (ControlSweep)"},
    {"frmCommentary_CD", "mnuSearch", "&Search", Enabled, Check::Sweep, Effect::HelpIndex,
     "the help window on its index (ControlSweep)"},
    {"frmCommentary_CD", "mnuDisclaimer", "Disclaimer", Enabled, Check::Sweep, Effect::Disclaimer,
     "shows the disclaimer window (ControlSweep)"},
    {"frmCommentary_CD", "mnuAbout", "&About", Enabled, Check::Sweep, Effect::About,
     "shows the about window (ControlSweep)"},
    {"frmCommentary_CD", "", "B", Enabled, Check::WindowTest, Effect::None,
     "bold (tests/platform/richtext/TXTextControlTest.cpp)"},
    {"frmCommentary_CD", "", "I", Enabled, Check::WindowTest, Effect::None,
     "italic (tests/platform/richtext/TXTextControlTest.cpp)"},
    {"frmCommentary_CD", "", "U", Enabled, Check::WindowTest, Effect::None,
     "underline (tests/platform/richtext/TXTextControlTest.cpp)"},
    {"frmCommentary_CD", "", "Left", Enabled, Check::WindowTest, Effect::None,
     "aligns the paragraph left (tests/platform/richtext/TXTextControlTest.cpp)"},
    {"frmCommentary_CD", "", "Center", Enabled, Check::WindowTest, Effect::None,
     "centres the paragraph (tests/platform/richtext/TXTextControlTest.cpp)"},
    {"frmCommentary_CD", "", "Right", Enabled, Check::WindowTest, Effect::None,
     "aligns the paragraph right (tests/platform/richtext/TXTextControlTest.cpp)"},
    {"frmCommentary_CD", "", "Justify", Enabled, Check::WindowTest, Effect::None,
     "justifies the paragraph (tests/platform/richtext/TXTextControlTest.cpp)"},

    // The text control's find dialog.
    {"FindDialog", "", "&Find Next", Enabled, Check::Path, Effect::None,
     "selects the next occurrence, or says there is none (CommentaryPath)"},
    {"FindDialog", "", "Close", Enabled, Check::Path, Effect::None, "closes the dialog (CommentaryPath)"},

    // The commentary's print preview.
    {"frmPrintPreview_CD", "btnPrint", "&Print", Enabled, Check::WindowTest, Effect::None,
     "the printer dialog, then the pages printed (tests/windows/search/PrintPreviewTest.cpp)"},
    {"frmPrintPreview_CD", "btnNext", "&Next", Varies, Check::WindowTest, Effect::None,
     "enabled before the last page; the next page (tests/windows/search/PrintPreviewTest.cpp)"},
    {"frmPrintPreview_CD", "btnPrevious", "&Previous", Varies, Check::WindowTest, Effect::None,
     "enabled after the first page; the page before (tests/windows/search/PrintPreviewTest.cpp)"},
    {"frmPrintPreview_CD", "btnPages", "&Two Pages", Varies, Check::WindowTest, Effect::None,
     "enabled with two pages or more; one or two pages at once (tests/windows/search/PrintPreviewTest.cpp)"},
    {"frmPrintPreview_CD", "btnZoomIn", "Zoom &In", Varies, Check::Path, Effect::None,
     "enabled below the largest zoom; a larger page (CommentaryPath)"},
    {"frmPrintPreview_CD", "btnZoomOut", "Zoom &Out", Varies, Check::WindowTest, Effect::None,
     "enabled above the fitted page; a smaller page (tests/windows/search/PrintPreviewTest.cpp)"},
    {"frmPrintPreview_CD", "btnClose", "&Close", Enabled, Check::Path, Effect::None,
     "closes the preview (CommentaryPath)"},
};

// A button or a menu item as the user meets it.
struct LiveControl {
  // name is the widget's or action's objectName, empty where none was set. caption is the button's
  // text, or its tool tip when the text is empty, or else the menu title or action text with its
  // '&' marks kept, so it compares directly with the table's captions.
  QString name, caption;
  // The state Qt reports at the moment of collection. For a menu it is the state of the menu's own
  // action, so a disabled submenu title reads false here.
  bool enabled;
};

// The buttons the user can see: push and tool buttons of the window, not
// those of the child windows inside it, nor the scroll arrows Qt adds to
// tab bars and menu bars.
void addButtons(QWidget& window, QList<LiveControl>& found) {
  // findChildren searches the whole subtree. That reaches buttons nested at any depth, including
  // those of MDI child windows, which the steps below drop.
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // Only push and tool buttons are kept. Check boxes and radio buttons are QAbstractButtons too,
    // but they are not tabled controls.
    if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)) continue;
    // isVisibleTo asks about visibility relative to the window, so the check works even while the
    // window itself is not yet shown. The QTabBar parent test drops the scroll arrows a tab bar
    // adds as tool buttons.
    if (!button->isVisibleTo(&window) || qobject_cast<QTabBar*>(button->parentWidget())) continue;
    // Widgets Qt adds on its own carry a "qt_" prefix in their objectName. They would otherwise
    // surface as controls with no tabled row.
    if (button->objectName().startsWith(QLatin1String("qt_"))) continue;
    // Walks the ancestors from the button up to the window. Meeting a QMdiArea on the way means
    // the button belongs to a child window inside it. For example, the search window's buttons sit
    // under the frame's mdiArea and must not count against frmMain_CD's rows.
    bool inChild = false;
    for (QWidget* w = button->parentWidget(); w && w != &window; w = w->parentWidget()) inChild |= bool(qobject_cast<QMdiArea*>(w));
    if (inChild) continue;
    // Icon-only toolbar buttons have empty text, so their tool tip becomes the caption. The
    // diagram window's toolbar rows, such as "Zoom In" or "Wt% to Mol% " with its trailing space,
    // are matched by that exact tool-tip string.
    found << LiveControl{button->objectName(), button->text().isEmpty() ? button->toolTip() : button->text(),
                         button->isEnabled()};
  }
}

// The list of open windows that a Window menu builds as it opens: "&1 " and a title.
bool inWindowList(const QAction* action) {
  // Built once and reused. It matches a caption starting with '&', one or more digits and a space,
  // so both "&1 title" and "&12 title" are caught.
  static const QRegularExpression listed(QStringLiteral("^&\\d+ "));
  // The empty objectName is required as well, so a named item whose caption merely starts like a
  // list entry still counts as a tabled control. Window-list entries change with the open windows
  // and are never in the table.
  return action->objectName().isEmpty() && listed.match(action->text()).hasMatch();
}

// Records the menu's own title entry, then each of its items, descending into submenus so that
// nested items appear as flat entries.
void addMenu(QMenu* menu, QList<LiveControl>& found, QSet<QMenu*>& seen) {
  // seen is shared across the whole window. A menu reached twice, for example as a direct child
  // and again through a submenu action, is listed and walked only once, and menus that lead back
  // to one another cannot recurse forever.
  if (seen.contains(menu)) return;
  seen.insert(menu);
  // The overflow menu Qt gives a menu bar too narrow for its titles holds
  // the bar's own menus again.
  if (menu->objectName().isEmpty() && menu->title().isEmpty()) return;
  // The menu itself becomes a control, so titles such as "&File" meet their Check::Menu rows. Its
  // enabled state is that of menuAction(), the entry the user clicks to open it.
  found << LiveControl{menu->objectName(), menu->title(), menu->menuAction()->isEnabled()};
  for (QAction* action : menu->actions()) {
    // Separators have no caption worth tabling. Window-list entries are left out for the reason
    // given at inWindowList.
    if (action->isSeparator() || inWindowList(action)) continue;
    // A submenu is recorded through its own title entry by the recursive call, not as a plain
    // action as well. Otherwise it would appear twice.
    if (QMenu* submenu = action->menu()) addMenu(submenu, found, seen);
    else found << LiveControl{action->objectName(), action->text(), action->isEnabled()};
  }
}

// The window's menus: those on its own bar and its pop-up menus.
void addMenus(QWidget& window, QList<LiveControl>& found) {
  // One seen set covers both the pop-up menus and the bar menus, so a menu found in both lists is
  // reported once.
  QSet<QMenu*> seen;
  // Direct child menus of the window are its pop-up menus, such as the diagram canvas's "Popup".
  // Limiting the search to direct children keeps out submenus, which are reached by recursion
  // instead, and the menus of child windows.
  QList<QMenu*> menus = window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
  // Only menu bars that are direct children of the window are walked. A child window's bar, deeper
  // in the tree, is not attributed to this window.
  for (QMenuBar* bar : window.findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
    menus << bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
  for (QMenu* menu : menus) addMenu(menu, found, seen);
}

// Decides whether a control's objectName fits a row's name, either exactly or through a trailing
// '*' wildcard.
bool nameMatches(const Control& row, const QString& name) {
  const QString listed = QString::fromLatin1(row.name);
  // Without a wildcard the comparison is exact. An empty row name therefore matches only controls
  // whose objectName is empty, such as the help window's "Back".
  if (!listed.endsWith(QLatin1Char('*'))) return name == listed;
  // With a wildcard the rest after the prefix must parse as an integer. For "elementCom*" and
  // "elementCom82", mid gives "82" and toInt succeeds. For "elementCom" alone, mid gives "" and
  // toInt fails, so there is no match. A name shorter than the prefix also yields an empty rest
  // and fails.
  const QString prefix = listed.chopped(1);
  bool number = false;
  name.mid(prefix.size()).toInt(&number);
  return name.startsWith(prefix) && number;
}

// Builds the name and quoted caption used in every failure message.
QString describe(const LiveControl& c) { return c.name + QStringLiteral(" \"") + c.caption + QLatin1Char('"'); }

// The suites ("(DiagramPath)") and test files ("(tests/shell/HelpTest.cpp)")
// a row names.
QStringList testsNamedBy(const Control& row) {
  // Captures either a capitalised word of letters only, such as "(DiagramPath)" or
  // "(CommentaryPathDeathTest)", or a path beginning "tests/" and ending ".cpp" with no spaces or
  // parentheses. A description like the VIVI4 row's yields two names, "DiagramPath" and the
  // DiagramToolsTest.cpp path.
  static const QRegularExpression named(QStringLiteral("\\(([A-Z][A-Za-z]+|tests/[^() ]+\\.cpp)\\)"));
  QStringList names;
  // Every match is kept, in the order it appears in the description. A row that names the same
  // test twice contributes that name twice.
  for (const QRegularExpressionMatch& m : named.globalMatch(QString::fromUtf8(row.does))) names << m.captured(1);
  return names;
}

// The table's window a touched control lies in: the nearest one around it.
QString windowOf(const testsupport::Touch& touch) {
  // The set of window class names that appear in the table, built once on first use.
  static const QSet<QString> windows = [] {
    QSet<QString> names;
    for (const Control& row : kControls) names.insert(QString::fromLatin1(row.window));
    return names;
  }();
  // Returns the first entry of touch.within that names a table window. It is empty when no entry
  // does, which marks a control that was exercised outside any tabled window.
  for (const QString& widget : touch.within)
    if (windows.contains(widget)) return widget;
  return {};
}

} // namespace

// Returns pointers into kControls, in table order. The table is a namespace-scope constant, so the
// pointers stay valid for the whole run. For "frmMain_CD" this yields its ten Sweep rows, from
// mnuNewSearch to mnuAbout.
std::vector<const Control*> sweepRows(const char* windowClass) {
  std::vector<const Control*> rows;
  for (const Control& row : kControls)
    if (row.check == Check::Sweep && qstrcmp(row.window, windowClass) == 0) rows.push_back(&row);
  return rows;
}

// Every failure below carries windowClass through SCOPED_TRACE. The check reads the window as it
// stands at the call, so expected availability must match that moment.
void expectControlsAsTabled(QWidget& window, const char* windowClass) {
  SCOPED_TRACE(windowClass);
  QList<LiveControl> live;
  // Buttons are gathered before menus. The order only affects the order of failure messages.
  addButtons(window, live);
  addMenus(window, live);

  // Only rows tabled under this exact class name take part. A window checked under a class name
  // with no rows reports each of its controls as not in the table.
  std::vector<const Control*> rows;
  for (const Control& row : kControls)
    if (qstrcmp(row.window, windowClass) == 0) rows.push_back(&row);
  // Counts how many live controls matched each row. Only whether the count is non-zero is used, to
  // find rows no control met.
  QHash<const Control*, int> matches;
  // An empty row caption accepts any caption. That lets "elementCom_*" cover every numbered
  // element button, while the three frmCommentary_CD rows named mnuView_Layout are told apart only
  // by their captions.
  for (const LiveControl& control : live) {
    std::vector<const Control*> listed;
    for (const Control* row : rows)
      if (nameMatches(*row, control.name) && (!*row->caption || control.caption == QString::fromUtf8(row->caption)))
        listed.push_back(row);
    // No candidate means the control is untabled. Two or more means the table is ambiguous for it.
    // In both cases the control credits no row and its availability is not checked.
    if (listed.size() != 1) {
      ADD_FAILURE() << (listed.empty() ? "not in the table: " : "listed more than once: ")
                    << describe(control).toStdString();
      continue;
    }
    const Control& row = *listed.front();
    ++matches[&row];
    // Varies rows are checked neither way, because their state depends on what the window holds at
    // the time.
    if (row.availability == Enabled) {
      EXPECT_TRUE(control.enabled) << "listed as usable: " << describe(control).toStdString();
    }
    if (row.availability == Disabled) {
      EXPECT_FALSE(control.enabled) << "listed as disabled: " << describe(control).toStdString();
    }
  }
  // A row no live control met is reported, whether the control was renamed, recaptioned, hidden or
  // dropped from the window. Wildcard rows pass as soon as any one numbered control matched.
  for (const Control* row : rows)
    EXPECT_TRUE(matches.value(row)) << "listed but not in the window: " << row->name << " \"" << row->caption << '"';
}

// Runs across the whole table, not one window. touches must hold every click and choice recorded
// by all the suites and test files that the rows name.
void expectClaimsTouched(const QList<testsupport::Touch>& touches) {
  for (const Control& row : kControls) {
    // A disabled control cannot be used; the window's check asserts it is disabled.
    if (row.availability == Disabled) continue;
    // Menu rows are only opened, and Nothing rows are not acted upon, so neither kind claims a
    // test that must touch it.
    if (row.check != Check::Path && row.check != Check::Sweep && row.check != Check::WindowTest) continue;
    // A label in the same shape as describe, prefixed by the window, used in each message for this
    // row.
    const std::string control = std::string(row.window) + ' ' + row.name + " \"" + row.caption + '"';
    const QStringList names = testsNamedBy(row);
    // A covered row must name at least one suite or test file in parentheses. Otherwise nothing
    // could vouch that it was ever used.
    EXPECT_FALSE(names.isEmpty()) << control << " names no test";
    for (const QString& test : names) {
      // A name beginning "tests/" is compared against the touch's test file. Any other name is
      // compared against its gtest suite, so "(tests/shell/HelpTest.cpp)" and "(DiagramPath)" are
      // looked up in different fields.
      const bool file = test.startsWith(QLatin1String("tests/"));
      const bool touched = std::any_of(touches.begin(), touches.end(), [&](const testsupport::Touch& t) {
        // A control tested on its own lies in none of the table's windows.
        const QString window = windowOf(t);
        // A touch counts only if it comes from the named test, lies in the row's window or in
        // none, and matches the row by name. It must also match by caption unless the row's
        // caption is empty, the same rule expectControlsAsTabled uses.
        return (file ? t.testFile : t.suite) == test && (window.isEmpty() || window == QLatin1String(row.window)) &&
               nameMatches(row, t.name) && (!*row.caption || t.caption == QString::fromUtf8(row.caption));
      });
      // One failure is raised for each named test that never touched the control, so a row naming
      // two tests can fail twice.
      EXPECT_TRUE(touched) << control << " is never clicked or chosen by " << test.toStdString();
    }
  }
}

} // namespace apptest
