// The figure tree's nodes (the order each opens, its caption) and the
// diagram file of an order.

#include "windows/diagram/FigureTree.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

TEST(FigureTree, Nodes) {
  EXPECT_EQ(rootNodeText(" 12 "), "Fig: 12");
  using Nodes = std::vector<FigureNode>;
  struct Case {
    const char* what;
    QStringList orders;
    QString figNumList, filePaths;
    Nodes nodes;
  };
  const Case cases[] = {
      {"no orders: the figure itself", {}, "", "", {{"", "12"}}},
      {"database orders", {"A", "B"}, "", "", {{"A", "12-A"}, {"B", "12-B"}}},
      {"database orders, diagram numbers not used", {"A"}, "7/x", "", {{"A", "12-A"}}},
      {"diagram files: the number before its '/'", {"A", "B"}, "7/a, 9", "01/7.PD,01/9.pd",
       {{"A", "12-A[7]"}, {"B", "12-B[9]"}}},
      {"a path list ending otherwise is the database", {"A"}, "7", "01/7.Pd", {{"A", "12-A"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(figureNodes(" 12 ", c.orders, c.figNumList, c.filePaths), c.nodes) << c.what;
}

// A node opens its own order, whatever its caption holds: the order "1" of
// figure 1 (captioned "1-1") and an order of two letters.
TEST(FigureTree, ANodeOpensItsOrderNotWhatItsCaptionLeaves) {
  const std::vector<FigureNode> nodes = figureNodes("1", {"1", "AB", "a"}, "", "");
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0], (FigureNode{"1", "1-1"}));
  EXPECT_EQ(nodes[1], (FigureNode{"AB", "1-AB"}));
  EXPECT_EQ(nodes[2], (FigureNode{"a", "1-a"}));
}

TEST(FigureTree, DiagramFileOfAnOrder) {
  struct Case {
    QString paths;
    int position;
    QString file;
  };
  const Case cases[] = {
      {"", 1, ""},
      {"01/7.PD", 0, "01/7.PD"},
      {"01/7.PD,01/9.PD", 2, "01/9.PD"},
      {"01/7.PD,01/9.PD", 0, ""},
      {"01/7.PD,01/9.PD", 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(diagramFileOf(c.paths, c.position), c.file) << c.paths.toStdString() << " " << c.position;
}

} // namespace
