#pragma once
// Single-byte Windows code pages, as RTF names them (\ansicpg, \fcharset):
// byte to character for reading \'hh, character to byte for writing.

#include <QChar>
#include <array>

namespace richtext {

class CodePage {
public:
  // The table of a Windows code page; pages this build cannot decode, and
  // multi-byte pages, fall back to 1252.
  static const CodePage& get(int number);

  QChar decode(unsigned char byte) const { return QChar(toUnicode_[byte]); }
  // The byte of a character, or -1 when the page has none for it.
  int encode(QChar c) const;

private:
  explicit CodePage(int number);
  std::array<char16_t, 256> toUnicode_{};
};

// The code page of an RTF font character set (\fcharsetN); 0 when the set
// has no single-byte page of its own (ANSI, default, symbol, multi-byte).
int codePageOfCharset(int charset);

} // namespace richtext
