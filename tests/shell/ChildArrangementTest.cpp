#include "shell/ChildArrangement.h"

#include <QRect>
#include <gtest/gtest.h>
#include <numeric>

namespace {
int sum(const QList<int>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0); }
} // namespace

// The windows of the frame as the user tiles them: a search window and a
// commentary window with no minimum beyond their title bars (120 pixels), a
// diagram window with its 10545 twips (703 pixels at 96 dots per inch).
TEST(TileBands, EachWindowGetsAnEqualShareOrItsMinimum) {
  struct Case {
    const char* what;
    int room;
    QList<int> minimums;
    QList<int> lengths;
  };
  const Case cases[] = {
      {"four plain windows share the room", 1024, {120, 120, 120, 120}, {256, 256, 256, 256}},
      {"an uneven room is filled to the pixel", 1000, {0, 0, 0}, {333, 333, 334}},
      {"a diagram window leaves the rest to the search window", 1024, {120, 703}, {321, 703}},
      {"two windows share what the diagram window leaves", 1400, {703, 120, 120}, {703, 348, 349}},
      // Six windows cannot fit side by side: the diagram windows keep
      // their minimum, the others an equal share, and the frame scrolls.
      {"a search, a commentary and four diagram windows", 1024, {120, 120, 703, 703, 703, 703},
       {170, 170, 703, 703, 703, 703}},
      {"a window whose minimum passes the room", 600, {703}, {703}},
      {"no window", 800, {}, {}},
  };
  for (const Case& c : cases) {
    const QList<int> lengths = shell::tileBands(c.room, c.minimums);
    EXPECT_EQ(lengths, c.lengths) << c.what;
    for (int i = 0; i < lengths.size() && i < c.minimums.size(); ++i)
      EXPECT_GE(lengths[i], c.minimums[i]) << c.what << ", window " << i;
    if (sum(c.minimums) <= c.room && !c.minimums.isEmpty()) {
      EXPECT_EQ(sum(lengths), c.room) << c.what;
    }
  }
}

TEST(Cascade, EachWindowAtItsOwnSizeOneStepBelowTheOneBehind) {
  const QRect area(0, 0, 800, 600);
  const QList<QSize> none(3, QSize(120, 28));
  const QList<QRect> placed = shell::cascade(area, {QSize(400, 300), QSize(500, 350), QSize(120, 28)}, none, 24);
  EXPECT_EQ(placed, (QList<QRect>{QRect(0, 0, 400, 300), QRect(24, 24, 500, 350), QRect(48, 48, 120, 28)}));
}

// Three windows tiled side by side, each as high as the area, then
// cascaded: each keeps its width and gives up what would reach below the
// area; a diagram window keeps its minimum.
TEST(Cascade, AWindowTallerThanItsRoomIsCutToTheAreaButNotBelowItsMinimum) {
  const QRect area(0, 0, 800, 600);
  const QList<QRect> placed = shell::cascade(area, {QSize(266, 600), QSize(266, 600), QSize(703, 600)},
                                             {QSize(120, 28), QSize(120, 28), QSize(703, 614)}, 24);
  EXPECT_EQ(placed, (QList<QRect>{QRect(0, 0, 266, 600), QRect(24, 24, 266, 576), QRect(0, 0, 703, 614)}))
      << "at 48 the diagram window's minimum no longer fits: it starts again at the corner";
}

TEST(Cascade, AWindowThatDoesNotFitEvenAtItsMinimumStartsAgainAtTheCorner) {
  const QRect area(0, 0, 800, 600);
  const QSize size(700, 520);
  const QList<QSize> minimums{size, size, size, size, QSize(900, 700)};
  const QList<QRect> placed = shell::cascade(area, {size, size, size, size, QSize(900, 700)}, minimums, 30);
  // The fourth would reach down to 90 + 520 = 610 of 600; one larger than
  // the area stays at the corner.
  EXPECT_EQ(placed, (QList<QRect>{QRect(QPoint(0, 0), size), QRect(QPoint(30, 30), size), QRect(QPoint(60, 60), size),
                                  QRect(QPoint(0, 0), size), QRect(0, 0, 900, 700)}));
}

// A window's own size through the frame's tilings: a cascade after a tile
// starts from the size the window had before it, however many tiles came
// in between, unless the user has sized the window since.
TEST(TiledSize, ACascadeAfterATileStartsFromTheWindowsOwnSize) {
  const QSize own(704, 529), stacked(1020, 186), sideBySide(255, 745), userSized(600, 300);
  const shell::TiledSize never;
  const shell::TiledSize once = shell::afterTile(never, own, stacked);
  const shell::TiledSize twice = shell::afterTile(once, stacked, sideBySide);
  const shell::TiledSize sizedBetween = shell::afterTile(once, userSized, sideBySide);
  struct Case {
    const char* what;
    shell::TiledSize record;
    QSize current;
    QSize cascaded;
  };
  const Case cases[] = {
      {"a window never tiled keeps its size", never, own, own},
      {"tiled once", once, stacked, own},
      {"tiled twice in a row", twice, sideBySide, own},
      {"sized by the user after the tile", once, userSized, userSized},
      {"sized by the user between two tiles", sizedBetween, sideBySide, userSized},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::ownSize(c.record, c.current), c.cascaded) << c.what;
}
