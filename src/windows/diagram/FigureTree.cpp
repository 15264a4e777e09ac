/*
 * Builds the figure tree's captions from a figure's orders and diagram numbers, and picks the
 * diagram file for an order from a comma-separated path list.
 */
#include "windows/diagram/FigureTree.h"

#include "platform/vb/Strings.h"

namespace diagramwindow {

bool namesDiagramFiles(const QString& filePaths) {
  return filePaths.endsWith(QLatin1String(".pd")) || filePaths.endsWith(QLatin1String(".PD"));
}

QString rootNodeText(const QString& figNum) { return QStringLiteral("Fig: ") + vb::Trim(figNum); }

std::vector<FigureNode> figureNodes(const QString& figNum, const QStringList& orders, const QString& figNumList,
                                    const QString& filePaths) {
  const QString figure = vb::Trim(figNum);
  if (orders.isEmpty()) return {{QString(), figure}};
  const QStringList numbers = figNumList.isEmpty() ? QStringList() : vb::Split(figNumList, QStringLiteral(","));
  const bool files = namesDiagramFiles(filePaths);
  std::vector<FigureNode> nodes;
  for (int i = 0; i < orders.size(); ++i) {
    QString caption = figure + QStringLiteral("-") + orders[i];
    if (files) {
      const QString number = i < numbers.size() ? numbers[i] : QString();
      // Example: figure "12", order "a" and item "3/x" give "12-a[3]"; an order past the end of
      // figNumList gets "12-a[]".
      caption += QStringLiteral("[") + vb::Trim(number.section(QLatin1Char('/'), 0, 0)) + QStringLiteral("]");
    }
    nodes.push_back({orders[i], caption});
  }
  return nodes;
}

QString diagramFileOf(const QString& filePaths, int orderPosition) {
  const QStringList paths = vb::Split(filePaths, QStringLiteral(","));
  // A single path serves every order position, even zero or one out of range.
  if (paths.size() == 1) return paths[0];
  // Positions count from 1: "a.pd,b.pd" with position 2 gives "b.pd".
  if (orderPosition >= 1 && orderPosition <= paths.size()) return paths[orderPosition - 1];
  return QString();
}

} // namespace diagramwindow
