// The texts of the search window's lists: keys, diagram rows, the padded
// list text and what the diagram window is handed.

#include "windows/search/DiagramHandOff.h"
#include "windows/search/ResultRows.h"
#include "windows/search/SearchListText.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

// Commentary keys carry the number after "KEY_" and reference keys the citation after "KEY_Info_",
// so the info key of "1042" never equals the key of commentary 1042.
TEST(ResultKeys, FiguresAndReferences) {
  EXPECT_EQ(commentaryKey(1042), "KEY_1042");
  EXPECT_EQ(commentaryKey(0), "KEY_0");
  EXPECT_EQ(infoKey(QStringLiteral("1042")), "KEY_Info_1042") << "never the key of commentary 1042";
  EXPECT_TRUE(isInfoKey(QStringLiteral("KEY_Info_R-1")));
  EXPECT_FALSE(isInfoKey(QStringLiteral("KEY_1042")));
  EXPECT_FALSE(isInfoKey(QStringLiteral("KEY_info_1"))) << "case-sensitive";
  EXPECT_EQ(commentaryNumberOfKey(QStringLiteral("KEY_1042")), 1042);
  // Spaces around the key are trimmed before its number is read, so " KEY_77 " gives 77.
  EXPECT_EQ(commentaryNumberOfKey(QStringLiteral(" KEY_77 ")), 77);
  EXPECT_EQ(citationOfKey(QStringLiteral("KEY_Info_INFO-01")), "INFO-01");
}

TEST(DiagramRows, TextAndHiddenCells) {
  // Every space is dropped, not only the outer ones: " A    B " becomes "AB", and a Null value
  // becomes empty.
  EXPECT_EQ(cleanFigOrder(QStringLiteral("  A")), "A") << "as the query right-aligns it";
  EXPECT_EQ(cleanFigOrder(QVariant()), "");
  EXPECT_EQ(cleanFigOrder(QStringLiteral(" A    B ")), "AB");
  // Index 2 gives the key "KEY_2", the id 1002 becomes the text "1002", and figure "00102" with
  // order "B" is shown as "00102-B".
  const DiagramRow second = diagramRow(2, 1002, QStringLiteral("00102"), QStringLiteral("B"), QStringLiteral("01"));
  EXPECT_EQ(second.key, "KEY_2");
  EXPECT_EQ(second.text, "00102-B");
  EXPECT_EQ(second.commentaryId, "1002");
  EXPECT_EQ(second.figOrder, "B");
  EXPECT_EQ(second.volume, "01");
  // With an empty order the hyphen is left off, so the text is the figure alone.
  EXPECT_EQ(diagramRow(1, 9, QStringLiteral("00301"), QString(), QStringLiteral("03")).text, "00301");
}

TEST(SearchListText, CellsPaddedToTheirColumns) {
  // "Authors" is 7 characters, so 113 spaces fill its 120-character column.
  EXPECT_EQ(PadCell(QStringLiteral("Authors"), 120), "Authors" + QString(113, QLatin1Char(' ')));
  EXPECT_EQ(PadCell(QStringLiteral("  01 "), 26).size(), 26);
  const QString label(30, QLatin1Char('v'));
  // A cell longer than its column keeps all 30 characters and still gets three spaces, 33 in all.
  EXPECT_EQ(PadCell(label, 26), label + "   ") << "a long cell is never cut";

  const QString text = searchListText({{label, "00101", "Al2O3-SiO2", "S. Aramaki, R. Roy", "1962"}});
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  // The final CR LF leaves an empty fourth piece after the header, the rule and the one data row.
  ASSERT_EQ(lines.size(), 4) << "every line ends in CR LF, the last one too";
  EXPECT_EQ(lines[3], "");
  EXPECT_TRUE(lines[0].startsWith("Veduz Vol." + QString(16, QLatin1Char(' ')) + "Fig. No."));
  // The header spans the five column widths: 26 + 25 + 55 + 120 + 20 = 246.
  EXPECT_EQ(lines[0].size(), 26 + 25 + 55 + 120 + 20);
  EXPECT_EQ(lines[1], QString(150, QLatin1Char('_')));
  // The 30 characters and 3 spaces end at 33, where a 26-character column would have ended at 26.
  EXPECT_EQ(lines[2].indexOf("00101"), 33) << "the long volume pushes the line 7 characters to the right";
  EXPECT_EQ(searchListText({}), lines[0] + "\r\n" + lines[1] + "\r\n") << "an empty list: header and rule";
}

TEST(DiagramHandOff, OrdersAndTheChosenOne) {
  const auto row = [](const char* order) { return DiagramRowCells{"00201", QString::fromLatin1(order), "02"}; };
  // Index 1 chooses the second row; the volume and figure come from the rows, and the orders are
  // joined with commas.
  const DiagramHandOff second = diagramHandOff({row("A"), row("B"), row("C")}, 1);
  EXPECT_EQ(second.volume, "02");
  EXPECT_EQ(second.figure, "00201");
  EXPECT_EQ(second.orders, "A,B,C");
  EXPECT_EQ(second.selected, "B");

  EXPECT_EQ(diagramHandOff({row("A"), row("B")}, -1).selected, "") << "no chosen row";
  EXPECT_EQ(diagramHandOff({row(""), row("B")}, 0).orders, "B") << "an empty first order is left out";
  EXPECT_EQ(diagramHandOff({row("A"), row("")}, 0).orders, "A,") << "a later one leaves an empty item";
  const DiagramHandOff none = diagramHandOff({}, -1);
  EXPECT_TRUE(none.volume.isEmpty() && none.figure.isEmpty() && none.orders.isEmpty() && none.selected.isEmpty());
}

} // namespace
