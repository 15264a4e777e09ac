#pragma once
// The letters LIKE compares and the tokens of a pattern. A character (a
// pair of surrogates is one) with the combining marks that follow it is one
// letter, as the user sees it; letters are compared without regard to case.

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace db::like {

char32_t codePointAt(QStringView text, qsizetype at);

// Where the letter that starts at `at` ends.
qsizetype letterEnd(QStringView text, qsizetype at);

// A character folded for comparison.
inline char32_t fold(char32_t c) {
  if (c < 128) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  return QChar::toCaseFolded(c);
}
// A letter folded for comparison, character by character.
QString folded(QStringView letter);
// Whether a letter, folded, is the letter given folded: at once where both
// are one unit, else by the other.
bool sameLetterOfMore(QStringView letter, QStringView foldedLetter);
inline bool sameLetter(QStringView letter, QStringView foldedLetter) {
  if (letter.size() == 1 && foldedLetter.size() == 1) return fold(letter.front().unicode()) == foldedLetter.front().unicode();
  return sameLetterOfMore(letter, foldedLetter);
}

// Text in which every character is a letter of its own and already
// composed: nothing from the combining marks (U+0300) up.
bool plainText(QStringView text);

// One token of a pattern: % (a run of any letters), _ (any one letter), a
// letter, or a class [...] or [!...] of letters and ranges of characters.
struct Token {
  enum Kind { AnyRun, AnyChar, Literal, Class };
  explicit Token(Kind k, QStringView letter = {}) : kind(k), text(folded(letter)) {}
  Kind kind;
  QString text; // the letter, folded
  bool negate = false;
  std::vector<QString> members; // the letters listed, folded
  std::vector<std::pair<char32_t, char32_t>> ranges;

  // The same token, as a class's members or a letter are compared.
  bool operator==(const Token&) const = default;
};

// A letter of the text against one token. A letter listed in a class is
// compared as a letter outside one; a range looks at the letter's
// character, not at its marks.
bool matchOne(const Token& t, QStringView letter);

} // namespace db::like
