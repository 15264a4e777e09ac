#pragma once
// The controls the user-input helpers (UserInput.h) click and choose, kept
// for each test so that the table of controls (tests/app) can check that
// the test it names for a control does use it. A test program writes what
// each of its tests touched to touched/<program>/<suite>.<test>.tsv in its
// own folder, one line per touch, as the touch happens: a death test's
// child writes where the test that starts it does. Relinking a test program
// removes its records (veduz_test), so none outlives the code that wrote it.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
namespace testing {
class TestInfo;
}

namespace testsupport {

struct Touch {
  QString testFile;   // the test's source file, below the repository's root
  QString suite;      // the test suite's name
  QStringList within; // the classes of the widgets the control lies in, nearest first, without namespaces
  QString name;       // the control's object name
  QString caption;    // as shown: a button's text or its tool tip, an item's text
};

// The record of `test` starts empty (TestMain calls this as each test starts).
void startTouchRecord(const testing::TestInfo& test);
// A control clicked or chosen with the helpers, recorded for the running
// test: its name and caption, and the widget it was met in (a button's
// parent, the menu of an item).
void recordTouch(const QWidget* place, const QString& name, const QString& caption);

// Where the test programs keep their records.
QString touchRecordFolder();
// Every record kept there, of every test program.
QList<Touch> readTouchRecords();

} // namespace testsupport
