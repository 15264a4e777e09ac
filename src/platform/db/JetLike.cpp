#include "platform/db/JetLike.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace db {
namespace {

QChar fold(QChar c) {
  if (c.unicode() < 128) return c.unicode() >= 'A' && c.unicode() <= 'Z' ? QChar(c.unicode() + 32) : c;
  return c.toCaseFolded();
}

struct Token {
  enum Kind { AnyRun, AnyChar, Literal, Class };
  Token(Kind k, QChar c = QChar()) : kind(k), ch(fold(c)) {}
  Kind kind;
  QChar ch; // folded
  bool negate = false;
  std::vector<std::pair<QChar, QChar>> ranges;
};

// Where a character stands between the ends of a range: a letter with
// marks at its base letter (u with diaeresis at u, r with caron at r), as
// the original engine's sort order placed it; any other at itself.
QChar placeInRanges(QChar c) {
  if (c.unicode() < 128 || !c.isLetter()) return c;
  const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
  const QChar base = decomposed.isEmpty() ? c : decomposed.front();
  return base.unicode() < 128 && base.isLetter() ? fold(base) : c;
}

// Whether a range holds every letter from a to z, in either case.
bool spansAlphabet(QChar lo, QChar hi) {
  return (lo <= QLatin1Char('A') && hi >= QLatin1Char('Z')) || (lo <= QLatin1Char('a') && hi >= QLatin1Char('z'));
}

// Characters are compared folded; `c` is. A letter without a base letter
// (of another script, or a Polish l with stroke, a sharp s) is among the
// letters of a range that spans the alphabet: [!A-z] holds no letter.
bool inRange(QChar c, QChar lo, QChar hi) {
  const QChar at = placeInRanges(c);
  auto within = [&](QChar x) { return x >= lo && x <= hi; };
  if (within(at) || within(at.toLower()) || within(at.toUpper())) return true;
  return at.unicode() >= 128 && at.isLetter() && spansAlphabet(lo, hi);
}

bool matchOne(const Token& t, QChar c) {
  switch (t.kind) {
  case Token::AnyChar: return true;
  case Token::Literal: return t.ch == c;
  case Token::Class: {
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

// A pattern read once and matched against many texts.
class LikePattern {
public:
  explicit LikePattern(const QString& pattern) {
    for (int i = 0; i < pattern.size(); ++i) {
      const QChar c = pattern[i];
      if (c == QLatin1Char('%')) {
        if (tokens_.empty() || tokens_.back().kind != Token::AnyRun) tokens_.emplace_back(Token::AnyRun);
      } else if (c == QLatin1Char('_')) {
        tokens_.emplace_back(Token::AnyChar);
      } else if (c == QLatin1Char('[')) {
        const int close = int(pattern.indexOf(QLatin1Char(']'), i + 1));
        if (close < 0) { // an unclosed bracket stands for itself
          tokens_.emplace_back(Token::Literal, c);
          continue;
        }
        Token t(Token::Class);
        int j = i + 1;
        if (j < close && pattern[j] == QLatin1Char('!')) {
          t.negate = true;
          ++j;
        }
        while (j < close) {
          if (j + 2 < close && pattern[j + 1] == QLatin1Char('-')) {
            t.ranges.push_back({pattern[j], pattern[j + 2]});
            j += 3;
          } else {
            t.ranges.push_back({pattern[j], pattern[j]});
            ++j;
          }
        }
        tokens_.push_back(t);
        i = close;
      } else {
        tokens_.emplace_back(Token::Literal, c);
      }
    }
    // The longest run of plain characters: a text without it cannot match.
    QString run;
    for (const Token& t : tokens_) {
      if (t.kind == Token::Literal) {
        run += t.ch;
        if (run.size() > required_.size()) required_ = run;
      } else {
        run.clear();
      }
    }
    bool ascii = true;
    for (QChar c : required_) ascii = ascii && c.unicode() < 128;
    if (ascii) requiredAscii_ = required_.toLatin1();
    // "%text%": a plain search for the text.
    if (tokens_.size() >= 2 && tokens_.front().kind == Token::AnyRun && tokens_.back().kind == Token::AnyRun) {
      contains_ = true;
      for (std::size_t k = 1; k + 1 < tokens_.size() && contains_; ++k) {
        contains_ = tokens_[k].kind == Token::Literal;
        literal_ += tokens_[k].ch;
      }
    }
  }

  bool matches(QStringView text) const {
    if (contains_) return text.contains(literal_, Qt::CaseInsensitive);
    if (!required_.isEmpty() && !text.contains(required_, Qt::CaseInsensitive)) return false;
    // Greedy matching with one back-track point per run: linear in practice,
    // never exponential.
    std::size_t t = 0, p = 0;
    std::size_t starToken = std::size_t(-1), starText = 0;
    const std::size_t n = std::size_t(text.size());
    while (t < n) {
      if (p < tokens_.size() && tokens_[p].kind == Token::AnyRun) {
        starToken = p++;
        starText = t;
      } else if (p < tokens_.size() && matchOne(tokens_[p], fold(text[qsizetype(t)]))) {
        ++p;
        ++t;
      } else if (starToken != std::size_t(-1)) {
        p = starToken + 1;
        t = ++starText;
      } else {
        return false;
      }
    }
    while (p < tokens_.size() && tokens_[p].kind == Token::AnyRun) ++p;
    return p == tokens_.size();
  }

  // Whether the text can match, told from its UTF-8 bytes without reading it
  // as text: false when the text is plain ASCII and lacks the pattern's
  // longest run of plain characters (an ASCII run; other texts are read).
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
  QString required_;
  QByteArray requiredAscii_; // the run when it is ASCII (it is folded: lowercase)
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
