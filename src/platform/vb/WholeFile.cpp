#include "platform/vb/WholeFile.h"

#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vb {

// Passes every write on to the file, whole: a write the file takes only in
// part is a failure (Qt counts it a success), and its cause is kept.
class WholeFile::Device : public QIODevice {
public:
  explicit Device(const QString& path) : path_(path) {
    const QFileInfo target(path);
    if (path.isEmpty()) fail(QStringLiteral("no file name was given"));
    if (target.isDir()) fail(QStringLiteral("a folder of that name is there"));
    if (target.exists() && !target.isFile()) file_ = std::make_unique<QFile>(path);
    else file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(file_->errorString());
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

  bool touched() const { return touched_; }

  void commit() {
    if (!cause_.isEmpty()) fail(cause_);
    auto* save = qobject_cast<QSaveFile*>(file_.get());
    if (save ? !save->commit() : !file_->flush()) fail(file_->errorString());
    close();
  }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override {
    touched_ = true;
    if (!cause_.isEmpty()) return -1;
    for (qint64 done = 0; done < length;) {
      const qint64 written = file_->write(data + done, length - done);
      if (written <= 0) {
        cause_ = file_->errorString();
        return -1;
      }
      done += written;
    }
    return length;
  }

private:
  [[noreturn]] void fail(const QString& cause) const {
    Raise(err::PathFileAccessError, QStringLiteral("Could not write the file \"%1\": %2. Any file of that name is "
                                                   "left as it was.")
                                        .arg(QDir::toNativeSeparators(path_), cause));
  }

  QString path_;
  std::unique_ptr<QFileDevice> file_;
  QString cause_;
  bool touched_ = false;
};

WholeFile::WholeFile(const QString& path) : device_(std::make_unique<Device>(path)) {}

// An uncommitted QSaveFile drops its temporary file.
WholeFile::~WholeFile() = default;

QIODevice& WholeFile::device() { return *device_; }

bool WholeFile::touched() const { return device_->touched(); }

void WholeFile::commit() { device_->commit(); }

void writeWholeFile(const QString& path, QByteArrayView bytes) {
  WholeFile file(path);
  file.device().write(bytes.data(), bytes.size());
  file.commit();
}

} // namespace vb
