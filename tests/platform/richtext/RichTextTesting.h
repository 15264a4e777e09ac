#pragma once
// Shared by the rich-text tests: fixtures, reading RTF into a document,
// the format of a piece of text, and the outside programs that read back
// what we write.

#include "platform/richtext/PageGeometry.h"
#include "support/PdfPrinter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextDocument>
#include <memory>

namespace richtext::testing {

QByteArray fixture(const QString& name); // tests/data/rtf/<name>

std::unique_ptr<QTextDocument> read(QByteArrayView rtf, PageGeometry* page = nullptr);

// The paragraphs of a document's text, line breaks and no-break spaces
// as they stand.
QStringList paragraphs(const QTextDocument& document);

// The character format of the first character of the first occurrence of
// text, and the format of its paragraph. Fails the test when it is absent.
QTextCharFormat formatOf(const QTextDocument& document, const QString& text);
QTextBlockFormat paragraphOf(const QTextDocument& document, const QString& text);
QString familyOf(const QTextCharFormat& format);

// Runs a program and returns what it wrote to its standard output.
QString run(const QString& program, const QStringList& arguments);

// Pages and text of a PDF file as poppler's tools read them.
using testsupport::pdfPages;
using testsupport::pdfText;

} // namespace richtext::testing
