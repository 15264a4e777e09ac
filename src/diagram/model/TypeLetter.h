#pragma once
// The type letter of a diagram, the first character of its header line: it
// chooses the driver that draws the diagram, the frame it is drawn in and
// the tools that apply to it. The letter is read from a header here and
// nowhere else.

#include <QString>

namespace diagram {

enum class TypeLetter : char {
  None = 0, // any other first character: no diagram
  B = 'B',  // binary, in the standard frame
  P = 'P',  // drawn as a binary diagram in the standard frame
  Q = 'Q',  // binary, in the alternative frame
  T = 'T',  // ternary
  S = 'S',  // drawn by its own driver
};

// The letter a header begins with, compared exactly ("b" is none).
TypeLetter typeLetterOf(const QString& header);

// The letter as the header writes it; empty for none.
QString letterText(TypeLetter letter);

} // namespace diagram
