// What the overlay picker refuses, by the diagram chosen against the base.

#include "windows/diagram/OverlayChoice.h"

#include <gtest/gtest.h>

using diagramwindow::DiagramIdentity;
using diagramwindow::overlayRefusal;

namespace {

TEST(OverlayChoice, TheRefusalTable) {
  const DiagramIdentity base{"03", "00302", "A", "B"};
  const QString none = QStringLiteral("Please Select a Diagram For Overlay!");
  const QString type = QStringLiteral("Diagram Type Has To Be the Same as Base Diagram For Overlay!");
  const QString itself = QStringLiteral("Please Select Other than the Original Diagram For Overlay!");
  struct Case {
    const char* what;
    std::optional<DiagramIdentity> chosen;
    std::optional<QString> refusal;
  };
  // The type letter is compared case-sensitively. The type is checked before identity: the base's
  // own figure with another type gets the type message. A diagram counts as the base only when
  // volume, figure, order and type all match. The figure string is compared exactly, so "302" is
  // not "00302".
  const Case cases[] = {
      {"nothing chosen", std::nullopt, none},
      {"another binary diagram", DiagramIdentity{"03", "00303", "A", "B"}, std::nullopt},
      {"a ternary diagram", DiagramIdentity{"02", "00201", "A", "T"}, type},
      {"a type letter of the other case", DiagramIdentity{"03", "00303", "A", "b"}, type},
      {"the base itself", DiagramIdentity{"03", "00302", "A", "B"}, itself},
      {"the base itself, of another type", DiagramIdentity{"03", "00302", "A", "T"}, type},
      {"another order of the base's figure", DiagramIdentity{"03", "00302", "B", "B"}, std::nullopt},
      {"the figure and order in another volume", DiagramIdentity{"ZR", "00302", "A", "B"}, std::nullopt},
      {"a figure number compared exactly", DiagramIdentity{"03", "302", "A", "B"}, std::nullopt},
  };
  // std::nullopt means the choice is accepted. Otherwise the exact message text must match.
  for (const Case& c : cases) EXPECT_EQ(overlayRefusal(base, c.chosen), c.refusal) << c.what;
}

} // namespace
