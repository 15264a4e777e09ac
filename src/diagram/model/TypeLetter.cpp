/*
 * Maps a header's first character to its type letter and back; only the five listed letters count,
 * and anything else is none.
 */
#include "diagram/model/TypeLetter.h"

namespace diagram {

TypeLetter typeLetterOf(const QString& header) {
  if (header.isEmpty()) return TypeLetter::None;
  for (TypeLetter letter : {TypeLetter::B, TypeLetter::T, TypeLetter::P, TypeLetter::S, TypeLetter::Q})
    if (header.front() == QLatin1Char(char(letter))) return letter;
  return TypeLetter::None;
}

QString letterText(TypeLetter letter) {
  return letter == TypeLetter::None ? QString() : QString(QLatin1Char(char(letter)));
}

} // namespace diagram
