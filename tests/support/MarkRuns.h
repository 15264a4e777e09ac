#pragma once
// A letter followed by a run of combining marks of two classes taking
// turns, as text pasted from a damaged file may hold: by default an acute
// (U+0301, class 230) first, then a grave below (U+0316, class 220).
// Putting such a run in canonical order by exchanging neighbours takes
// time that grows with the square of its length.

#include <QString>

namespace testsupport {

inline QString letterWithMarks(QChar letter, int marks, QChar first = QChar(0x301), QChar second = QChar(0x316)) {
  QString text(letter);
  text.reserve(marks + 1);
  for (int i = 0; i < marks; ++i) text += i % 2 ? second : first;
  return text;
}

} // namespace testsupport
