/*
 * Turns RTF bytes into tokens one at a time, with pos_ as the only state. next() skips line breaks
 * and NUL bytes, returns braces as group tokens, hands each backslash to controlWord() and
 * otherwise gathers a run of plain bytes. A caller that meets \binN calls binary() next, to take
 * the raw data before tokenizing resumes.
 */
#include "platform/richtext/RtfTokenizer.h"

#include <algorithm>
#include <limits>

namespace richtext {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPlain(char c) { return c != '{' && c != '}' && c != '\\' && c != '\r' && c != '\n' && c != '\0'; }

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

} // namespace

RtfToken RtfTokenizer::next() {
  RtfToken t;
  while (pos_ < in_.size()) {
    const char c = in_[pos_];
    if (c == '\r' || c == '\n' || c == '\0') {
      ++pos_;
      continue;
    }
    if (c == '{' || c == '}') {
      ++pos_;
      t.kind = c == '{' ? RtfToken::GroupStart : RtfToken::GroupEnd;
      return t;
    }
    if (c == '\\') return controlWord();
    const qsizetype start = pos_;
    while (pos_ < in_.size() && isPlain(in_[pos_])) ++pos_;
    t.kind = RtfToken::Text;
    t.text = in_.sliced(start, pos_ - start);
    return t;
  }
  // Reached once the input is used up; the default token's kind is End.
  return t;
}

RtfToken RtfTokenizer::controlWord() {
  RtfToken t;
  ++pos_; // the backslash
  // A backslash as the last byte yields an End token.
  if (pos_ >= in_.size()) return t;
  const char c = in_[pos_];
  if (!isLetter(c)) {
    ++pos_;
    if (c == '\'') {
      // Two hex digits; a broken escape yields what its valid digits say.
      int value = 0;
      // Reads at most two hex digits and stops at the first non-hex byte: "\'4g" yields 4 and
      // leaves "g" as text, and "\'" at the end yields 0.
      for (int i = 0; i < 2 && pos_ < in_.size() && hexValue(in_[pos_]) >= 0; ++i)
        value = value * 16 + hexValue(in_[pos_++]);
      t.kind = RtfToken::HexChar;
      t.byte = static_cast<unsigned char>(value);
      return t;
    }
    t.kind = RtfToken::ControlSymbol;
    t.symbol = (c == '\r' || c == '\n') ? '\n' : c; // backslash-newline is a paragraph mark
    return t;
  }
  t.kind = RtfToken::ControlWord;
  const qsizetype start = pos_;
  while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
  // Only the first 32 letters are kept, but pos_ has already passed all of them. fromRawData does
  // not copy, so the word is valid only while the input lives.
  t.word = QByteArray::fromRawData(in_.data() + start, std::min<qsizetype>(pos_ - start, 32));
  bool negative = false;
  // A minus counts only when a digit follows it, so in "\li-x" the "-x" stays text.
  if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  if (pos_ < in_.size() && isDigit(in_[pos_])) {
    t.hasParam = true;
    long long value = 0;
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
      // Accumulation stops once the value passes the int maximum, so the long long cannot
      // overflow; the remaining digits are still consumed.
      if (value <= std::numeric_limits<int>::max()) value = value * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative) value = -value;
    // Example: "\fs99999999999" saturates to the int maximum, and "\li-99999999999" saturates to
    // the int minimum.
    t.param = int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  // Only one space is eaten; any further blanks are text.
  if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_; // the delimiter belongs to the word
  return t;
}

QByteArrayView RtfTokenizer::binary(qint64 n) {
  // A negative length gives 0 bytes, and a length past the end gives only what is left.
  const qsizetype count = qsizetype(std::clamp<qint64>(n, 0, in_.size() - pos_));
  const QByteArrayView data = in_.sliced(pos_, count);
  pos_ += count;
  return data;
}

} // namespace richtext
