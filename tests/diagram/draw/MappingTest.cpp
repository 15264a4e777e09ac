#include "DrawingFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using diagram::DiagramDrawing;
using drawtest::Drawing;

TEST(PlotMapping, MapsAxisEndsOntoFrameEndsAndBack) {
  Drawing d;
  const auto f = DiagramDrawing::kMetafileFrameB;
  // Slope and intercept are held in single precision: the ends come back
  // to within a unit in the last place of a Single.
  EXPECT_FLOAT_EQ(d.GetRealV(0, 0, 100, f.startX, f.endX), 100000.0f);
  EXPECT_FLOAT_EQ(d.GetRealV(100, 0, 100, f.startX, f.endX), 500000.0f);
  EXPECT_FLOAT_EQ(d.GetRealV(0, 0, 1500, f.startY, f.endY), 725720.0f); // the axis minimum lies at the bottom
  EXPECT_FLOAT_EQ(d.GetRealV(1500, 0, 1500, f.startY, f.endY), 38680.0f);
  EXPECT_NEAR(d.GetRealV(750, 0, 1500, f.startY, f.endY), 382200.0f, 0.1f);
  EXPECT_NEAR(d.GetRelatiV(382200, 0, 1500, f.startY, f.endY), 750.0f, 0.01f);
  // A plot range starting at 0.
  EXPECT_EQ(d.GetRealV(20, 20, 80, 0, 6000), 0.0f);
  EXPECT_EQ(d.GetRealV(80, 20, 80, 0, 6000), 6000.0f);
}

TEST(PlotMapping, DegenerateRangesGiveZeroWithoutAMessage) {
  Drawing d;
  EXPECT_EQ(d.GetRealV(50, 10, 10, 0, 6000), 0.0f); // zero slope
  EXPECT_EQ(d.GetA(0, 100, 500, 500), 0.0f);
  EXPECT_EQ(d.GetB(0, 100, 500, 500), 0.0f);
  EXPECT_EQ(d.GetRealV(50, 0, 100, 500, 500), 0.0f);
  EXPECT_EQ(d.GetRelatiV(500, 0, 100, 500, 500), 0.0f);
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST(MetafileTarget, CreateAndCloseWriteAFile) {
  Drawing d;
  surface::PictureBox box;
  box.resize(400, 300);
  const QString path = testsupport::appFolder() + QStringLiteral("/export.wmf");
  const gdi::HDC dc = d.createWMFObject(path, &box);
  ASSERT_NE(dc, 0);
  d.deleteWMFObject(dc);
  EXPECT_TRUE(testsupport::messages().calls.empty());
  const QByteArray bytes = testsupport::readFile(path);
  ASSERT_GE(bytes.size(), 18);
  EXPECT_EQ(bytes.left(2), QByteArray("\x01\x00", 2)); // a disk metafile header
}

// Each message says which file and why; a metafile that was never made
// has no handle to delete, so closing it is the last message.
TEST(MetafileTarget, UncreatableFileIsReported) {
  Drawing d;
  surface::PictureBox box;
  EXPECT_EQ(d.createWMFObject(QStringLiteral("/no/such/folder/x.wmf"), &box), 0);
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  EXPECT_EQ(testsupport::messages().calls[0].prompt,
            "Error exists in creating metafile!\r\nCould not write the file \"/no/such/folder/x.wmf\": No such file or "
            "directory. Any file of that name is left as it was.");
  EXPECT_EQ(testsupport::messages().calls[0].style, 48);
  d.deleteWMFObject(0);
  ASSERT_EQ(testsupport::messages().calls.size(), 2u);
  EXPECT_TRUE(testsupport::messages().calls[1].prompt.startsWith("Error exists in closing the metafile.\r\n"));
}
