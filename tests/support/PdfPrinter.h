#pragma once
// A printer object that prints A4 pages at 600 dpi into a PDF file, and the
// runner of the programs that read such files back (pdftotext, pdfinfo).

#include "platform/surface/PrinterObject.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace testsupport {

std::unique_ptr<surface::PrinterObject> pdfPrinter(const QString& path);

// Runs a program to its end; its standard output.
QString runProgram(const QString& program, const QStringList& args);

} // namespace testsupport
