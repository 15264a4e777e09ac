/*
 * Builds the RTF byte strings the benchmarks read. Each function starts from the same header with
 * one font table, appends generated text until a byte size or count is reached, and closes the
 * group with "}". endingWith relies on that final brace.
 */
#include "GeneratedRtf.h"

namespace generated {

QByteArray thirtyMegabytes(bool oneParagraph) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  // One MB above the limit, since the loop stops only after the sentence that crosses 30 MB.
  rtf.reserve(31 * 1024 * 1024);
  for (int n = 0; rtf.size() < 30 * 1024 * 1024; ++n)
    rtf += "Sentence " + QByteArray::number(n) + " of the commentary, with some words." +
           (oneParagraph || n % 8 != 7 ? " \n" : "\\par\n");
  return rtf + "}";
}

QByteArray sentences(qsizetype bytes, qsizetype paragraph) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  const qsizetype head = rtf.size();
  // paragraph must be above zero, as it divides here.
  rtf.reserve(head + bytes + bytes / paragraph * 8 + 64);
  qsizetype since = 0;
  for (int n = 0; rtf.size() - head < bytes; ++n) {
    const QByteArray sentence = "Sentence " + QByteArray::number(n) + " of the commentary, with some words. ";
    rtf += sentence;
    since += sentence.size();
    // With paragraph 100, sentences of 47 bytes ("Sentence 0 …") reach 94 and then 141, so each
    // paragraph holds three.
    if (since >= paragraph) {
      rtf += "\\par\n";
      since = 0;
    }
  }
  return rtf + "}";
}

QByteArray formattingRuns(int runs) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  // Nine runs a sentence, eight changes of format.
  for (int n = 0; n * 8 < runs; ++n)
    rtf += "Sentence " + QByteArray::number(n) + ": Al{\\sub 2}O{\\sub 3} melts with SiO{\\sub 2} to "
           "{\\i mullite} at about 1850 \\'b0C. " + (n % 4 == 3 ? "\\par\n" : "");
  return rtf + "}";
}

QByteArray boldGroups(int groups) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  for (int n = 0; n < groups; ++n)
    rtf += "{\\b word " + QByteArray::number(n) + "} and " + (n % 50 == 49 ? "\\par\n" : "");
  return rtf + "}";
}

QByteArray endingWith(QByteArray rtf, const QByteArray& word) {
  // Inserts before the last byte, which must be the closing brace.
  return rtf.insert(rtf.size() - 1, "\\par The last paragraph holds " + word + ".");
}

} // namespace generated
