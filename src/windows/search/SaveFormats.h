#pragma once
// How a commentary is saved: the format code that a file name's ending
// chooses, the page record that leads a file in the text control's own
// format, and the name the Save As dialog offers.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace richtext {
struct PageGeometry;
}

namespace File_CD {

// Format codes of the text control's Save, by the end of the file name
// (compared without regard to case, no dot needed): "TXM" 3, "RTF" 5, "HTML"
// or "HTM" 4, "DOC" 9, "XML" 10, "CSS" 11, "PDF" 12, anything else 1 (text).
int16_t GetFileFormatByExtension(const QString& fileName);

// The 30 bytes before a document in the control's own format, little-endian:
// 23, the left, top, right and bottom margins, the page height and width
// (32 bits each) and a 16-bit 0.
inline constexpr int kPageRecordSize = 30;
QByteArray pageRecord(const richtext::PageGeometry& page);

// The file name the Save As dialog starts with: what follows the first "No."
// of the window's caption (" 00101" for "Commentary For Fig. No. 00101"),
// or nothing when the caption holds none.
QString initialSaveName(const QString& caption);

} // namespace File_CD
