// The table of controls against what the tests did: every control the table
// says a test uses was clicked or chosen by that test. It reads the records
// each test program leaves (support/TouchedControls.h), so ctest runs it
// after every other test.

#include "app/ControlTable.h"
#include "support/TouchedControls.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlClaims, EachTestTheTableNamesUsesItsControl) {
  const QList<testsupport::Touch> touches = testsupport::readTouchRecords();
  ASSERT_FALSE(touches.isEmpty()) << "no test recorded a touch in " << testsupport::touchRecordFolder().toStdString()
                                  << ": run the tests through ctest";
  apptest::expectClaimsTouched(touches);
}

} // namespace
