#include "platform/db/JetLike.h"

#include "platform/db/ComposedText.h"
#include "platform/db/LikeSegment.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace db {
namespace {

using like::codePointAt;
using like::folded;
using like::Letters;
using like::letterEnd;
using like::plainText;
using like::SegmentSearch;
using like::Token;

// How much of a pattern's longest run of letters the bytes of an ASCII text
// are searched for before the text is read.
constexpr qsizetype kRequiredUnits = 32;

// A pattern read once and matched against many texts. Both are compared
// composed (NFC), so that a letter with a mark typed as one character
// matches it stored as two.
class LikePattern {
public:
  explicit LikePattern(const QString& typed) {
    const QString pattern = composed(typed);
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
      const qsizetype end = letterEnd(pattern, i);
      const QStringView letter = QStringView(pattern).mid(i, end - i);
      const QChar c = pattern[i];
      if (c == QLatin1Char('%') && letter.size() == 1) {
        if (tokens.empty() || tokens.back().kind != Token::AnyRun) tokens.emplace_back(Token::AnyRun);
      } else if (c == QLatin1Char('_') && letter.size() == 1) {
        tokens.emplace_back(Token::AnyChar);
      } else if (c == QLatin1Char('[') && letter.size() == 1) {
        const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
        if (close < 0) { // an unclosed bracket stands for itself
          tokens.emplace_back(Token::Literal, letter);
          i = end;
          continue;
        }
        Token t(Token::Class);
        qsizetype j = i + 1;
        if (j < close && pattern[j] == QLatin1Char('!')) {
          t.negate = true;
          ++j;
        }
        // The letters listed and the ranges between two characters (their
        // marks ignored).
        std::vector<QStringView> members;
        for (qsizetype end = j; j < close; j = end) {
          end = letterEnd(pattern, j);
          members.push_back(QStringView(pattern).sliced(j, end - j));
        }
        for (std::size_t k = 0; k < members.size();) {
          if (k + 2 < members.size() && members[k + 1] == u"-") {
            t.ranges.push_back({codePointAt(members[k], 0), codePointAt(members[k + 2], 0)});
            k += 3;
          } else {
            t.members.push_back(folded(members[k]));
            ++k;
          }
        }
        // One letter in brackets is that letter, marks and all: how a
        // wildcard is written to stand for itself.
        if (!t.negate && t.ranges.empty() && t.members.size() == 1) tokens.emplace_back(Token::Literal, members.front());
        else tokens.push_back(t);
        i = close + 1;
        continue;
      } else {
        tokens.emplace_back(Token::Literal, letter);
      }
      i = end;
    }
    // What a text of ASCII characters must hold to match, told from its
    // bytes before it is read: no letter beyond ASCII named, and the
    // pattern's longest run of letters. Its first units tell nearly as well
    // and are looked for in time that grows with the text alone; a long run
    // looked for in a text that repeats most of it takes the product of the
    // two lengths.
    QString required;
    std::size_t runStart = 0, longestStart = 0, longestEnd = 0;
    qsizetype runSize = 0, longestSize = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      if (tokens[k].kind != Token::Literal) {
        runStart = k + 1;
        runSize = 0;
        continue;
      }
      beyondAscii_ = beyondAscii_ || !plainAscii(tokens[k].text);
      runSize += tokens[k].text.size();
      if (runSize > longestSize) longestSize = runSize, longestStart = runStart, longestEnd = k + 1;
    }
    for (std::size_t k = longestStart; k < longestEnd && required.size() < kRequiredUnits; ++k)
      required += tokens[k].text;
    if (!beyondAscii_) requiredAscii_ = required.left(kRequiredUnits).toLatin1();
    std::vector<std::vector<Token>> segments(1);
    for (Token& t : tokens) {
      if (t.kind == Token::AnyRun) segments.emplace_back();
      else segments.back().push_back(std::move(t));
    }
    anyRun_ = segments.size() > 1;
    first_ = SegmentSearch(std::move(segments.front()));
    if (anyRun_) last_ = SegmentSearch(std::move(segments.back()));
    for (std::size_t k = 1; k + 1 < segments.size(); ++k) between_.emplace_back(std::move(segments[k]));
  }

  bool matches(QStringView typed) {
    // Text that may hold marks is compared composed.
    const bool plain = plainText(typed);
    const QString composedText = plain ? QString() : composed(typed);
    const QStringView text = plain ? typed : QStringView(composedText);
    // The segments between the runs: the first from the first letter, the
    // last up to the last letter, and each between them where it first
    // ends, which leaves the most of the text to those after it.
    letters_.read(text);
    if (!first_.matchesAt(letters_, 0)) return false;
    if (!anyRun_) return first_.size() == letters_.size();
    qsizetype at = first_.size();
    for (SegmentSearch& between : between_)
      if ((at = between.firstEnd(letters_, at)) < 0) return false;
    const qsizetype lastFrom = letters_.size() - last_.size();
    return lastFrom >= at && last_.matchesAt(letters_, lastFrom);
  }

  // A text as SQLite gives it, in UTF-8. An ASCII one is told from its
  // bytes where it cannot match, and read without being decoded.
  bool matchesUtf8(const char* bytes, int size) {
    const char* end = bytes + size;
    if (std::any_of(bytes, end, [](char b) { return static_cast<unsigned char>(b) >= 0x80; }))
      return matches(QString::fromUtf8(bytes, size));
    if (beyondAscii_) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    if (!requiredAscii_.isEmpty() && std::search(bytes, end, requiredAscii_.cbegin(), requiredAscii_.cend(),
                                                 [&](char a, char b) { return lower(a) == b; }) == end)
      return false;
    ascii_.resize(size);
    std::transform(bytes, end, ascii_.begin(), [](char b) { return QLatin1Char(b); });
    return matches(ascii_);
  }

private:
  static bool plainAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
  }

  bool anyRun_ = false;
  SegmentSearch first_{{}}, last_{{}};
  std::vector<SegmentSearch> between_;
  bool beyondAscii_ = false;  // a letter named is beyond ASCII: no ASCII text matches
  QByteArray requiredAscii_;  // else the start of the longest run of letters (folded: lowercase)
  // Kept between texts, so that reading one allocates nothing.
  QString ascii_;   // the last ASCII text read
  Letters letters_; // of the text last matched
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
  const bool match = pattern->matchesUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])),
                                          sqlite3_value_bytes(argv[1]));
  sqlite3_result_int(context, match ? 1 : 0);
  if (!kept) sqlite3_set_auxdata(context, 0, pattern, [](void* p) { delete static_cast<LikePattern*>(p); });
}

} // namespace

bool jetLike(const QString& text, const QString& pattern) {
  LikePattern read(pattern);
  return read.matches(text);
}

void installJetLike(sqlite3* handle) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(handle, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
}

} // namespace db
