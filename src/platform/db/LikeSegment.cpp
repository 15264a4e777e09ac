#include "platform/db/LikeSegment.h"

#include <algorithm>

namespace db::like {
namespace {

constexpr qsizetype kBits = 64;
// Places listed rather than kept as bits: each letter then costs at most
// this many looks for one test, and a segment of many different letters
// keeps no bit set for each.
constexpr std::size_t kListedAtMost = 64;
// The most tokens outside its longest run of letters that a segment looked
// for by that run may test at each place the run is found.
constexpr std::size_t kTestedAtMost = 8;

// The one character of a letter of one, or none.
bool oneCharacter(QStringView letter, char32_t& c) {
  c = codePointAt(letter, 0);
  return letter.size() == (QChar::requiresSurrogates(c) ? 2 : 1);
}

} // namespace

void Letters::read(QStringView text) {
  text_ = text;
  starts_.clear();
  if (plainText(text)) {
    size_ = text.size();
    return;
  }
  for (qsizetype i = 0; i < text.size(); i = letterEnd(text, i)) starts_.push_back(i);
  size_ = qsizetype(starts_.size());
  starts_.push_back(text.size());
}

SegmentSearch::SegmentSearch(std::vector<Token> tokens)
    : tokens_(std::move(tokens)), words_((qsizetype(tokens_.size()) + kBits - 1) / kBits) {
  // The longest run of letters and the tokens tested outside it; where
  // they are few, the run is looked for, its failure links read off itself.
  for (qsizetype k = 0, run = 0; k < size(); ++k) {
    run = tokens_[std::size_t(k)].kind == Token::Literal ? run + 1 : 0;
    if (run > runSize_) runSize_ = run, runAt_ = k + 1 - run;
  }
  for (qsizetype k = 0; k < size(); ++k)
    if ((k < runAt_ || k >= runAt_ + runSize_) && tokens_[std::size_t(k)].kind != Token::AnyChar) tested_.push_back(k);
  byRun_ = runSize_ > 0 && tested_.size() <= kTestedAtMost;
  if (byRun_) {
    const auto letter = [&](qsizetype q) -> const QString& { return tokens_[std::size_t(runAt_ + q)].text; };
    fallback_.assign(std::size_t(runSize_ + 1), 0);
    for (qsizetype q = 2, b = 0; q <= runSize_; ++q) {
      while (b > 0 && letter(q - 1) != letter(b)) b = fallback_[std::size_t(b)];
      if (letter(q - 1) == letter(b)) ++b;
      fallback_[std::size_t(q)] = b;
    }
    return;
  }
  // Any other segment: the tokens that each test takes, for the one pass.
  std::vector<qsizetype> anyLetter;
  std::unordered_map<char32_t, std::vector<qsizetype>> characters;
  std::vector<std::pair<QString, std::vector<qsizetype>>> marked;
  std::vector<std::pair<Token, std::vector<qsizetype>>> classes;
  const auto add = [](auto& list, const auto& key, qsizetype k) {
    const auto same = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
    if (same != list.end()) same->second.push_back(k);
    else list.push_back({key, {k}});
  };
  for (qsizetype k = 0; k < size(); ++k) {
    const Token& t = tokens_[std::size_t(k)];
    char32_t c = 0;
    if (t.kind == Token::AnyChar) anyLetter.push_back(k);
    else if (t.kind == Token::Class) add(classes, t, k);
    else if (oneCharacter(t.text, c)) characters[c].push_back(k);
    else add(marked, t.text, k);
  }
  anyLetter_ = placesOf(anyLetter);
  for (const auto& [c, places] : characters) characters_.emplace(c, placesOf(places));
  for (const auto& [letter, places] : marked) markedLetters_.push_back({letter, placesOf(places)});
  for (const auto& [t, places] : classes) classes_.push_back({t, placesOf(places)});
  state_.resize(std::size_t(words_));
  shifted_.resize(std::size_t(words_));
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

void SegmentSearch::keep(const Places& places) {
  for (std::size_t w = 0; w < places.bits.size(); ++w) state_[w] |= shifted_[w] & places.bits[w];
  for (const qsizetype k : places.listed) {
    const std::size_t w = std::size_t(k / kBits);
    state_[w] |= shifted_[w] & (Word(1) << (k % kBits));
  }
}

bool SegmentSearch::matchesAt(const Letters& text, qsizetype at) const {
  if (at < 0 || at + size() > text.size()) return false;
  for (qsizetype k = 0; k < size(); ++k)
    if (!matchOne(tokens_[std::size_t(k)], text[at + k])) return false;
  return true;
}

qsizetype SegmentSearch::firstEnd(const Letters& text, qsizetype from) {
  from = std::max<qsizetype>(from, 0);
  if (tokens_.empty()) return from;
  return byRun_ ? runFoundEnd(text, from) : onePassEnd(text, from);
}

// Matches have one length, so the first to start is the first to end.
qsizetype SegmentSearch::runFoundEnd(const Letters& text, qsizetype from) const {
  const auto letter = [&](qsizetype q) -> const QString& { return tokens_[std::size_t(runAt_ + q)].text; };
  qsizetype matched = 0; // letters of the run matched up to the letter read
  for (qsizetype i = from + runAt_; i < text.size(); ++i) {
    const QStringView read = text[i];
    while (matched > 0 && !sameLetter(read, letter(matched))) matched = fallback_[std::size_t(matched)];
    if (sameLetter(read, letter(matched))) ++matched;
    if (matched < runSize_) continue;
    const qsizetype start = i + 1 - runSize_ - runAt_;
    if (start + size() > text.size()) return -1;
    if (std::all_of(tested_.begin(), tested_.end(),
                    [&](qsizetype k) { return matchOne(tokens_[std::size_t(k)], text[start + k]); }))
      return start + size();
    matched = fallback_[std::size_t(matched)];
  }
  return -1;
}

qsizetype SegmentSearch::onePassEnd(const Letters& text, qsizetype from) {
  const qsizetype last = size() - 1;
  std::fill(state_.begin(), state_.end(), 0);
  for (qsizetype i = from; i < text.size(); ++i) {
    // Every match so far goes one token on, and one starts at this letter.
    Word carry = 1;
    for (std::size_t w = 0; w < state_.size(); ++w) {
      shifted_[w] = state_[w] << 1 | carry;
      carry = state_[w] >> (kBits - 1);
    }
    std::fill(state_.begin(), state_.end(), 0);
    const QStringView letter = text[i];
    keep(anyLetter_);
    char32_t c = 0;
    if (oneCharacter(letter, c)) {
      if (const auto it = characters_.find(fold(c)); it != characters_.end()) keep(it->second);
    } else {
      for (const auto& [marked, places] : markedLetters_)
        if (sameLetter(letter, marked)) keep(places);
    }
    for (const auto& [t, places] : classes_)
      if (matchOne(t, letter)) keep(places);
    if (state_[std::size_t(last / kBits)] >> (last % kBits) & 1) return i + 1;
  }
  return -1;
}

} // namespace db::like
