// The toolbar's rules without a window: demo diagrams opened from their
// files and drawn on a picture box as the window draws them, the clicks
// handed to the rules, and what the rules ask of the window recorded.

#include "windows/diagram/ToolbarRules.h"

#include "support/TestSupport.h"
#include "windows/diagram/EndMembers.h"
#include "windows/diagram/ScreenFrames.h"
#include "windows/diagram/WorldWindow.h"

#include <gtest/gtest.h>

using diagramwindow::AxisUnit;
using diagramwindow::Button;
using diagramwindow::PointerTool;
using diagramwindow::ToolbarRules;
using enum diagramwindow::Button;

namespace {

// The window's unit test of an axis title, as the opening asks it.
struct Link : diagram::DiagramWindowLink {
  void setDiagramOpen(bool) override {}
  void setButtonEnabled(int, bool) override {}
  void isMolOrWt(QString& title, bool& isMol, bool& isWt) override {
    isMol = isMol || diagramwindow::unitOfAxisTitle(title) == AxisUnit::MolPercent;
    isWt = isWt || diagramwindow::unitOfAxisTitle(title) == AxisUnit::WtPercent;
  }
};

class Rules : public testing::Test {
protected:
  Rules() {
    canvas.resize(540, 380);
    canvas.Scale(0, 0, 8000, 8000);
  }

  // What the rules ask of the window, written down.
  ToolbarRules::Window recorder() {
    ToolbarRules::Window window;
    window.tell = [this](const QString& text) { asked << QStringLiteral("tell ") + text; };
    window.switchTool = [this](PointerTool tool, bool on) {
      const char* names[] = {"curve following", "lever rule", "zoom box"};
      asked << QString::fromLatin1(names[int(tool)]) + (on ? QStringLiteral(" on") : QStringLiteral(" off"));
      toolOn = on ? std::optional(tool) : std::nullopt;
    };
    window.toolOn = [this] { return toolOn; };
    window.clearToolReadOut = [this] { asked << QStringLiteral("clear read-out"); };
    window.zoomOut = [this] {
      zoom.zoomOut();
      asked << QStringLiteral("zoom out to %1").arg(zoom.level());
    };
    window.readOverlay = [this] {
      asked << QStringLiteral("overlay picker");
      if (overlayToRead.isEmpty()) return false;
      readOverlay(std::exchange(overlayToRead, QString()));
      return true;
    };
    window.chooseRotation = [this] { asked << QStringLiteral("rotation dialog"); };
    window.openCalculator = [this](bool towardsWt) {
      asked << QStringLiteral("calculator ") + (towardsWt ? QStringLiteral("to wt%") : QStringLiteral("to mol%"));
      if (calculator) calculator();
    };
    window.redraw = [this] {
      asked << QStringLiteral("redraw");
      draw();
    };
    return window;
  }

  // Opens a demo diagram from its file and draws it, as the window does.
  void open(const QString& name) {
    pen.clearArray(0);
    QString type;
    ASSERT_TRUE(pen.OpenFile(&link, &canvas, 1, QString(), QString(), QString(), type,
                             testsupport::sourcePath(QStringLiteral("data/demo/diagrams/") + name + ".PD")));
    rules.diagramOpened(pen);
    draw();
    asked.clear();
  }
  // The next overlay picker picks a demo diagram.
  void pickOverlay(const QString& name) { overlayToRead = name; }
  // Reads a demo diagram as the overlay's read does: a refusal of another
  // type, else the overlay set and its copy as read, and the working copy
  // made the diagram as read again.
  void readOverlay(const QString& name) {
    diagram::userPen_CD other;
    QString type;
    ASSERT_TRUE(other.OpenFile(nullptr, nullptr, 1, QString(), QString(), QString(), type,
                               testsupport::sourcePath(QStringLiteral("data/demo/diagrams/") + name + ".PD")));
    pen.fileTitleOver = other.fileTitle;
    pen.candoOverlay = diagram::typeLetterOf(pen.fileTitle) == diagram::typeLetterOf(other.fileTitle);
    if (!pen.candoOverlay) return;
    diagram::copySet(other.readSet(), pen.overSet(), true);
    diagram::copySet(other.readSet(), pen.overlayAsRead.refs(), true);
    pen.setOrgAraToTemAra();
  }
  void draw() { diagramwindow::drawOnCanvas(pen, canvas, 0, rules.overlayOn(), !rules.view().rotated()); }
  QStringList take() {
    const QStringList all = asked;
    asked.clear();
    return all;
  }
  QPointF firstPoint() {
    const diagram::DiagramSet shown = pen.tmpSet();
    return {shown.pointX(1, 1), shown.pointY(1, 1)};
  }
  // The calculator gives the masses of the end members as shown and
  // converts from the unit as read.
  void answerWith(float left, float right, float top = 0) {
    calculator = [this, left, right, top] { rules.converted(pen.IsMolPer ? 0 : 1, {left, right, top}); };
  }

  Link link;
  diagram::userPen_CD pen;
  surface::PictureBox canvas;
  QStringList asked;
  // The canvas's record of the tool on, as its switches keep it.
  std::optional<PointerTool> toolOn;
  QString overlayToRead;
  std::function<void()> calculator;
  diagramwindow::ZoomState zoom;
  ToolbarRules rules{recorder(), zoom};
};

const QString kRefusal = QStringLiteral("tell No such function exists for this type of diagram!");

// Which tool each diagram refuses, as opened and drawn.
TEST_F(Rules, TheRefusalTable) {
  struct Row {
    const char* diagram;
    std::vector<Button> refused, allowed;
  };
  const Row rows[] = {
      {"03-00302-A", {Rotation, MolToWt}, {LeverRule, Mirror, WtToMol}},              // binary, wt%
      {"03-00301-A", {Rotation, WtToMol}, {LeverRule, Mirror, MolToWt}},              // binary, mol%
      {"02-00201-A", {LeverRule, Mirror, MolToWt}, {Rotation, WtToMol}},              // whole triangle, wt%
      {"02-00201-B", {LeverRule, Mirror, Rotation, MolToWt, WtToMol}, {}},            // part of a triangle
      {"02-00205-A", {LeverRule, Mirror, Rotation, MolToWt, WtToMol}, {}},            // a window inside one
      {"01-00106-A", {LeverRule, Mirror, Rotation, MolToWt, WtToMol}, {}},            // P
      {"01-00104-A", {LeverRule, Mirror, Rotation, MolToWt, WtToMol}, {}},            // Q
      {"03-00310-A", {LeverRule, Mirror, Rotation, MolToWt, WtToMol}, {}},            // S
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.diagram);
    open(row.diagram);
    for (Button b : row.refused) EXPECT_TRUE(rules.refused(b)) << int(b);
    for (Button b : row.allowed) EXPECT_FALSE(rules.refused(b)) << int(b);
    for (Button b : {ZoomIn, ZoomOut, CurveFollow, Overlay}) EXPECT_FALSE(rules.refused(b)) << int(b);
    for (Button b : row.refused) {
      rules.click(b);
      EXPECT_EQ(take(), QStringList{kRefusal}) << int(b);
      EXPECT_FALSE(rules.pressed(b));
    }
  }
}

// A converted diagram refuses the same conversion again, whatever the
// drawing of a whole triangle does to the diagram object's tool flags; a
// calculator closed without converting changes no refusal.
TEST_F(Rules, TheConversionStateOutlivesTheDrawing) {
  open("02-00201-A");
  rules.click(WtToMol);
  EXPECT_EQ(take(), QStringList{"calculator to mol%"}) << "closed without converting";
  EXPECT_FALSE(rules.refused(WtToMol));
  EXPECT_TRUE(rules.refused(MolToWt));

  answerWith(56.077f, 101.96f, 60.084f);
  rules.click(WtToMol);
  EXPECT_EQ(take(), (QStringList{"calculator to mol%", "redraw"}));
  EXPECT_FALSE(pen.MOLTOWTF || pen.WTTOMOLF) << "the whole triangle's drawing cleared both flags";
  EXPECT_TRUE(rules.refused(WtToMol));
  EXPECT_FALSE(rules.refused(MolToWt));
  rules.click(WtToMol);
  EXPECT_EQ(take(), QStringList{kRefusal});
  rules.click(MolToWt);
  EXPECT_EQ(take(), QStringList{"redraw"}) << "back at once";
  EXPECT_EQ(firstPoint(), QPointF(52.75, 94.5));
  EXPECT_EQ(pen.strHorLbTmp, "Wt %");
}

// The working copy is made from the diagram as read for what the tools say,
// in whatever order they were used.
TEST_F(Rules, ConvertRotateAndConvertBack) {
  open("02-00201-A"); // CaO left, Al2O3 right, SiO2 top
  answerWith(56.077f, 101.96f, 60.084f);
  rules.click(WtToMol);
  const QPointF converted = firstPoint();
  EXPECT_NEAR(converted.x(), 51.658, 0.01);
  EXPECT_NEAR(converted.y(), 96.684, 0.01);

  rules.rotate(diagramwindow::kLeftRight);
  EXPECT_TRUE(rules.pressed(Rotation));
  EXPECT_EQ(pen.LeftWTValue, 101.96f) << "Al2O3 is shown on the left now";
  EXPECT_EQ(pen.RightWTValue, 56.077f);
  EXPECT_NEAR(firstPoint().x(), 100 - converted.x(), 1e-4);
  EXPECT_NEAR(firstPoint().y(), converted.y(), 1e-4);
  EXPECT_EQ(pen.gSignV, -1);

  rules.click(MolToWt);
  EXPECT_EQ(firstPoint(), QPointF(47.25f, 94.5f)) << "the rotated diagram as read";
  rules.rotate(diagramwindow::kDefaultOrder);
  EXPECT_FALSE(rules.pressed(Rotation));
  EXPECT_EQ(firstPoint(), QPointF(52.75f, 94.5f));
  EXPECT_EQ(pen.LeftWTValue, 56.077f) << "back at their corners";
  EXPECT_EQ(pen.gSignV, 1);
}

// Each corner order is taken from the diagram as read.
TEST_F(Rules, ARotationReplacesTheOneBefore) {
  open("02-00201-A");
  const struct {
    int16_t order;
    QPointF first;
    int16_t sign;
  } steps[] = {{diagramwindow::kLeftRight, {47.25f, 94.5f}, -1},
               {diagramwindow::kLeftRight, {47.25f, 94.5f}, -1},
               {diagramwindow::kLeftTop, {5.5f, 0}, 1},
               {diagramwindow::kRightTop, {97.25f, 5.5f}, 1},
               {diagramwindow::kDefaultOrder, {52.75f, 94.5f}, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.order);
    rules.rotate(step.order);
    EXPECT_NEAR(firstPoint().x(), step.first.x(), 1e-4);
    EXPECT_NEAR(firstPoint().y(), step.first.y(), 1e-4);
    EXPECT_EQ(pen.gSignV, step.sign);
    EXPECT_EQ(rules.pressed(Rotation), step.order != diagramwindow::kDefaultOrder);
  }
}

// A mirror and a conversion of Pb-Sn (207.19 and 118.69 g/mol) in either
// order: the eutectic liquid of 61.9 wt% Sn is 73.93 at.% Sn, drawn at
// 26.07 while mirrored. Mirrored, Sn is the end member shown on the left.
TEST_F(Rules, AMirrorAndAConversionInEitherOrder) {
  const auto eutectic = [this] { return pen.tmpSet().pointX(1, 9); };
  open("03-00302-A");
  answerWith(118.69f, 207.19f);
  rules.click(Mirror);
  rules.click(WtToMol);
  EXPECT_NEAR(eutectic(), 100 - 73.93, 0.01);
  EXPECT_EQ(pen.gSwitchV, 100.0f);
  rules.click(Mirror);
  EXPECT_NEAR(eutectic(), 73.93, 0.01);
  EXPECT_EQ(pen.gSignV, 1);
  rules.click(MolToWt);
  EXPECT_EQ(eutectic(), 61.9f);
  EXPECT_EQ(pen.strHorLbTmp, "Wt % Sn");
  EXPECT_EQ(take(), (QStringList{"redraw", "calculator to mol%", "redraw", "redraw", "redraw"}));
}

// One pointer tool at a time; every other command switches both off first.
TEST_F(Rules, OneToolAtATime) {
  open("03-00302-A");
  struct Step {
    Button click;
    QStringList asked;
  };
  const Step steps[] = {
      {CurveFollow, {"curve following on"}},
      {LeverRule, {"curve following off", "clear read-out", "lever rule on"}},
      {CurveFollow, {"lever rule off", "clear read-out", "curve following on"}},
      {CurveFollow, {"curve following off", "clear read-out"}},
      {LeverRule, {"lever rule on"}},
      {ZoomIn, {"lever rule off", "clear read-out", "zoom box on"}},
      {CurveFollow, {"curve following on"}},
      {ZoomOut, {"curve following off", "clear read-out"}},
      {LeverRule, {"lever rule on"}},
      {Mirror, {"lever rule off", "clear read-out", "redraw"}},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(take().join(", "), QString()) << "nothing before";
    rules.click(step.click);
    EXPECT_EQ(take(), step.asked) << int(step.click);
    EXPECT_FALSE(rules.pressed(CurveFollow) && rules.pressed(LeverRule));
  }
  EXPECT_TRUE(rules.pressed(Mirror));
}

TEST_F(Rules, ZoomLevels) {
  open("03-00302-A");
  rules.click(CurveFollow);
  take();
  for (int level = 1; level <= diagramwindow::kDeepestZoom; ++level) zoom.zoomIn({});
  rules.click(ZoomIn);
  EXPECT_TRUE(take().isEmpty()) << "not even curve following goes off";
  EXPECT_TRUE(rules.pressed(CurveFollow));
  rules.click(ZoomOut);
  EXPECT_EQ(take(), (QStringList{"curve following off", "clear read-out", "zoom out to 1"}));
  rules.click(ZoomOut);
  EXPECT_EQ(take(), (QStringList{"zoom box off", "zoom out to 0"}));
  rules.click(ZoomOut);
  EXPECT_TRUE(take().isEmpty());
  EXPECT_EQ(zoom.level(), 0);
  rules.click(ZoomIn);
  EXPECT_EQ(take(), QStringList{"zoom box on"}) << "the next box zooms";
  EXPECT_FALSE(rules.pressed(CurveFollow) || rules.pressed(LeverRule));
}

// A refused overlay leaves the diagram as shown, nothing drawn anew: a
// pick of another type (the read has said why), of no common range, of
// another unit as shown.
TEST_F(Rules, ARefusedOverlayLeavesTheDiagramAsShown) {
  open("03-00302-A");
  rules.click(Mirror);
  rules.click(Overlay);
  EXPECT_EQ(take(), (QStringList{"redraw", "overlay picker"})) << "nothing picked: nothing drawn";
  const struct {
    const char* overlay;
    QStringList asked;
  } cases[] = {{"02-00201-A", {"overlay picker"}},
               {"01-00102-B", {"overlay picker", "tell These two diagrams have no common range!"}},
               {"03-00301-A",
                {"overlay picker", "tell A mol%(or wt%) diagram can not be overlaid on a wt%(or mol%) diagram!"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.overlay);
    pickOverlay(c.overlay);
    rules.click(Overlay);
    EXPECT_EQ(take(), c.asked);
    EXPECT_FALSE(rules.pressed(Overlay));
    EXPECT_TRUE(rules.pressed(Mirror));
    EXPECT_EQ(pen.gSignV, -1);
    EXPECT_EQ(pen.tmpSet().pointX(1, 9), 100 - 61.9f);
  }
}

// The overlay follows the view: mirrored about the diagram's axis, put in
// its corner order, converted with the diagram's end members; one that
// cannot be converted (Cu-Ni under Pb-Sn) goes with a message.
TEST_F(Rules, TheOverlayFollowsTheView) {
  open("01-00102-A"); // CaO-SiO2, 0..100 wt% SiO2
  pickOverlay("01-00102-B");
  rules.click(Overlay);
  EXPECT_EQ(take(), (QStringList{"overlay picker", "redraw"}));
  ASSERT_TRUE(rules.pressed(Overlay));
  const auto overlayX = [this] { return pen.overSet().pointX(1, 1); };
  const float asRead = pen.overlayAsRead.pointX(1, 1);
  rules.click(Mirror);
  EXPECT_EQ(overlayX(), 100 - asRead);
  // CaO 56.077 and SiO2 60.084 g/mol, SiO2 shown on the left.
  answerWith(60.084f, 56.077f);
  rules.click(WtToMol);
  const double mol = 100 * 56.077 * asRead / (56.077 * asRead + 60.084 * (100 - asRead));
  EXPECT_NEAR(overlayX(), 100 - mol, 1e-3);
  EXPECT_EQ(pen.strHorLbOver, "Mol %");
  rules.click(Mirror);
  EXPECT_NEAR(overlayX(), mol, 1e-3);
  take();

  open("02-00201-A");
  pickOverlay("02-00204-A");
  rules.click(Overlay);
  rules.rotate(diagramwindow::kLeftTop);
  EXPECT_EQ(pen.strMessOver(1), pen.strMessTmp(1));
  EXPECT_EQ(pen.strMessOver(1), "{rCaO");
  take();

  open("03-00302-A");
  answerWith(207.19f, 118.69f);
  rules.click(WtToMol);
  pickOverlay("03-00301-A");
  rules.click(Overlay);
  ASSERT_TRUE(rules.pressed(Overlay)) << "both in mol% as shown";
  take();
  rules.click(MolToWt);
  EXPECT_EQ(take(), (QStringList{"redraw", "tell The overlay was taken off: its end members are not this "
                                           "diagram's, so it can not be converted with their formula weights."}));
  EXPECT_FALSE(rules.pressed(Overlay));
  EXPECT_EQ(pen.strHorLbTmp, "Wt % Sn");
}

// The end members as the calculator names them: from the system of the
// title, placed by the axis title (binary) or the corner names (ternary),
// exchanged as the view shows them.
TEST_F(Rules, TheEndMembersAsShown) {
  using Names = diagramwindow::EndMembers<QString>;
  const auto shown = [this] { return rules.view().exchanged(diagramwindow::endMembersOf(pen.readSet())); };
  const struct {
    const char* diagram;
    Names asRead;
  } cases[] = {
      {"03-00302-A", {"Pb", "Sn", ""}},        {"01-00101-A", {"SiO2", "Al2O3", ""}}, // "Wt % Al2O3"
      {"ZR-00402-A", {"ZrO2", "CaO", ""}},     {"03-00309-A", {"NaCl", "KCl", ""}},
      {"02-00201-A", {"CaO", "Al2O3", "SiO2"}}, {"02-00201-B", {"", "", ""}},           // part of the triangle
      {"03-00310-A", {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diagram);
    open(c.diagram);
    EXPECT_EQ(shown(), c.asRead);
  }
  open("03-00302-A");
  rules.click(Mirror);
  EXPECT_EQ(shown(), (Names{"Sn", "Pb", ""}));
  open("02-00201-A");
  const std::pair<int16_t, Names> orders[] = {{diagramwindow::kLeftRight, {"Al2O3", "CaO", "SiO2"}},
                                              {diagramwindow::kLeftTop, {"SiO2", "Al2O3", "CaO"}},
                                              {diagramwindow::kRightTop, {"CaO", "SiO2", "Al2O3"}},
                                              {diagramwindow::kDefaultOrder, {"CaO", "Al2O3", "SiO2"}}};
  for (const auto& [order, names] : orders) {
    rules.rotate(order);
    EXPECT_EQ(shown(), names) << order;
  }
}

} // namespace
