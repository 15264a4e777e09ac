/*
 * Builds the result list's fixed-width text: a line of captions, a rule of 150 underscores, then
 * one padded line per row, every line ending in CR LF.
 */
#include "windows/search/SearchListText.h"

#include "platform/vb/Strings.h"

namespace search {
namespace {

constexpr int kWidths[] = {26, 25, 55, 120, 20};
const QString kLineEnd = QStringLiteral("\r\n");

QString paddedLine(const QStringList& cells) {
  QString line;
  // Only the first five cells are used; a shorter row gets empty cells, since value() past the end
  // returns an empty string.
  for (int i = 0; i < int(std::size(kWidths)); ++i) line += PadCell(cells.value(i), kWidths[i]);
  return line + kLineEnd;
}

} // namespace

const QStringList& resultColumnCaptions() {
  static const QStringList captions{QStringLiteral("Veduz Vol."), QStringLiteral("Fig. No."),
                                    QStringLiteral("Chemical System"), QStringLiteral("Authors"),
                                    QStringLiteral("Pub Year")};
  return captions;
}

QString PadCell(const QString& text, int width) {
  const QString cell = vb::Trim(text);
  if (cell.size() >= width) return cell + QStringLiteral("   ");
  // For example, "1985" in the 20-wide year column gets 16 trailing blanks.
  return cell + QString(width - cell.size(), QLatin1Char(' '));
}

QString searchListText(const QList<QStringList>& rows) {
  QString text = paddedLine(resultColumnCaptions()) + QString(150, QLatin1Char('_')) + kLineEnd;
  for (const QStringList& row : rows) text += paddedLine(row);
  return text;
}

} // namespace search
