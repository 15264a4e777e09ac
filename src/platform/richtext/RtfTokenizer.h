#pragma once
// Splits RTF bytes into groups, control words, control symbols, hex
// characters and text runs. It never fails: every byte is consumed by some
// token, line breaks and NUL bytes are dropped, and a truncated escape at
// the end simply ends the input.

#include <QByteArray>
#include <QByteArrayView>

namespace richtext {

struct RtfToken {
  enum Kind { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, HexChar, Text };
  Kind kind = End;
  QByteArray word;        // ControlWord: the letters, at most 32 kept (the input's bytes, not a copy)
  bool hasParam = false;  // ControlWord: a numeric parameter followed
  int param = 0;          // saturated to the int range
  char symbol = 0;        // ControlSymbol: the character after the backslash
  unsigned char byte = 0; // HexChar: the value of \'hh
  QByteArrayView text;    // Text: a run of plain bytes (a view into the input)
};

class RtfTokenizer {
public:
  explicit RtfTokenizer(QByteArrayView input) : in_(input) {}

  RtfToken next();
  // The data of \binN: up to n bytes as they stand (fewer at the end).
  QByteArrayView binary(qint64 n);
  // The bytes read so far.
  qsizetype position() const { return pos_; }

private:
  RtfToken controlWord();
  QByteArrayView in_;
  qsizetype pos_ = 0;
};

} // namespace richtext
