#include "platform/db/LikeLetters.h"

#include <algorithm>

namespace db::like {
namespace {

// Where a character stands between the ends of a range: a letter with
// marks at its base letter (u with diaeresis at u, r with caron at r), as
// the original engine's sort order placed it; any other at itself.
char32_t placeInRanges(char32_t c) {
  if (c < 128 || !QChar::isLetter(c)) return c;
  const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
  const char32_t base = decomposed.isEmpty() ? c : codePointAt(decomposed, 0);
  return base < 128 && QChar::isLetter(base) ? fold(base) : c;
}

// Whether a range holds every letter from a to z, in either case.
bool spansAlphabet(char32_t lo, char32_t hi) { return (lo <= 'A' && hi >= 'Z') || (lo <= 'a' && hi >= 'z'); }

// Characters are compared folded; `c` is. A letter without a base letter
// (of another script, or a Polish l with stroke, a sharp s) is among the
// letters of a range that spans the alphabet: [!A-z] holds no letter.
bool inRange(char32_t c, char32_t lo, char32_t hi) {
  const char32_t at = placeInRanges(c);
  auto within = [&](char32_t x) { return x >= lo && x <= hi; };
  if (within(at) || within(QChar::toLower(at)) || within(QChar::toUpper(at))) return true;
  return at >= 128 && QChar::isLetter(at) && spansAlphabet(lo, hi);
}

} // namespace

char32_t codePointAt(QStringView text, qsizetype at) {
  const QChar c = text[at];
  if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(c, text[at + 1]);
  return c.unicode();
}

qsizetype letterEnd(QStringView text, qsizetype at) {
  at += QChar::requiresSurrogates(codePointAt(text, at)) ? 2 : 1;
  while (at < text.size() && text[at].unicode() >= 0x300 && QChar::isMark(codePointAt(text, at)))
    at += QChar::requiresSurrogates(codePointAt(text, at)) ? 2 : 1;
  return at;
}

QString folded(QStringView letter) {
  QString out;
  for (qsizetype i = 0; i < letter.size();) {
    const char32_t c = codePointAt(letter, i);
    i += QChar::requiresSurrogates(c) ? 2 : 1;
    const char32_t f = fold(c);
    if (QChar::requiresSurrogates(f)) out += QChar(QChar::highSurrogate(f)), out += QChar(QChar::lowSurrogate(f));
    else out += QChar(char16_t(f));
  }
  return out;
}

bool sameLetterOfMore(QStringView letter, QStringView foldedLetter) {
  qsizetype j = 0;
  for (qsizetype i = 0; i < letter.size();) {
    const char32_t c = codePointAt(letter, i);
    i += QChar::requiresSurrogates(c) ? 2 : 1;
    if (j >= foldedLetter.size()) return false;
    const char32_t f = codePointAt(foldedLetter, j);
    j += QChar::requiresSurrogates(f) ? 2 : 1;
    if (fold(c) != f) return false;
  }
  return j == foldedLetter.size();
}

bool plainText(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x300) return false;
  return true;
}

bool matchOne(const Token& t, QStringView letter) {
  switch (t.kind) {
  case Token::AnyChar: return true;
  case Token::Literal: return sameLetter(letter, t.text);
  case Token::Class: {
    bool hit = std::any_of(t.members.begin(), t.members.end(),
                           [&](const QString& member) { return sameLetter(letter, member); });
    if (!hit && !t.ranges.empty()) {
      const char32_t c = fold(codePointAt(letter, 0));
      hit = std::any_of(t.ranges.begin(), t.ranges.end(), [&](const auto& r) { return inRange(c, r.first, r.second); });
    }
    return hit != t.negate;
  }
  case Token::AnyRun: break;
  }
  return false;
}

} // namespace db::like
