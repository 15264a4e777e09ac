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
  // screen. One pass over the text, each size rewritten in place.
  const QStringView sizeWord(u"\\fs2");
  QChar* chars = text.data();
  for (qsizetype at = text.indexOf(sizeWord); at >= 0 && at + 4 < text.size(); at = text.indexOf(sizeWord, at + 4)) {
    if (chars[at + 4] == u'4') {
      chars[at + 3] = u'1'; // \fs24: \fs18
      chars[at + 4] = u'8';
    } else if (chars[at + 4] == u'8') {
      chars[at + 4] = u'2'; // \fs28: \fs22
    }
  }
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
