#pragma once
// Long RTF texts generated for the rich-text benchmarks.

#include <QByteArray>

namespace generated {

// 30 MB of sentences, in one paragraph or in paragraphs of eight, a line
// of RTF each.
QByteArray thirtyMegabytes(bool oneParagraph);

// Sentences of some words, as plain RTF text, of `bytes` in all: in one
// paragraph, or a paragraph at each `paragraph` bytes.
QByteArray sentences(qsizetype bytes, qsizetype paragraph);

// A commentary's sentences with `runs` formatting runs in all (formulas
// with subscripts, phases in italics), four sentences a paragraph.
QByteArray formattingRuns(int runs);
// `groups` groups of a bold word, fifty a paragraph.
QByteArray boldGroups(int groups);

// An RTF text with a last paragraph that holds `word`.
QByteArray endingWith(QByteArray rtf, const QByteArray& word);

} // namespace generated
