#include "platform/db/LikeSegment.h"

#include <algorithm>

namespace db::like {
namespace {

constexpr qsizetype kBits = 64;
// Places listed rather than kept as bits: each letter then costs at most
// this many looks for one test, and a segment of many different letters
// keeps no bit set for each.
constexpr std::size_t kListedAtMost = 64;

} // namespace

Letters lettersOf(QStringView text) {
  Letters letters;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype end = letterEnd(text, i);
    letters.push_back(text.mid(i, end - i));
    i = end;
  }
  return letters;
}

SegmentSearch::SegmentSearch(std::vector<Token> tokens)
    : tokens_(std::move(tokens)), words_((qsizetype(tokens_.size()) + kBits - 1) / kBits) {
  std::vector<qsizetype> anyLetter;
  QHash<QString, std::vector<qsizetype>> letters;
  std::vector<std::pair<Token, std::vector<qsizetype>>> classes;
  for (qsizetype k = 0; k < size(); ++k) {
    const Token& t = tokens_[std::size_t(k)];
    if (t.kind == Token::AnyChar) {
      anyLetter.push_back(k);
    } else if (t.kind == Token::Literal) {
      letters[t.text].push_back(k);
    } else {
      const auto same = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c.first == t; });
      if (same != classes.end()) same->second.push_back(k);
      else classes.push_back({t, {k}});
    }
  }
  anyLetter_ = placesOf(anyLetter);
  for (auto it = letters.cbegin(); it != letters.cend(); ++it) letters_.insert(it.key(), placesOf(it.value()));
  for (const auto& [t, places] : classes) classes_.push_back({t, placesOf(places)});
}

SegmentSearch::Places SegmentSearch::placesOf(const std::vector<qsizetype>& tokens) const {
  Places places;
  if (tokens.size() <= kListedAtMost) {
    places.listed = tokens;
    return places;
  }
  places.bits.assign(std::size_t(words_), 0);
  for (const qsizetype k : tokens) places.bits[std::size_t(k / kBits)] |= Word(1) << (k % kBits);
  return places;
}

void SegmentSearch::keep(const Places& places, const std::vector<Word>& shifted, std::vector<Word>& state) {
  for (std::size_t w = 0; w < places.bits.size(); ++w) state[w] |= shifted[w] & places.bits[w];
  for (const qsizetype k : places.listed) {
    const std::size_t w = std::size_t(k / kBits);
    state[w] |= shifted[w] & (Word(1) << (k % kBits));
  }
}

bool SegmentSearch::matchesAt(const Letters& text, qsizetype at) const {
  if (at < 0 || at + size() > qsizetype(text.size())) return false;
  for (qsizetype k = 0; k < size(); ++k)
    if (!matchOne(tokens_[std::size_t(k)], text[std::size_t(at + k)])) return false;
  return true;
}

qsizetype SegmentSearch::firstEnd(const Letters& text, qsizetype from) const {
  if (tokens_.empty()) return from;
  const qsizetype last = size() - 1;
  const auto words = static_cast<std::size_t>(words_);
  std::vector<Word> state(words, 0), shifted(words);
  for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(text.size()); ++i) {
    // Every match so far goes one token on, and one starts at this letter.
    Word carry = 1;
    for (std::size_t w = 0; w < state.size(); ++w) {
      shifted[w] = state[w] << 1 | carry;
      carry = state[w] >> (kBits - 1);
    }
    std::fill(state.begin(), state.end(), 0);
    const QStringView letter = text[std::size_t(i)];
    keep(anyLetter_, shifted, state);
    if (const auto it = letters_.constFind(folded(letter)); it != letters_.cend()) keep(*it, shifted, state);
    for (const auto& [t, places] : classes_)
      if (matchOne(t, letter)) keep(places, shifted, state);
    if (state[std::size_t(last / kBits)] >> (last % kBits) & 1) return i + 1;
  }
  return -1;
}

} // namespace db::like
