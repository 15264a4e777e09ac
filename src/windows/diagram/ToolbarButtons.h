#pragma once
// The diagram window's nine toolbar buttons, by the index the toolbar
// reports, and how each is laid out: key, tool tip, a width in twips (0
// for the picture's own) and a group (0 for none).

namespace diagramwindow {

enum class Button : int {
  ZoomIn = 1,
  ZoomOut = 2,
  CurveFollow = 3,
  LeverRule = 4,
  Overlay = 5,
  Mirror = 6,
  Rotation = 7,
  MolToWt = 8,
  WtToMol = 9,
};
constexpr int kButtonCount = 9;

struct ButtonDesign {
  const char* key;
  const char* toolTip;
  int width;
  int group;
};

// In the order of the buttons; the last tool tip ends with a blank.
constexpr ButtonDesign kButtonDesigns[kButtonCount] = {
    {"MAG-UP", "Zoom In", 200, 0},   {"UNMAG-UP", "Zoom Out", 0, 0}, {"CF-UP", "Curve Follow", 0, 0},
    {"LR-UP", "Lever Rule", 0, 0},   {"OVER-DS", "OverLay", 0, 0},   {"REV-UP", "Mirror", 0, 0},
    {"VIVI4", "Rotation", 150, 7},   {"MW-UP", "Mol% to Wt%", 0, 0}, {"MW-UP", "Wt% to Mol% ", 0, 0},
};

// Pixels between two buttons.
constexpr int kButtonGap = 3;

} // namespace diagramwindow
