#include "shell/ChmArchive.h"

#include <QFile>
#include <chm_lib.h>

namespace shell {
namespace {

QByteArray objectPath(const QString& path) {
  QString p = path;
  if (!p.startsWith(QLatin1Char('/'))) p.prepend(QLatin1Char('/'));
  return p.toUtf8();
}

// The text of a #SYSTEM record: up to its first NUL.
QString recordText(const QByteArray& data, int offset, int length) {
  QByteArray text = data.mid(offset, length);
  const int nul = int(text.indexOf('\0'));
  if (nul >= 0) text.truncate(nul);
  return QString::fromLatin1(text);
}

} // namespace

ChmArchive::ChmArchive(const QString& path) {
  file_ = chm_open(QFile::encodeName(path).constData());
  if (file_) readSystemFile();
}

ChmArchive::~ChmArchive() {
  if (file_) chm_close(file_);
}

bool ChmArchive::contains(const QString& path) const {
  if (!file_) return false;
  chmUnitInfo info;
  return chm_resolve_object(file_, objectPath(path).constData(), &info) == CHM_RESOLVE_SUCCESS;
}

QByteArray ChmArchive::read(const QString& path) const {
  if (!file_) return {};
  chmUnitInfo info;
  if (chm_resolve_object(file_, objectPath(path).constData(), &info) != CHM_RESOLVE_SUCCESS) return {};
  // Pages are small; anything beyond this is not a help page.
  constexpr LONGUINT64 kLargest = 64 * 1024 * 1024;
  if (info.length == 0 || info.length > kLargest) return {};
  QByteArray data(qsizetype(info.length), '\0');
  const LONGINT64 got = chm_retrieve_object(file_, &info, reinterpret_cast<unsigned char*>(data.data()), 0,
                                            LONGINT64(info.length));
  if (got <= 0) return {};
  data.truncate(qsizetype(got));
  return data;
}

// #SYSTEM: a version word, then records of a 16-bit code, a 16-bit length
// and the data (0 contents file, 1 index file, 2 default topic, 3 title).
void ChmArchive::readSystemFile() {
  const QByteArray data = read(QStringLiteral("/#SYSTEM"));
  auto word = [&](int at) { return int(quint8(data[at])) | int(quint8(data[at + 1])) << 8; };
  for (int at = 4; at + 4 <= data.size();) {
    const int code = word(at), length = word(at + 2);
    if (at + 4 + length > data.size()) break;
    switch (code) {
    case 0: contentsFile_ = recordText(data, at + 4, length); break;
    case 1: indexFile_ = recordText(data, at + 4, length); break;
    case 2: defaultTopic_ = recordText(data, at + 4, length); break;
    case 3: title_ = recordText(data, at + 4, length); break;
    default: break;
    }
    at += 4 + length;
  }
}

} // namespace shell
