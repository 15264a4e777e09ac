#pragma once
// Reads RTF into a QTextDocument: fonts and colours, character and paragraph
// formatting, tabs and line breaks, \'hh in the document's (or the font's)
// code page, \uN with \ucN, HYPERLINK fields as links (see LinkFields.h),
// table rows as lines with their cells separated by tabs, and the page size
// and margins. Destinations it does not show (pictures, headers, style
// sheets, {\*...}) and unknown control words are skipped.
//
// Damaged input is read as far as it makes sense: unbalanced braces, text
// after the last closing brace, NUL bytes, truncated escapes, \bin lengths
// past the end and absurd nesting never stop the reader; it keeps what it
// could read. Texts assembled from a header and a body (the body with its
// own font table or none, the closing braces missing) read as one document.

#include "platform/richtext/PageGeometry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

class QTextDocument;

namespace richtext {

// Replaces the content of the document by the RTF text. Returns the page
// the text gives (the RTF defaults where it names none).
PageGeometry readRtf(QByteArrayView rtf, QTextDocument& document);

// The same a part at a time, for a caller that answers the user between
// the parts: the document holds what is read so far (text that waits for
// its format may follow). It is emptied at once, and must outlive the
// reading and change by nothing else meanwhile. The reading keeps a copy
// of the text.
class RtfReading {
public:
  RtfReading(const QByteArray& rtf, QTextDocument& document);
  ~RtfReading();
  RtfReading(const RtfReading&) = delete;
  RtfReading& operator=(const RtfReading&) = delete;

  // Reads on through about `bytes` more bytes of the text; false once the
  // whole text is read.
  bool readOn(qsizetype bytes);
  // The page the text gives, once it is read.
  PageGeometry page() const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

} // namespace richtext
