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

// Pages and text of a PDF file as poppler's tools read them: the text of one
// page (from 1), or of the whole file for page 0; with layout, one line of
// text for each printed line. -1 pages when pdfinfo cannot read the file.
int pdfPages(const QString& path);
QString pdfText(const QString& path, int page = 0, bool layout = false);

} // namespace testsupport
