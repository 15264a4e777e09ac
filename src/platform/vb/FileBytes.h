#pragma once
// Reading and writing a file's bytes through its descriptor, whole: a part
// the system takes or gives only in part is continued, an interrupted call
// is made again. And the system's words for what went wrong.

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace vb {

// Writes the `length` bytes at `data` at the offset `at` of the file (or
// where it stands, for -1). The error number, or 0; `written`, where given,
// counts the bytes that went to the file.
int writeAll(int fd, const char* data, qint64 length, off_t at = -1, qint64* written = nullptr);

// Every byte of the file open as `fd`, read from its start; false, with
// errno saying why, when one cannot be read.
bool readAll(int fd, QByteArray& bytes);

// The system's cause for the error number, as its messages give it ("No
// space left on device").
QString causeOf(int error);

} // namespace vb
