/*
 * Makes printer objects that write PDF files, and reads such files back by running poppler's
 * pdfinfo and pdftotext and parsing what they print.
 */
#include "support/PdfPrinter.h"

#include <QProcess>
#include <QRegularExpression>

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
  // Waits up to 30 seconds; a program that cannot start gives empty output, which callers then
  // read as no pages or no text.
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& path) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runProgram(QStringLiteral("pdfinfo"), {path}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString& path, int page, bool layout) {
  QStringList arguments;
  // The same page as first and last limits the text to that one page; page 0 or less keeps every
  // page.
  if (page > 0) arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  if (layout) arguments << QStringLiteral("-layout");
  return runProgram(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

} // namespace testsupport
