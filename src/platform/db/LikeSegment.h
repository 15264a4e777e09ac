#pragma once
// Where a segment of a LIKE pattern (its tokens between two runs %, none
// of them a run) matches the letters of a text.
//
// A segment holding a run of letters and few other tokens to test (every
// name searched for: the name between two classes) is found by looking for
// that run with the failure links of Knuth, Morris and Pratt, in time that
// grows with the text alone, and testing the other tokens where the run is
// found. Any other segment is found in one pass over the text: for each
// token the segment keeps one bit, set where the tokens up to it match the
// letters just read, and moves all of them on with each letter, a machine
// word for 64 tokens. Trying the segment at each place of the text instead
// costs the product of the two lengths where most of it agrees everywhere
// (a name of many hyphens in a text of hyphens).

#include "platform/db/LikeLetters.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace db::like {

// The letters of a text. Where each letter is one unit the text is read as
// it is; otherwise where each letter starts is kept, in storage that the
// next text read reuses.
class Letters {
public:
  void read(QStringView text);
  qsizetype size() const { return size_; }
  QStringView operator[](qsizetype i) const {
    return starts_.empty() ? text_.sliced(i, 1) : text_.sliced(starts_[i], starts_[i + 1] - starts_[i]);
  }

private:
  QStringView text_;
  qsizetype size_ = 0;
  std::vector<qsizetype> starts_; // and the text's end after the last
};

class SegmentSearch {
public:
  explicit SegmentSearch(std::vector<Token> tokens);

  // How many letters a match takes.
  qsizetype size() const { return qsizetype(tokens_.size()); }
  // Whether the segment matches the letters from `at` on.
  bool matchesAt(const Letters& text, qsizetype at) const;
  // The end (the letter after it) of the first match that starts at or
  // after `from`, the earliest one ending; -1 where there is none.
  qsizetype firstEnd(const Letters& text, qsizetype from);

private:
  qsizetype runFoundEnd(const Letters& text, qsizetype from) const;
  qsizetype onePassEnd(const Letters& text, qsizetype from);

  std::vector<Token> tokens_;

  // The longest run of letters and where it stands in the segment; for
  // each length of it matched, the length of its longest proper start that
  // also ends what was matched (where a search goes on after a letter that
  // differs).
  qsizetype runAt_ = 0, runSize_ = 0;
  std::vector<qsizetype> fallback_;
  // The tokens outside the run tested where it is found (any-letter ones
  // match wherever there is a letter).
  std::vector<qsizetype> tested_;
  bool byRun_ = false;

  using Word = std::uint64_t;
  // The tokens that share one test (the same letter, the same class): as
  // bits where they are many, else as a list.
  struct Places {
    std::vector<Word> bits;
    std::vector<qsizetype> listed;
  };
  Places placesOf(const std::vector<qsizetype>& tokens) const;
  // Keeps in `state_` the bits of `shifted_` at the places.
  void keep(const Places& places);

  qsizetype words_ = 0;
  Places anyLetter_;
  std::unordered_map<char32_t, Places> characters_;       // letters of one character, by it folded
  std::vector<std::pair<QString, Places>> markedLetters_; // letters of more, folded
  std::vector<std::pair<Token, Places>> classes_;
  std::vector<Word> state_, shifted_; // kept so that a search allocates nothing
};

} // namespace db::like
