/*
 * Builds and reads back the list keys and diagram rows. Commentary keys are KEY_ and the number;
 * information keys are KEY_Info_ and the citation. The readers take the number from a fixed
 * position, or strip the prefix to get the citation.
 */
#include "windows/search/ResultRows.h"

#include "platform/db/Connection.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace search {
namespace {
const QString kKey = QStringLiteral("KEY_");
const QString kInfoKey = QStringLiteral("KEY_Info_");
} // namespace

QString commentaryKey(double commentaryId) { return kKey + vb::CStr(commentaryId); }
QString infoKey(const QString& citationNo) { return kInfoKey + citationNo; }
bool isInfoKey(const QString& key) { return key.contains(QLatin1String("_Info_")); }
// Val reads a number from the start of the text and gives 0 when there is none, so an information
// key yields 0.
double commentaryNumberOfKey(const QString& key) { return vb::Val(vb::Trim(key).mid(4)); }
QString citationOfKey(const QString& key) { return QString(key).remove(kInfoKey); }

QString cleanFigOrder(const QVariant& stored) {
  // For example, " a  b " is trimmed to "a  b", loses its double blank to become "ab", and is
  // trimmed again.
  return vb::Trim(vb::Trim(db::fieldText(stored)).remove(QStringLiteral("  ")));
}

DiagramRow diagramRow(int number, double commentaryId, const QString& figNo, const QString& figOrder,
                      const QString& volume) {
  return {kKey + QString::number(number),
          figOrder.isEmpty() ? figNo : figNo + QLatin1Char('-') + figOrder,
          vb::CStr(commentaryId),
          figNo,
          figOrder,
          volume};
}

} // namespace search
