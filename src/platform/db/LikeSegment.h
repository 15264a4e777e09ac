#pragma once
// Where a segment of a LIKE pattern (its tokens between two runs %, none
// of them a run) matches the letters of a text. The first match is found
// in one pass over the text: for each token the segment keeps one bit,
// set where the tokens up to it match the letters just read, and moves all
// of them on with each letter, a machine word for 64 tokens. Trying the
// segment at each place of the text instead costs the product of the two
// lengths where most of it agrees everywhere (a name of many hyphens in a
// text of hyphens).

#include "platform/db/LikeLetters.h"

#include <QHash>

#include <cstdint>
#include <vector>

namespace db::like {

// The letters of a text, in order.
using Letters = std::vector<QStringView>;
Letters lettersOf(QStringView text);

class SegmentSearch {
public:
  explicit SegmentSearch(std::vector<Token> tokens);

  // How many letters a match takes.
  qsizetype size() const { return qsizetype(tokens_.size()); }
  // Whether the segment matches the letters from `at` on.
  bool matchesAt(const Letters& text, qsizetype at) const;
  // The end (the letter after it) of the first match that starts at or
  // after `from`, the earliest one ending; -1 where there is none.
  qsizetype firstEnd(const Letters& text, qsizetype from) const;

private:
  using Word = std::uint64_t;
  // The tokens that share one test (the same letter, the same class): as
  // bits where they are many, else as a list.
  struct Places {
    std::vector<Word> bits;
    std::vector<qsizetype> listed;
  };
  Places placesOf(const std::vector<qsizetype>& tokens) const;
  // Keeps in `state` the bits of `shifted` at the places.
  static void keep(const Places& places, const std::vector<Word>& shifted, std::vector<Word>& state);

  std::vector<Token> tokens_;
  qsizetype words_ = 0;
  Places anyLetter_;
  QHash<QString, Places> letters_; // by the letter, folded
  std::vector<std::pair<Token, Places>> classes_;
};

} // namespace db::like
