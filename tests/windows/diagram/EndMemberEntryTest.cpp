// Which end member of the calculator takes a weight, and which comes next.

#include "windows/diagram/EndMemberEntry.h"

#include <gtest/gtest.h>

using namespace diagramwindow;

namespace {

// The entry as its options and boxes show it: the place chosen ("-" none),
// then per place "open" or "closed" and its text.
QString shown(const EndMemberEntry& entry) {
  QString text = entry.chosen() ? QString::number(*entry.chosen()) : QStringLiteral("-");
  for (int place = 0; place < 3; ++place)
    text += QStringLiteral(" %1:%2:%3")
                .arg(place)
                .arg(entry.open(place) ? QStringLiteral("open") : QStringLiteral("closed"), entry.text(place));
  return text;
}

TEST(EndMemberEntry, WhichPlaceTakesAWeightAndWhichComesNext) {
  struct Step {
    const char* what;
    bool ternary;
    int choose;          // -1: no click
    const char* weight;  // calculated (nullptr: none)
    const char* after;
  };
  const Step steps[] = {
      {"binary: left chosen, no top", false, -1, nullptr, "0 0:open: 1:open: 2:closed:"},
      {"the left takes the first, the right comes next", false, -1, "207.19", "1 0:closed:207.19 1:open: 2:closed:"},
      {"the right takes the second, none comes next", false, -1, "118.69", "- 0:closed:207.19 1:closed:118.69 2:closed:"},
      {"with none chosen a weight goes nowhere", false, -1, "1", "- 0:closed:207.19 1:closed:118.69 2:closed:"},
      {"ternary: left chosen, top open", true, -1, nullptr, "0 0:open: 1:open: 2:open:"},
      {"the right chosen first", true, 1, "101.96", "2 0:open: 1:closed:101.96 2:open:"},
      {"the top follows the right", true, -1, "60.084", "- 0:open: 1:closed:101.96 2:closed:60.084"},
      {"a closed place cannot be chosen", true, 2, nullptr, "- 0:open: 1:closed:101.96 2:closed:60.084"},
      {"the left chosen last", true, 0, "56.077", "- 0:closed:56.077 1:closed:101.96 2:closed:60.084"},
  };
  EndMemberEntry entry;
  bool ternary = !steps[0].ternary;
  for (const Step& step : steps) {
    if (step.ternary != ternary) entry.start(ternary = step.ternary);
    if (step.choose >= 0) entry.choose(step.choose);
    if (step.weight) entry.take(QString::fromLatin1(step.weight));
    EXPECT_EQ(shown(entry), step.after) << step.what;
  }
}

// The weights to convert with: those given when every place the diagram
// needs has one, else those held; nothing when one is no positive number.
TEST(EndMemberEntry, TheWeightsToConvertWith) {
  const EndMembers<float> held{207.19f, 118.69f, 0};
  EndMemberEntry entry;
  entry.start(false);
  EXPECT_TRUE(entry.empty());
  EXPECT_EQ(entry.weightsToConvert(held), held) << "nothing given: those held";
  EXPECT_EQ(entry.weightsToConvert({}), std::nullopt) << "none held";
  entry.type(kRightMember, QStringLiteral("-118.69"));
  EXPECT_FALSE(entry.empty());
  EXPECT_EQ(entry.weightsToConvert(held), held) << "one of two given: those held";
  entry.take(QStringLiteral("118.69"));
  EXPECT_EQ(entry.weightsToConvert(held), std::nullopt) << "a negative weight given";
  entry.type(kRightMember, QStringLiteral("207.19"));
  EXPECT_EQ(entry.weightsToConvert(held), (EndMembers<float>{118.69f, 207.19f, 0}));
  entry.type(kTopMember, QStringLiteral("5"));
  EXPECT_EQ(entry.text(kTopMember), "") << "a binary diagram has no top";

  entry.start(true);
  entry.take(QStringLiteral("56.077"));
  entry.take(QStringLiteral("101.96"));
  EXPECT_EQ(entry.weightsToConvert({1, 2, 3}), (EndMembers<float>{1, 2, 3})) << "the top missing";
  entry.take(QStringLiteral("60.084"));
  EXPECT_EQ(entry.weightsToConvert({}), (EndMembers<float>{56.077f, 101.96f, 60.084f}));
}

} // namespace
