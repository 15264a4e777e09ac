#pragma once
// The rich text a commentary window shows: the database's RTF header and a
// commentary's or a reference's body joined into one document, and the bytes
// the text control loads from it.

#include <QByteArray>
#include <QString>

namespace commentary {

// The header with its paragraph prefix "\plain\f0\fs18 \par\par\nowidctlpar\pard "
// reduced to "\nowidctlpar\pard ", one blank, the body and "}}}"; then, header
// included, every "\fs24" becomes "\fs18" and every "\fs28" "\fs22".
QString assembleCommentary(const QString& header, const QString& body);

// The header unchanged, one blank, the body and "}}}".
QString assembleInfoRef(const QString& header, const QString& body);

// What the control loads for a commentary: the text and "}}}" in the ANSI
// code page, ended by a zero byte.
QByteArray commentaryBytes(const QString& rtf);
// What it loads for a reference: the text in the ANSI code page as it is.
QByteArray infoRefBytes(const QString& rtf);

} // namespace commentary
