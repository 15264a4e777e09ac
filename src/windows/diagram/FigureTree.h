#pragma once
// The rules of the diagram window's figure tree: its nodes for a figure,
// each the order it opens and the caption drawn from it, and the diagram
// file that belongs to the chosen order when the figure's diagrams come
// from files.

#include <QString>
#include <QStringList>
#include <vector>

namespace diagramwindow {

// True when the file paths name ".PD" files (the list ends in ".pd" or ".PD").
bool namesDiagramFiles(const QString& filePaths);

// The root's text: "Fig: " and the trimmed figure number.
QString rootNodeText(const QString& figNum);

// A child of the root: the order it opens and the caption it shows.
struct FigureNode {
  QString order;
  QString caption;
  bool operator==(const FigureNode&) const = default;
};

// The root's children, one per order, captioned "<figure>-<order>", or,
// when the file paths name diagram files, "<figure>-<order>[<diagram
// number>]" with the i-th item of figNumList cut before its first "/".
// Without orders, one child of no order captioned with the trimmed figure
// number.
std::vector<FigureNode> figureNodes(const QString& figNum, const QStringList& orders, const QString& figNumList,
                                    const QString& filePaths);

// The diagram file of a figure's order, relative to the diagram folder: the
// only path of a one-item list, else the path at the order's position (from
// 1) in the order list; empty when there are no paths or none at that position.
QString diagramFileOf(const QString& filePaths, int orderPosition);

} // namespace diagramwindow
