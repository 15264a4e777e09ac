#include "support/PdfPrinter.h"

#include <QProcess>

namespace testsupport {

std::unique_ptr<surface::PrinterObject> pdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setResolution(600);
  printer->setPageSize(QPageSize(QPageSize::A4));
  return std::make_unique<surface::PrinterObject>(std::move(printer));
}

QString runProgram(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testsupport
