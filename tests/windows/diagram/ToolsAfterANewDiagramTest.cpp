// The tools search the picture the canvas shows now, never one drawn for
// the canvas before: the orders of CaO-SiO2 (figure 00102), A the whole
// diagram and B its silica-rich part, draw the two-liquid dome at other
// places of the canvas, and a walk along the dome of the order shown,
// opened from the figure tree right after a walk on the other, keeps to
// that dome from end to end (CurveWalks).

#include "CurveWalks.h"

#include "platform/controls/TreeView.h"

using namespace windowtest;

namespace {

using ToolsAfterANewDiagram = CurveWalks;

TEST_F(ToolsAfterANewDiagram, AWalkFollowsTheDiagramOpenedFromTheTree) {
  // Each order's node in the tree and the dome's place among its curves.
  const struct {
    QString order;
    int node;
    size_t dome;
  } shown[] = {{"A", 2, 7}, {"B", 3, 3}, {"A", 2, 7}};
  MainQORGUIFrm_CD* w = open("01", "00102", "A,B", "A");
  ASSERT_TRUE(w);
  for (const auto& order : shown) {
    SCOPED_TRACE(order.order.toStdString());
    clickNode(w->fileTree, w->fileTree->Node(order.node));
    ASSERT_EQ(w->SelectedFigOrder, order.order);
    const BinaryText text = readBinaryText(QStringLiteral("01-00102-") + order.order);
    ASSERT_EQ(text.curves[order.dome - 1].points.front(), QPointF(72, 1698)) << "the dome";
    std::vector<QPointF> dome;
    for (const QPointF& p : drawnLine(text.curves[order.dome - 1])) dome.push_back(text.worldOf(p));
    expectWalk(w, inPixels(w, dome, false));
  }
}

} // namespace
