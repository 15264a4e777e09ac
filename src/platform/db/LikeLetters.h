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

// A letter folded for comparison, character by character.
QString folded(QStringView letter);

// Text in which every character is a letter of its own and already
// composed: nothing from the combining marks (U+0300) up.
bool plainText(QStringView text);

// One token of a pattern: % (a run of any letters), _ (any one letter), a
// letter, or a class of characters [...] or [!...].
struct Token {
  enum Kind { AnyRun, AnyChar, Literal, Class };
  explicit Token(Kind k, QStringView letter = {}) : kind(k), text(folded(letter)) {}
  Kind kind;
  QString text; // the letter, folded
  bool negate = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;

  // The same token, as a class's members or a letter are compared.
  bool operator==(const Token&) const = default;
};

// A letter of the text against one token; a class looks at the letter's
// character, not at its marks.
bool matchOne(const Token& t, QStringView letter);

} // namespace db::like
