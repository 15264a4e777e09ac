/*
 * Reads the whole file into memory when it is built and then walks it with the cursor pos_. Each
 * read calls rawItem, which skips to the next item, takes it quoted or bare, and then consumes one
 * separator through skipSeparator. skipSeparator records in afterComma_ whether that separator was
 * a comma, which the next rawItem needs to tell an empty item at a line end. Numbers go through
 * Val, then CSng or CInt for the narrower types.
 */
#include "platform/vb/SequentialFile.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/VbError.h"

#include <QFile>

namespace vb {
namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
} // namespace

SequentialFile::SequentialFile(const QString& path) {
  QFile file(path);
  // An empty path raises 53 without trying to open anything.
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) Raise(err::FileNotFound);
  data_ = file.readAll();
}

SequentialFile SequentialFile::fromBytes(const QByteArray& bytes) {
  SequentialFile f;
  f.data_ = bytes;
  return f;
}

bool SequentialFile::atEnd() const { return pos_ >= data_.size(); }

void SequentialFile::skipBlanks() {
  while (pos_ < data_.size() && isBlank(data_[pos_])) ++pos_;
}

// After an item: blanks, then one comma or one line end (CR LF counts as one).
void SequentialFile::skipSeparator() {
  skipBlanks();
  afterComma_ = false;
  if (pos_ >= data_.size()) return;
  if (data_[pos_] == ',') {
    ++pos_;
    afterComma_ = true;
  } else if (data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

QString SequentialFile::rawItem(bool numeric) {
  skipBlanks();
  // For "1,\r\n2", the comma after 1 sets afterComma_, so this read returns an empty item and
  // consumes the CR LF; the next read gives 2.
  if (afterComma_ && pos_ < data_.size() && isLineEnd(data_[pos_])) {
    skipSeparator(); // the line end closes the empty item
    return QString();
  }
  // Blanks and empty lines before an item are skipped.
  while (pos_ < data_.size() && (isBlank(data_[pos_]) || isLineEnd(data_[pos_]))) ++pos_;
  if (pos_ >= data_.size()) Raise(err::InputPastEndOfFile);
  QByteArray item;
  if (data_[pos_] == '"') {
    // A quote with no closing quote takes the rest of the data as the item.
    const qint64 close = data_.indexOf('"', pos_ + 1);
    const qint64 end = close < 0 ? data_.size() : close;
    item = data_.mid(pos_ + 1, end - pos_ - 1);
    pos_ = close < 0 ? data_.size() : close + 1;
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
  } else {
    const qint64 start = pos_;
    // A blank ends only a numeric item: for "12 34", readNumber gives 12, skipSeparator stops at
    // the 3, and the next read gives 34.
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_]) &&
           !(numeric && isBlank(data_[pos_])))
      ++pos_;
    item = data_.mid(start, pos_ - start);
    while (!item.isEmpty() && isBlank(item.back())) item.chop(1);
  }
  skipSeparator();
  return QString::fromLatin1(item);
}

QString SequentialFile::readString() { return rawItem(false); }

double SequentialFile::readNumber() { return Val(rawItem(true)); }

float SequentialFile::readSingle() { return CSng(readNumber()); }

int16_t SequentialFile::readInteger() { return CInt(readNumber()); }

} // namespace vb
