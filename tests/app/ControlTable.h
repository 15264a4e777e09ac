#pragma once
// Every button and menu item of every window of the program, with what it
// does or when it is disabled. The user's path checks each window against
// the table while the window shows: a control of the window that the table
// does not list, a listed control that the window lacks, and a control
// listed as disabled that is enabled (or the other way round) fail the
// test. What each control does is asserted by the path, by the sweep of
// the menus that every window shares (help, about, disclaimer, arranging
// the windows, a new search) or by the windows' own tests, which the table
// names; once every test has run, ControlClaims checks that each test a row
// names did click or choose the row's control. The Window menus' list of
// open windows is built as the menu opens and is not listed; choosing from
// it is checked for every window's Window menu by FrameArrangementPath.

#include "support/TouchedControls.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace apptest {

enum class Availability {
  Enabled,  // always usable
  Disabled, // never usable: the command is not this window's
  Varies,   // usable when the condition in `does` holds
};

// How the tests see that a control does what it should.
enum class Check {
  Path,        // the user's path in this folder uses it and asserts its result
  WindowTest,  // the window's own tests assert it (`does` names them)
  Sweep,       // the sweep of this folder chooses it and checks the result below
  Menu,        // a menu: it opens its items
  Nothing,     // disabled: it stands in the window without an action there
};
// What the sweep checks after choosing a control of Check::Sweep.
enum class Effect {
  None,
  HelpContents, // the help window shows the contents
  HelpIndex,    // the help window shows the index
  About,        // the about window shows
  Disclaimer,   // the disclaimer window shows
  Cascade,      // the child windows are cascaded
  TileHorizontally,
  TileVertically,
  ArrangeIcons, // the minimised child windows are lined up at the bottom
  NewSearch,    // the search window comes forward
};

struct Control {
  const char* window;  // the window's class
  const char* name;    // the control's name; ending in '*', a control array
  const char* caption; // as shown: the text, or the tool tip of a picture button; empty for an array
  Availability availability;
  Check check;
  Effect effect;
  const char* does;    // what it does, and where that is asserted
};

// The rows of a window that the sweep checks.
std::vector<const Control*> sweepRows(const char* windowClass);

// Checks the window's buttons and menu items against the table's rows of
// `windowClass`.
void expectControlsAsTabled(QWidget& window, const char* windowClass);

// Checks the table's rows of Path, Sweep and WindowTest against what the
// tests touched: each suite and each test file that a row names in
// parentheses ("(DiagramPath)", "(tests/shell/HelpTest.cpp)") clicked or
// chose its control in the row's window (or, a control tested on its own,
// outside every window of the table).
void expectClaimsTouched(const QList<testsupport::Touch>& touches);

} // namespace apptest
