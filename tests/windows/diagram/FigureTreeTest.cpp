// The figure tree's node texts, the order a node stands for, and the
// diagram file of an order.

#include "windows/diagram/FigureTree.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

TEST(FigureTree, NodeTexts) {
  EXPECT_EQ(rootNodeText(" 12 "), "Fig: 12");
  struct Case {
    const char* what;
    QStringList orders;
    QString figNumList, filePaths;
    QStringList texts;
  };
  const Case cases[] = {
      {"no orders: the figure itself", {}, "", "", {"12"}},
      {"database orders", {"A", "B"}, "", "", {"12-A", "12-B"}},
      {"database orders, diagram numbers not used", {"A"}, "7/x", "", {"12-A"}},
      {"diagram files: the number before its '/'", {"A", "B"}, "7/a, 9", "01/7.PD,01/9.pd", {"12-A[7]", "12-B[9]"}},
      {"a path list ending otherwise is the database", {"A"}, "7", "01/7.Pd", {"12-A"}},
  };
  for (const Case& c : cases) EXPECT_EQ(childNodeTexts(" 12 ", c.orders, c.figNumList, c.filePaths), c.texts) << c.what;
}

TEST(FigureTree, OrderOfANode) {
  const std::pair<const char*, const char*> cases[] = {
      {"12-B", "B"}, {"12-B[7]", "B"}, {"12", ""}, {"12-a", "a"}, {"Fig: 12", "F"}};
  for (const auto& [text, order] : cases) EXPECT_EQ(orderOfNodeText(text, "12"), order) << text;
  EXPECT_EQ(orderOfNodeText("12-B", " 12"), "B") << "the number as the tree shows it";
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
