#include "windows/search/CommentaryText.h"

#include "platform/gdi/AnsiText.h"

namespace commentary {

QString assembleCommentary(const QString& header, const QString& body) {
  QString head = header;
  head.replace(QLatin1String("\\plain\\f0\\fs18 \\par\\par\\nowidctlpar\\pard "), QLatin1String("\\nowidctlpar\\pard "));
  // A body of megabytes is copied once.
  QString text;
  text.reserve(head.size() + 1 + body.size() + 3);
  text.append(head).append(QLatin1Char(' ')).append(body).append(QLatin1String("}}}"));
  // Sizes in half points: the stored texts are set a size smaller on the
  // screen (rewritten in place: the sizes keep their length).
  text.replace(QLatin1String("\\fs24"), QLatin1String("\\fs18"));
  text.replace(QLatin1String("\\fs28"), QLatin1String("\\fs22"));
  return text;
}

QString assembleInfoRef(const QString& header, const QString& body) {
  return header + QLatin1Char(' ') + body + QLatin1String("}}}");
}

QByteArray commentaryBytes(const QString& rtf) {
  return gdi::toAnsi(rtf, QByteArrayView("}}}\0", 4));
}

QByteArray infoRefBytes(const QString& rtf) { return gdi::toAnsi(rtf); }

} // namespace commentary
