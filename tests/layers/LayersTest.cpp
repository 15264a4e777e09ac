// The layers of the code base, read from its sources: a file includes
// headers of its own layer and of those below it, never of one above, and
// no two folders include each other round a cycle. A test folder mirrors
// the source folder it tests and may include what that folder may.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Bottom first; a folder belongs to the first layer its path starts with.
const QStringList kLayers = {"platform",       "data",  "diagram/model", "diagram/draw", "diagram/labels",
                             "diagram/curves", "shell", "windows",       "app"};

int layerOf(const QString& folder) {
  for (int i = 0; i < kLayers.size(); ++i)
    if (folder == kLayers[i] || folder.startsWith(kLayers[i] + QLatin1Char('/'))) return i;
  return -1;
}

const QDir kSource(QStringLiteral(VEDUZ_SOURCE_DIR "/src")), kTests(QStringLiteral(VEDUZ_SOURCE_DIR "/tests"));

struct Include {
  QString file; // below the repository's root
  int line;
  QString header; // as written
  QString from, to; // the folders below src/ or tests/
};

// Every quoted include of the C++ files under `root`, with the folder of the
// header it names: a path is read below src/ and then below tests/ (the
// test helpers), a bare name beside the including file.
QList<Include> includesUnder(const QDir& root, QStringList& unresolved) {
  static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
  QList<Include> found;
  QDirIterator files(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QFileInfo info(files.next());
    const QString from = root.relativeFilePath(info.path());
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString name = QDir(QStringLiteral(VEDUZ_SOURCE_DIR)).relativeFilePath(info.filePath());
    int line = 0;
    while (!file.atEnd()) {
      ++line;
      const QRegularExpressionMatch m = include.match(QString::fromUtf8(file.readLine()));
      if (!m.hasMatch()) continue;
      const QString header = m.captured(1);
      QString to;
      if (!header.contains(QLatin1Char('/')) && QFileInfo::exists(info.path() + QLatin1Char('/') + header)) to = from;
      else if (kSource.exists(header)) to = QFileInfo(header).path();
      else if (kTests.exists(header)) to = QFileInfo(header).path();
      else unresolved << QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(header);
      if (!to.isEmpty()) found << Include{name, line, header, from, to};
    }
  }
  return found;
}

QStringList upwardIncludes(const QList<Include>& includes) {
  QStringList upward;
  for (const Include& i : includes) {
    const int own = layerOf(i.from), theirs = layerOf(i.to);
    if (own >= 0 && theirs > own)
      upward << QStringLiteral("%1:%2 includes \"%3\": layer %4 above %5")
                    .arg(i.file)
                    .arg(i.line)
                    .arg(i.header, kLayers[theirs], kLayers[own]);
  }
  return upward;
}

// A cycle of folders including each other, as "a -> b -> a", or empty.
QString cycleOf(const QList<Include>& includes) {
  QHash<QString, QSet<QString>> edges;
  for (const Include& i : includes)
    if (i.from != i.to) edges[i.from].insert(i.to);
  QHash<QString, int> state; // 1 on the path being walked, 2 done
  QStringList path;
  std::function<bool(const QString&)> walk = [&](const QString& folder) {
    state[folder] = 1;
    path << folder;
    QStringList next(edges.value(folder).begin(), edges.value(folder).end());
    next.sort();
    for (const QString& to : next) {
      if (state.value(to) == 1) {
        path << to;
        path = path.mid(path.indexOf(to));
        return true;
      }
      if (state.value(to) == 0 && walk(to)) return true;
    }
    path.removeLast();
    state[folder] = 2;
    return false;
  };
  QStringList folders = edges.keys();
  folders.sort();
  for (const QString& folder : folders)
    if (state.value(folder) == 0 && walk(folder)) return path.join(QStringLiteral(" -> "));
  return {};
}

std::string lines(const QStringList& texts) { return texts.join(QLatin1Char('\n')).toStdString(); }

// Checks that every include of the files under `root` names a file of the
// tree, of the file's own layer or one below; the includes read.
QList<Include> expectIncludesDownward(const QDir& root) {
  QStringList unresolved;
  const QList<Include> includes = includesUnder(root, unresolved);
  EXPECT_GT(includes.size(), 100) << "the files under " << root.path().toStdString() << " were read";
  EXPECT_TRUE(unresolved.isEmpty()) << "includes of no file of the tree:\n" << lines(unresolved);
  EXPECT_TRUE(upwardIncludes(includes).isEmpty()) << lines(upwardIncludes(includes));
  return includes;
}

TEST(Layers, NoSourceIncludesALayerAboveItsOwn) {
  const QList<Include> includes = expectIncludesDownward(kSource);
  EXPECT_EQ(cycleOf(includes).toStdString(), "");
}

TEST(Layers, NoTestIncludesALayerAboveTheOneItTests) { expectIncludesDownward(kTests); }

} // namespace
