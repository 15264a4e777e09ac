#pragma once
// Single-byte code pages, as RTF names them (\ansicpg, \fcharset): byte to
// character for reading \'hh, character to byte for writing. Multi-byte
// pages are read by TextDecoder.

#include <QChar>
#include <array>

namespace richtext {

class CodePage {
public:
  // The table of a single-byte code page; nullptr for a page this build
  // cannot decode and for a multi-byte page.
  static const CodePage* find(int number);
  // The same, with 1252 for a page find() has no table of.
  static const CodePage& get(int number);

  QChar decode(unsigned char byte) const { return QChar(toUnicode_[byte]); }
  // The byte of a character, or -1 when the page has none for it.
  int encode(QChar c) const;

private:
  explicit CodePage(int number);
  std::array<char16_t, 256> toUnicode_{};
};

// Whether a page gives some characters two bytes: 932, 936, 949, 950, 1361.
bool isMultiBytePage(int number);

// The code page of an RTF font character set (\fcharsetN); 0 when the set
// has no page of its own (ANSI, default, symbol).
int codePageOfCharset(int charset);

} // namespace richtext
