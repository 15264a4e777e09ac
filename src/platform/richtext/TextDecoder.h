#pragma once
// The bytes of RTF text in the code pages the text names. A single-byte
// page maps each byte by its table; a multi-byte page (932 Japanese, 936
// Simplified Chinese, 949 Korean, 950 Traditional Chinese, 1361 Johab)
// takes a lead byte and its trail byte together, whether the trail byte
// came as \'hh, as plain text or as an escaped \, { or }. A page this build
// cannot decode is read as code page 1252 and logged once for the text.

#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <map>

namespace richtext {

class CodePage;

class TextDecoder {
public:
  // Appends what byte b of a text in code page `page` stands for: nothing
  // for a lead byte, which waits for its trail byte.
  void decode(int page, unsigned char b, QString& out);
  // Whether a lead byte waits for its trail byte.
  bool waiting() const { return lead_ >= 0; }
  // A lead byte that no trail byte follows is a broken character.
  void dropLead(QString& out);

private:
  // The decoder of a multi-byte page; nullptr when this build has none.
  QStringDecoder* multiByte(int page);
  void cannotDecode(int page);

  std::map<int, QStringDecoder> decoders_;
  QSet<int> logged_;
  // The table of the single-byte page read last: text is read a byte at a time.
  int tablePage_ = 0;
  const CodePage* table_ = nullptr;
  int lead_ = -1;
  int leadPage_ = 0;
};

} // namespace richtext
