// The search window's preview as the user sees it, for a figure of each
// kind: binary diagrams in the standard and the alternative frame, a whole
// and a partial ternary diagram, an "S" diagram, and an information
// reference, which has no diagram and shows a notice instead. Each is
// compared with its reference picture (tests/data/drawings/previews/)
// within the tolerance of the other drawings, so that a preview drawn
// flipped, shifted or mirrored fails. scripts/record-drawings.sh records
// the pictures; one that differs is left in the build folder
// (tests/windows/previews-changed) beside its reference. In the frame, the
// preview is drawn for the size of its box, also in a window that opens
// maximised (screenshots search-maximised-preview-*).

#include "CommentaryTesting.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/surface/PictureBox.h"
#include "shell/ChildWindows.h"
#include "shell/SearchWindowProvider.h"
#include "support/DatabaseFixture.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "windows/search/SearchWindow.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Where the black lines of a picture (a diagram's frame) lie.
QRect blackLines(const QImage& picture) {
  QRect black;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if ((picture.pixel(x, y) & 0xFFFFFF) == 0) black |= QRect(x, y, 1, 1);
  return black;
}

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
  const QRect black = blackLines(preview);
  ASSERT_FALSE(black.isEmpty());
  EXPECT_GT(black.left(), 0);
  EXPECT_LT(black.right(), preview.width() - 1) << "the right corner inside the box";
  EXPECT_GT(black.top(), 0);
  EXPECT_LT(black.bottom(), preview.height() - 1);
  EXPECT_NEAR(black.width(), black.height() / std::sin(3.14159265358979 / 3), 3) << "equilateral";
  EXPECT_NEAR(black.center().y(), preview.height() / 2.0, 3);
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

// The search window in the frame of a large screen, opened as the user
// opens it: beside the other windows, or maximised as they are.
class PreviewInFrame : public commentarytest::CommentaryWindows {
protected:
  void SetUp() override {
    CommentaryWindows::SetUp();
    frame->resize(1280, 1024);
    search::registerSearchWindow();
  }
  void TearDown() override {
    shell::registerSearchWindow(nullptr);
    CommentaryWindows::TearDown();
  }
  frmSearch_CD* openSearch(bool amongMaximised) {
    for (QMdiSubWindow* sub : frame->mdiArea->subWindowList()) sub->close();
    testsupport::settle();
    if (amongMaximised) shell::outerWindow(openCommentary(1001, QStringLiteral("00101")))->showMaximized();
    frame->ShowSearchWindow();
    testsupport::settle();
    return qobject_cast<frmSearch_CD*>(frame->ActiveForm());
  }
};

// The preview is drawn for the size its box has, however the window came by
// it: at its design size, opened maximised among maximised windows, or
// maximised after it opened. Its frame lies where the preview frames put it
// in a box of that size (W by H): the standard binary frame from W/12 to
// 16W/18 across and from H/14 to 12H/14 down; the whole triangle with its
// left corner at W/20, 2H/3 high from H/6 down where that fits across the
// box, else as high as its right corner a fortieth of the width inside the
// box lets it be (0.925 W × 0.866), halfway down.
TEST_F(PreviewInFrame, TheFrameIsThatOfTheBoxAtTheSizeTheWindowOpensAt) {
  const struct {
    const char* name;
    const char* volume;
    const char* row;
    std::function<QRectF(double W, double H)> frame;
  } figures[] = {
      {"01-00101-A", "01", "KEY_1001",
       [](double W, double H) { return QRectF(QPointF(W / 12, H / 14), QPointF(W * 16 / 18, H * 12 / 14)); }},
      {"02-00201-A", "02", "KEY_1101",
       [](double W, double H) {
         const double sin60 = std::sin(3.14159265358979 / 3), fitting = 0.925 * W * 0.866;
         const double h = std::min(H * 2 / 3, fitting), top = H * 2 / 3 <= fitting ? H / 6 : (H - h) / 2;
         return QRectF(W / 20, top, h / sin60, h);
       }},
  };
  enum Way { DesignSize, OpenedMaximised, MaximisedAfter };
  const char* ways[] = {"at its design size", "opened maximised", "maximised after it opened"};
  for (const auto& f : figures) {
    for (Way way : {DesignSize, OpenedMaximised, MaximisedAfter}) {
      SCOPED_TRACE(std::string(f.name) + ", " + ways[way]);
      frmSearch_CD* search = openSearch(way == OpenedMaximised);
      ASSERT_NE(search, nullptr);
      ASSERT_EQ(shell::outerWindow(search)->isMaximized(), way == OpenedMaximised);
      if (way == MaximisedAfter) {
        shell::outerWindow(search)->showMaximized();
        testsupport::settle();
      }
      search->cmbVolumeNo->SetListIndex(search->cmbVolumeNo->findText(QString::fromLatin1(f.volume)));
      testsupport::clickButton(search->cmdSearch);
      controls::ListItem* row = search->ListView1->Item(QString::fromLatin1(f.row));
      ASSERT_NE(row, nullptr);
      testsupport::clickItem(search->ListView1, row);
      testsupport::settle();
      const QImage preview = search->picDiagramPreview->Image();
      ASSERT_EQ(preview.size(), search->picDiagramPreview->size());
      if (way != DesignSize) {
        EXPECT_GT(preview.width(), 300) << "the maximised window's larger box";
        commentarytest::saveScreenshot(*frame, QStringLiteral("search-maximised-preview-%1-%2").arg(f.name).arg(int(way)));
      }
      const QRectF expected = f.frame(preview.width(), preview.height());
      const QRect black = blackLines(preview);
      // Each edge to within the rounding of the frame and of the line to whole pixels.
      EXPECT_NEAR(black.left(), expected.left(), 2);
      EXPECT_NEAR(black.top(), expected.top(), 2);
      EXPECT_NEAR(black.right(), expected.right(), 2);
      EXPECT_NEAR(black.bottom(), expected.bottom(), 2);
    }
  }
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

} // namespace
