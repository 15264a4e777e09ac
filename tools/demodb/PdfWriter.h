#pragma once
// A small writer of real PDF documents from plain text, for the demo
// database's PDF commentaries: Helvetica, wrapped lines, A4 pages. A line
// that starts with "# " is set as a bold heading.

#include <QByteArray>
#include <QString>

QByteArray pdfFromText(const QString& text);
