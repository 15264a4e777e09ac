#include "windows/diagram/FigureTree.h"

#include "platform/vb/Strings.h"

namespace diagramwindow {

bool namesDiagramFiles(const QString& filePaths) {
  return filePaths.endsWith(QLatin1String(".pd")) || filePaths.endsWith(QLatin1String(".PD"));
}

QString rootNodeText(const QString& figNum) { return QStringLiteral("Fig: ") + vb::Trim(figNum); }

QStringList childNodeTexts(const QString& figNum, const QStringList& orders, const QString& figNumList,
                           const QString& filePaths) {
  const QString figure = vb::Trim(figNum);
  if (orders.isEmpty()) return {figure};
  const QStringList numbers = figNumList.isEmpty() ? QStringList() : vb::Split(figNumList, QStringLiteral(","));
  const bool files = namesDiagramFiles(filePaths);
  QStringList texts;
  for (int i = 0; i < orders.size(); ++i) {
    QString text = figure + QStringLiteral("-") + orders[i];
    if (files) {
      const QString number = i < numbers.size() ? numbers[i] : QString();
      text += QStringLiteral("[") + vb::Trim(number.section(QLatin1Char('/'), 0, 0)) + QStringLiteral("]");
    }
    texts << text;
  }
  return texts;
}

QString orderOfNodeText(const QString& nodeText, const QString& figNum) {
  // The node texts carry the trimmed number, so a number stored with blanks
  // is removed in that form.
  QString rest = nodeText;
  rest.remove(vb::Trim(figNum));
  if (!vb::Trim(rest).isEmpty()) rest = vb::Trim(rest.remove(QLatin1Char('-')));
  return rest.left(1);
}

QString diagramFileOf(const QString& filePaths, int orderPosition) {
  const QStringList paths = vb::Split(filePaths, QStringLiteral(","));
  if (paths.size() == 1) return paths[0];
  if (orderPosition >= 1 && orderPosition <= paths.size()) return paths[orderPosition - 1];
  return QString();
}

} // namespace diagramwindow
