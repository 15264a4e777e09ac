#pragma once
// The growth of the process's peak resident memory from the object's making
// on, in MB: Linux keeps the peak (VmHWM), and writing 5 to clear_refs sets
// it back to the memory resident now. Memory freed before is given back to
// the system first, so that what is measured is not taken from it unseen.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <malloc.h>

class PeakMemory {
public:
  PeakMemory() : start_((malloc_trim(0), kilobytes("VmRSS"))) {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
  }
  double growthMB() const { return double(kilobytes("VmHWM") - start_) / 1024.0; }

private:
  static qint64 kilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QRegularExpression line(QString::fromLatin1(field) + QStringLiteral(":\\s+(\\d+)"));
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
  }
  qint64 start_;
};
