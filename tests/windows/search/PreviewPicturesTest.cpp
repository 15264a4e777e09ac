// The search window's preview as the user sees it, for a figure of each
// kind: binary diagrams in the standard and the alternative frame, a whole
// and a partial ternary diagram, an "S" diagram, and an information
// reference, which has no diagram and shows a notice instead. Each is
// compared with its reference picture (tests/data/drawings/previews/)
// within the tolerance of the other drawings, so that a preview drawn
// flipped, shifted or mirrored fails. scripts/record-drawings.sh records
// the pictures; one that differs is left in the build folder
// (tests/windows/previews-changed) beside its reference.

#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/surface/PictureBox.h"
#include "support/DatabaseFixture.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "windows/search/SearchWindow.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class RecordedPreviews : public testing::Test {
protected:
  void SetUp() override {
    datatest::openCopyOf(QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb"));
    window = std::make_unique<frmSearch_CD>();
    window->show();
    testsupport::clearErrorLog();
  }
  void TearDown() override {
    window.reset();
    datatest::closeConnection();
  }

  std::unique_ptr<frmSearch_CD> window;
};

TEST_F(RecordedPreviews, EachKindOfFigureIsPreviewedAsRecorded) {
  struct Case {
    const char* name;   // the picture's name
    const char* volume; // the volume searched
    const char* row;    // the key of the figure's row in the result list
    int diagram;        // the row of its diagram list chosen, 0 where it has none
  };
  const Case cases[] = {
      {"01-00101-A", "01", "KEY_1001", 1},            // "B": the standard frame
      {"01-00104-A", "01", "KEY_1004", 1},            // "Q": the alternative frame
      {"02-00201-A", "02", "KEY_1101", 1},            // a whole ternary diagram
      {"02-00201-B", "02", "KEY_1101", 2},            // a corner of one
      {"03-00310-A", "03", "KEY_1210", 1},            // "S": no frame lines
      {"INFO-01", "INFO", "KEY_Info_INFO-01", 0},     // a reference: the notice
  };
  const QString shown = QStringLiteral(VEDUZ_SCREENSHOT_DIR "/previews-changed");
  QDir(shown).removeRecursively();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int volume = window->cmbVolumeNo->findText(QString::fromLatin1(c.volume));
    ASSERT_GT(volume, 0);
    window->cmbVolumeNo->SetListIndex(volume);
    window->cmdSearch_Click();
    controls::ListItem* row = window->ListView1->Item(QString::fromLatin1(c.row));
    ASSERT_NE(row, nullptr);
    window->ListView1->setCurrentItem(row);
    window->ListView1_ItemClick(row);
    if (c.diagram > 1) {
      ASSERT_GE(window->ListView2->ItemCount(), c.diagram);
      window->ListView2->setCurrentItem(window->ListView2->Item(c.diagram));
      window->ListView2_ItemClick(window->ListView2->Item(c.diagram));
    }
    EXPECT_EQ(window->ListView2->ItemCount() == 0, c.diagram == 0);
    const QImage preview = window->picDiagramPreview->Image();
    const QString name = QString::fromLatin1(c.name);
    preview.save(QStringLiteral(VEDUZ_SCREENSHOT_DIR "/preview-") + name + QStringLiteral(".png"));
    const std::string failure = testsupport::checkReferencePicture(
        preview, QStringLiteral("tests/data/drawings/previews/") + name + QStringLiteral(".png"), shown + '/' + name);
    EXPECT_TRUE(failure.empty()) << c.name << failure;
  }
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

// A preview box taller than wide, as the search window made tall gives it,
// shows the whole triangle of a ternary diagram: equilateral, its three
// corners inside the box and its middle at the box's middle.
TEST_F(RecordedPreviews, ATallBoxShowsTheWholeTriangle) {
  window->cmbVolumeNo->SetListIndex(window->cmbVolumeNo->findText(QStringLiteral("02")));
  window->cmdSearch_Click();
  controls::ListItem* row = window->ListView1->Item(QStringLiteral("KEY_1101"));
  ASSERT_NE(row, nullptr);
  window->ListView1->setCurrentItem(row);
  window->ListView1_ItemClick(row); // 02-00201-A
  window->resize(window->width(), 2 * window->height());
  testsupport::settle();
  const QImage preview = window->picDiagramPreview->Image();
  preview.save(QStringLiteral(VEDUZ_SCREENSHOT_DIR "/preview-02-00201-A-tall.png"));
  ASSERT_GT(preview.height(), preview.width());
  // The frame's black lines: the base is the lowest row with black in it.
  QRect black;
  for (int y = 0; y < preview.height(); ++y)
    for (int x = 0; x < preview.width(); ++x)
      if ((preview.pixel(x, y) & 0xFFFFFF) == 0) black |= QRect(x, y, 1, 1);
  ASSERT_FALSE(black.isEmpty());
  EXPECT_GT(black.left(), 0);
  EXPECT_LT(black.right(), preview.width() - 1) << "the right corner inside the box";
  EXPECT_GT(black.top(), 0);
  EXPECT_LT(black.bottom(), preview.height() - 1);
  EXPECT_NEAR(black.width(), black.height() / std::sin(3.14159265358979 / 3), 3) << "equilateral";
  EXPECT_NEAR(black.center().y(), preview.height() / 2.0, 3);
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

} // namespace
