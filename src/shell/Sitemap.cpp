/*
 * Parses help sitemap HTML by scanning tags with regular expressions and ignoring the text between
 * them. A text/sitemap OBJECT collects its Name and Local params into an entry, and UL tags open
 * and close the nesting level that the entry joins.
 */
#include "shell/Sitemap.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace shell {
namespace {

QString attribute(const QString& tag, const QString& name) {
  // The value may be double-quoted, single-quoted or bare up to whitespace or '>', and case is
  // ignored. Only the first match counts, and entities in the value are decoded.
  const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
                              QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = re.match(tag);
  if (!m.hasMatch()) return {};
  const QString raw = !m.captured(1).isNull() ? m.captured(1) : !m.captured(2).isNull() ? m.captured(2) : m.captured(3);
  return QTextDocumentFragment::fromHtml(raw).toPlainText();
}

} // namespace

std::vector<SitemapEntry> parseSitemap(const QString& html) {
  std::vector<SitemapEntry> roots;
  // The open lists, innermost last: the outermost <UL> holds the roots, a
  // deeper one the children of the last entry of the list it sits in.
  std::vector<std::vector<SitemapEntry>*> lists;
  bool inObject = false;
  SitemapEntry current;
  const QRegularExpression tagPattern(QStringLiteral("<\\s*(/?)\\s*([A-Za-z]+)([^>]*)>"));
  for (auto it = tagPattern.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const bool closing = !m.captured(1).isEmpty();
    const QString name = m.captured(2).toLower();
    const QString rest = m.captured(3);
    if (name == QLatin1String("object")) {
      if (!closing && attribute(rest, QStringLiteral("type")).compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0) {
        inObject = true;
        current = SitemapEntry();
      } else if (closing && inObject) {
        inObject = false;
        // An entry without a name is dropped; entries outside any UL go to the roots.
        if (!current.name.isEmpty()) (lists.empty() ? &roots : lists.back())->push_back(current);
      }
    } else if (name == QLatin1String("param") && inObject) {
      const QString param = attribute(rest, QStringLiteral("name")).toLower();
      // The first Name param and the first Local param of an object are kept; later ones are
      // ignored.
      if (param == QLatin1String("name") && current.name.isEmpty()) current.name = attribute(rest, QStringLiteral("value"));
      else if (param == QLatin1String("local") && current.local.isEmpty()) current.local = attribute(rest, QStringLiteral("value"));
    } else if (name == QLatin1String("ul")) {
      if (closing) {
        if (!lists.empty()) lists.pop_back();
      } else if (lists.empty()) {
        lists.push_back(&roots);
      } else {
        std::vector<SitemapEntry>* parent = lists.back();
        // A UL with no entry before it in the parent list adds its entries to the parent list
        // itself; otherwise they become children of that list's last entry.
        lists.push_back(parent->empty() ? parent : &parent->back().children);
      }
    }
  }
  return roots;
}

} // namespace shell
