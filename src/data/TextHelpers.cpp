/*
 * Small text and file tests, each run inside vb::trap so that a failing step is reported and the
 * function returns its starting result: empty text or false.
 */
#include "data/TextHelpers.h"

#include "platform/vb/Strings.h"
#include "platform/vb/Trap.h"

#include <QFileInfo>

namespace Module_Main_CD {
namespace {
vb::TrapSite plainSite(const char* procedure) { return vb::TrapSite::module(QString::fromLatin1(procedure)).plain(); }
} // namespace

QString TrimQuotations(const QString& text) {
  QString result;
  vb::trap(vb::TrapSite::module(QStringLiteral("TrimQuotations")), [&] {
    QString t = vb::Trim(text);
    // Only one pair is removed: '"a b"' gives 'a b', and '""x""' gives '"x"'.
    if (vb::Left(t, 1) == QLatin1String("\"") && vb::Right(t, 1) == QLatin1String("\"")) {
      t = vb::Trim(vb::Mid(t, 2));
      // A lone quote leaves nothing to cut: the invalid call is reported.
      t = vb::Trim(vb::Left(t, int(t.size()) - 1));
    }
    result = t;
  });
  return result;
}

QString TrimHyphens(const QString& text) {
  QString result;
  vb::trap(plainSite("TrimHyphens"), [&] {
    QString t = vb::Trim(text);
    while (t.startsWith(QLatin1Char('-'))) t = vb::Trim(t.mid(1));
    while (t.endsWith(QLatin1Char('-'))) t = vb::Trim(t.left(t.size() - 1));
    result = t;
  });
  return result;
}

bool StringExisted(const QString& list, const QString& item) {
  bool found = false;
  vb::trap(plainSite("StringExisted"), [&] {
    // Only whole elements match: in "1-12" the item "12" is found, but "2" is not.
    for (const QString& element : vb::Split(list, QStringLiteral("-")))
      if (element == item) {
        found = true;
        return;
      }
  });
  return found;
}

bool FileExists(const QString& path) {
  bool exists = false;
  // An empty path gives false without asking QFileInfo.
  vb::trap(plainSite("FileExists"), [&] { exists = !path.isEmpty() && QFileInfo(path).isFile(); });
  return exists;
}

} // namespace Module_Main_CD
