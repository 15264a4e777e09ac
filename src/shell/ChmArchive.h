#pragma once
// Read access to a compiled HTML help file: its pages and the names of its
// default topic, contents and index files and its title.

#include <QByteArray>
#include <QString>

struct chmFile;

namespace shell {

class ChmArchive {
public:
  explicit ChmArchive(const QString& path);
  ~ChmArchive();
  ChmArchive(const ChmArchive&) = delete;
  ChmArchive& operator=(const ChmArchive&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // A file of the archive by its path ("/index.html" or "index.html"); empty when missing.
  QByteArray read(const QString& path) const;
  bool contains(const QString& path) const;

  QString title() const { return title_; }
  QString defaultTopic() const { return defaultTopic_; }
  QString contentsFile() const { return contentsFile_; }
  QString indexFile() const { return indexFile_; }

private:
  void readSystemFile();

  chmFile* file_ = nullptr;
  QString title_, defaultTopic_, contentsFile_, indexFile_;
};

} // namespace shell
