#include "support/TouchedControls.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {
namespace {

// A field keeps to its column: a caption holds no tab or line end.
QString field(QString text) { return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

QString unqualified(const char* className) { return QString::fromLatin1(className).section(QStringLiteral("::"), -1); }

QString recordOf(const testing::TestInfo& test) {
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return touchRecordFolder() + QStringLiteral("/%1/%2.%3.tsv")
                                   .arg(program, QString::fromUtf8(test.test_suite_name()), QString::fromUtf8(test.name()));
}

// The test's source file below the repository's root; the compiler names it
// from the build folder, where it runs.
QString sourceFileOf(const testing::TestInfo& test) {
  const QString compiled = QDir(QStringLiteral(VEDUZ_BUILD_DIR)).absoluteFilePath(QString::fromUtf8(test.file()));
  return QDir(QStringLiteral(VEDUZ_SOURCE_DIR)).relativeFilePath(QDir::cleanPath(compiled));
}

} // namespace

// A run that is not to count as the tests' own (a whole program run for
// another check) records elsewhere: VEDUZ_TOUCH_RECORDS names the folder.
QString touchRecordFolder() {
  const QString elsewhere = qEnvironmentVariable("VEDUZ_TOUCH_RECORDS");
  return elsewhere.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/touched") : elsewhere;
}

void startTouchRecord(const testing::TestInfo& test) { QFile::remove(recordOf(test)); }

// The running test is asked at each touch: the child process of a death
// test hears of no test starting, yet writes to its test's record.
void recordTouch(const QWidget* place, const QString& name, const QString& caption) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return;
  QStringList within;
  for (const QWidget* w = place; w; w = w->parentWidget()) within << unqualified(w->metaObject()->className());
  const QString path = recordOf(*test);
  QDir().mkpath(QFileInfo(path).path());
  QFile record(path);
  if (!record.open(QIODevice::Append)) return;
  const QStringList fields{sourceFileOf(*test), QString::fromUtf8(test->test_suite_name()), within.join(QLatin1Char('/')),
                           field(name), field(caption)};
  record.write((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
}

QList<Touch> readTouchRecords() {
  QList<Touch> touches;
  QDirIterator files(touchRecordFolder(), {QStringLiteral("*.tsv")}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile record(files.next());
    if (!record.open(QIODevice::ReadOnly)) continue;
    for (const QString& line : QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QStringList f = line.split(QLatin1Char('\t'));
      if (f.size() == 5) touches << Touch{f[0], f[1], f[2].split(QLatin1Char('/'), Qt::SkipEmptyParts), f[3], f[4]};
    }
  }
  return touches;
}

} // namespace testsupport
