#include "platform/db/JetLike.h"

#include <sqlite3.h>

#include <vector>

namespace db {
namespace {

struct Token {
  enum Kind { AnyRun, AnyChar, Literal, Class };
  Token(Kind k, QChar c = QChar()) : kind(k), ch(c) {}
  Kind kind;
  QChar ch;
  bool negate = false;
  std::vector<std::pair<QChar, QChar>> ranges;
};

QChar fold(QChar c) { return c.toCaseFolded(); }

bool inRange(QChar c, QChar lo, QChar hi) {
  auto within = [&](QChar x) { return x >= lo && x <= hi; };
  return within(c) || within(c.toLower()) || within(c.toUpper());
}

std::vector<Token> tokenize(const QString& pattern) {
  std::vector<Token> tokens;
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == QLatin1Char('%')) {
      if (tokens.empty() || tokens.back().kind != Token::AnyRun) tokens.emplace_back(Token::AnyRun);
    } else if (c == QLatin1Char('_')) {
      tokens.emplace_back(Token::AnyChar);
    } else if (c == QLatin1Char('[')) {
      const int close = int(pattern.indexOf(QLatin1Char(']'), i + 1));
      if (close < 0) { // an unclosed bracket stands for itself
        tokens.emplace_back(Token::Literal, c);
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
      tokens.push_back(t);
      i = close;
    } else {
      tokens.emplace_back(Token::Literal, c);
    }
  }
  return tokens;
}

bool matchOne(const Token& t, QChar c) {
  switch (t.kind) {
  case Token::AnyChar: return true;
  case Token::Literal: return fold(t.ch) == fold(c);
  case Token::Class: {
    bool hit = false;
    for (const auto& [lo, hi] : t.ranges)
      if (lo == hi ? fold(lo) == fold(c) : inRange(c, lo, hi)) {
        hit = true;
        break;
      }
    return hit != t.negate;
  }
  case Token::AnyRun: break;
  }
  return false;
}

void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  auto text = [](sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
  };
  sqlite3_result_int(context, jetLike(text(argv[1]), text(argv[0])) ? 1 : 0);
}

} // namespace

bool jetLike(const QString& text, const QString& pattern) {
  const std::vector<Token> tokens = tokenize(pattern);
  // Greedy matching with one back-track point per run: linear in practice,
  // never exponential.
  std::size_t t = 0, p = 0;
  std::size_t starToken = std::size_t(-1), starText = 0;
  const std::size_t n = std::size_t(text.size());
  while (t < n) {
    if (p < tokens.size() && tokens[p].kind == Token::AnyRun) {
      starToken = p++;
      starText = t;
    } else if (p < tokens.size() && matchOne(tokens[p], text[qsizetype(t)])) {
      ++p;
      ++t;
    } else if (starToken != std::size_t(-1)) {
      p = starToken + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < tokens.size() && tokens[p].kind == Token::AnyRun) ++p;
  return p == tokens.size();
}

void installJetLike(sqlite3* handle) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(handle, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
}

} // namespace db
