#include "platform/db/JetLike.h"

#include "platform/db/ComposedText.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace db {
namespace {

// The letters of a text are compared as the user sees them: a character
// (a pair of surrogates is one) with the combining marks that follow it is
// one letter, and both sides are compared composed (NFC), so that a letter
// with a mark typed as one character matches it stored as two.

char32_t fold(char32_t c) {
  if (c < 128) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  return QChar::toCaseFolded(c);
}

char32_t codePointAt(QStringView text, qsizetype at) {
  const QChar c = text[at];
  if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(c, text[at + 1]);
  return c.unicode();
}

// Where the letter that starts at `at` ends.
qsizetype letterEnd(QStringView text, qsizetype at) {
  at += QChar::requiresSurrogates(codePointAt(text, at)) ? 2 : 1;
  while (at < text.size() && text[at].unicode() >= 0x300 && QChar::isMark(codePointAt(text, at)))
    at += QChar::requiresSurrogates(codePointAt(text, at)) ? 2 : 1;
  return at;
}

// A letter folded for comparison, character by character.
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

// Text in which every character is a letter of its own and already
// composed: nothing from the combining marks (U+0300) up.
bool plainText(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x300) return false;
  return true;
}

struct Token {
  enum Kind { AnyRun, AnyChar, Literal, Class };
  explicit Token(Kind k, QStringView letter = {}) : kind(k), text(folded(letter)) {}
  Kind kind;
  QString text; // the letter, folded
  bool negate = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;
};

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

// A letter of the text against one token; a class looks at the letter's
// character, not at its marks.
bool matchOne(const Token& t, QStringView letter) {
  switch (t.kind) {
  case Token::AnyChar: return true;
  case Token::Literal:
    if (letter.size() == 1 && t.text.size() == 1) return fold(letter.front().unicode()) == t.text.front().unicode();
    return folded(letter) == t.text;
  case Token::Class: {
    const char32_t c = fold(codePointAt(letter, 0));
    bool hit = false;
    for (const auto& [lo, hi] : t.ranges)
      if (lo == hi ? fold(lo) == c : inRange(c, lo, hi)) {
        hit = true;
        break;
      }
    return hit != t.negate;
  }
  case Token::AnyRun: break;
  }
  return false;
}

// How much of a pattern's longest run of plain characters a text is
// searched for before it is matched.
constexpr qsizetype kRequiredUnits = 32;

// A pattern read once and matched against many texts.
class LikePattern {
public:
  explicit LikePattern(const QString& typed) {
    const QString pattern = composed(typed);
    for (qsizetype i = 0; i < pattern.size();) {
      const qsizetype end = letterEnd(pattern, i);
      const QStringView letter = QStringView(pattern).mid(i, end - i);
      const QChar c = pattern[i];
      if (c == QLatin1Char('%') && letter.size() == 1) {
        if (tokens_.empty() || tokens_.back().kind != Token::AnyRun) tokens_.emplace_back(Token::AnyRun);
      } else if (c == QLatin1Char('_') && letter.size() == 1) {
        tokens_.emplace_back(Token::AnyChar);
      } else if (c == QLatin1Char('[') && letter.size() == 1) {
        const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
        if (close < 0) { // an unclosed bracket stands for itself
          tokens_.emplace_back(Token::Literal, letter);
          i = end;
          continue;
        }
        Token t(Token::Class);
        qsizetype j = i + 1;
        if (j < close && pattern[j] == QLatin1Char('!')) {
          t.negate = true;
          ++j;
        }
        // The members of the class, each a character (its marks ignored).
        std::vector<char32_t> members;
        for (; j < close; j = letterEnd(pattern, j)) members.push_back(codePointAt(pattern, j));
        for (std::size_t k = 0; k < members.size();) {
          if (k + 2 < members.size() && members[k + 1] == '-') {
            t.ranges.push_back({members[k], members[k + 2]});
            k += 3;
          } else {
            t.ranges.push_back({members[k], members[k]});
            ++k;
          }
        }
        tokens_.push_back(t);
        i = close + 1;
        continue;
      } else {
        tokens_.emplace_back(Token::Literal, letter);
      }
      i = end;
    }
    // The longest run of plain characters: a text without it cannot match.
    // Its first units tell nearly as well and are looked for in time that
    // grows with the text alone; a long run looked for in a text that
    // repeats most of it takes the product of the two lengths.
    std::size_t runStart = 0, longestStart = 0, longestEnd = 0;
    qsizetype runSize = 0, longestSize = 0;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (tokens_[k].kind != Token::Literal) {
        runStart = k + 1;
        runSize = 0;
        continue;
      }
      runSize += tokens_[k].text.size();
      if (runSize > longestSize) longestSize = runSize, longestStart = runStart, longestEnd = k + 1;
    }
    for (std::size_t k = longestStart; k < longestEnd && required_.size() < kRequiredUnits; ++k)
      required_ += tokens_[k].text;
    if (required_.size() > kRequiredUnits) // not between the halves of a pair
      required_.truncate(required_[kRequiredUnits - 1].isHighSurrogate() ? kRequiredUnits - 1 : kRequiredUnits);
    bool ascii = true;
    for (QChar c : required_) ascii = ascii && c.unicode() < 128;
    if (ascii) requiredAscii_ = required_.toLatin1();
    // "%text%": a plain search for the text.
    if (tokens_.size() >= 2 && tokens_.front().kind == Token::AnyRun && tokens_.back().kind == Token::AnyRun) {
      contains_ = true;
      for (std::size_t k = 1; k + 1 < tokens_.size() && contains_; ++k) {
        contains_ = tokens_[k].kind == Token::Literal;
        literal_ += tokens_[k].text;
      }
    }
  }

  bool matches(QStringView typed) const {
    // Text with letters of more than one character is read letter by letter.
    const bool plain = plainText(typed);
    const QString composedText = plain ? QString() : composed(typed);
    const QStringView text = plain ? typed : QStringView(composedText);
    if (contains_ && plain) return text.contains(literal_, Qt::CaseInsensitive);
    if (!required_.isEmpty() && !text.contains(required_, Qt::CaseInsensitive)) return false;
    // Greedy matching with one back-track point per run: linear in practice,
    // never exponential.
    qsizetype t = 0, starText = 0;
    std::size_t p = 0, starToken = std::size_t(-1);
    const qsizetype n = text.size();
    while (t < n) {
      const qsizetype end = letterEnd(text, t);
      if (p < tokens_.size() && tokens_[p].kind == Token::AnyRun) {
        starToken = p++;
        starText = t;
      } else if (p < tokens_.size() && matchOne(tokens_[p], text.mid(t, end - t))) {
        ++p;
        t = end;
      } else if (starToken != std::size_t(-1)) {
        p = starToken + 1;
        t = starText = letterEnd(text, starText);
      } else {
        return false;
      }
    }
    while (p < tokens_.size() && tokens_[p].kind == Token::AnyRun) ++p;
    return p == tokens_.size();
  }

  // Whether the text can match, told from its UTF-8 bytes without reading it
  // as text: false when the text is plain ASCII and lacks the start of the
  // pattern's longest run of plain characters (an ASCII one; other texts
  // are read).
  bool mayMatch(const char* bytes, int size) const {
    if (requiredAscii_.isEmpty() || size < requiredAscii_.size()) return requiredAscii_.isEmpty();
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : char(c); };
    for (int i = 0; i < size; ++i)
      if (static_cast<unsigned char>(bytes[i]) >= 0x80) return true;
    const char* end = bytes + size;
    return std::search(bytes, end, requiredAscii_.cbegin(), requiredAscii_.cend(),
                       [&](char a, char b) { return lower(static_cast<unsigned char>(a)) == b; }) != end;
  }
private:
  std::vector<Token> tokens_;
  bool contains_ = false;
  QString literal_;
  QString required_;         // the start of the longest run of plain characters
  QByteArray requiredAscii_; // the same when it is ASCII (it is folded: lowercase)
};

QString textOf(sqlite3_value* v) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  // A pattern that stays the same for a whole statement is read once.
  auto* kept = static_cast<LikePattern*>(sqlite3_get_auxdata(context, 0));
  LikePattern* pattern = kept ? kept : new LikePattern(textOf(argv[0]));
  const char* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  const int size = sqlite3_value_bytes(argv[1]);
  bool match = pattern->mayMatch(bytes, size);
  if (match) match = pattern->matches(QString::fromUtf8(bytes, size));
  sqlite3_result_int(context, match ? 1 : 0);
  if (!kept) sqlite3_set_auxdata(context, 0, pattern, [](void* p) { delete static_cast<LikePattern*>(p); });
}

} // namespace

bool jetLike(const QString& text, const QString& pattern) { return LikePattern(pattern).matches(text); }

void installJetLike(sqlite3* handle) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(handle, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
}

} // namespace db
