#include "platform/db/JetLike.h"
#include "support/MarkRuns.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <random>
#include <vector>

TEST(JetLike, PatternRules) {
  const struct { const char* text; const char* pattern; bool match; } cases[] = {
      {"Al2O3-SiO2", "%SiO2%", true},
      {"al2o3-sio2", "%SiO2%", true},            // without regard to case
      {"Al2O3-SiO2", "Al2O3_SiO2", true},        // _ one character
      {"Al2O3-SiO2", "Al2O3__SiO2", false},
      {"abc", "abc", true},
      {"abc", "ab", false},
      {"", "%", true},
      {"", "_", false},
      {"b", "[abc]", true},
      {"d", "[abc]", false},
      {"d", "[!abc]", true},
      {"B", "[a-c]", true},                      // ranges ignore case too
      {"x", "[A-z]", true},
      {" ", "[!A-z]", true},
      {",", "[!A-z]", true},
      {"q", "[!A-z]", false},
      {"*", "*", true},                          // * and ? are plain characters
      {"a", "*", false},
      {"?", "?", true},
      {"[x", "[x", true},                        // an unclosed bracket stands for itself
      // The author test of the search: the name between non-letters, or at the end.
      {"E.M. Levin, H.F. McMurdie", "%[!A-z]Levin[!A-z]%", true},
      {"E.M. Levin, H.F. McMurdie", "%[!A-z]McMurdie", true},
      {"E.M. Levine", "%[!A-z]Levin[!A-z]%", false},
      {"Levin, E.M.", "%[!A-z]Levin[!A-z]%", false},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "%a%a%a%a%a%a%a%a%a%c", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(db::jetLike(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.match)
        << c.text << " LIKE " << c.pattern;
}

TEST(JetLike, BeyondAscii) {
  const struct { const char* text; const char* pattern; bool match; } cases[] = {
      {"M\u00fcller", "%M\u00dcLLER%", true},
      {"\u00c4rger-Fe", "%fe%", true},
      {"\u00c4rger-Fe", "%[!A-z]fe", true},
      {"\u00c4rger-Fe", "%Ni%", false},
      {"\u212a", "k", true},                   // the Kelvin sign folds to k
      {"x\u212ay", "%XKY%", true},
      // A range takes a letter with marks at its base letter, as the
      // original engine's sort order did; a letter without one is among the
      // letters of a range that spans the whole alphabet.
      {"\u00e4", "[a-c]", true},  {"\u00c4", "[a-c]", true},  {"\u00fc", "[a-c]", false},
      {"\u0159", "[p-s]", true},  {"\u0142", "[A-z]", true},  {"\u0142", "[a-c]", false},
      {"\u03b1", "[a-z]", true},  {"\u03b1", "[!A-Z]", false}, {"\u2013", "[A-z]", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(db::jetLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
        << c.text << " LIKE " << c.pattern;
}

// The name boundary of the author search, [!A-z], stands for anything but a
// letter: a letter of any script is a letter, blanks, hyphens and
// punctuation are not. The fields are padded with a blank at both ends, as
// the search pads them.
TEST(JetLike, ALetterOfAnyScriptIsNoNameBoundary) {
  const struct { const char* authors; const char* name; bool found; } cases[] = {
      // German
      {"H. M\u00fcller", "ller", false},
      {"H. M\u00fcller", "M\u00fcller", true},
      {"F. Sch\u00e4fer, K. Strau\u00df", "fer", false},
      {"F. Sch\u00e4fer, K. Strau\u00df", "Strau", false},
      {"F. Sch\u00e4fer, K. Strau\u00df", "Strau\u00df", true},
      // Swedish
      {"K. \u00d6berg", "berg", false},
      {"K. \u00d6berg", "\u00d6berg", true},
      {"A. \u00c5ngstr\u00f6m", "ngstr\u00f6m", false},
      {"A. \u00c5ngstr\u00f6m", "\u00c5ngstr", false},
      // Czech
      {"J. Dvo\u0159\u00e1k", "\u00e1k", false},
      {"J. Dvo\u0159\u00e1k", "Dvo", false},
      {"J. Dvo\u0159\u00e1k", "Dvo\u0159\u00e1k", true},
      {"P. \u010cech", "ech", false},
      // Polish: \u0141 has no base letter to decompose into
      {"J. \u0141ukasiewicz", "ukasiewicz", false},
      {"J. \u0141ukasiewicz", "\u0141ukasiewicz", true},
      {"T. Wr\u00f3bel", "bel", false},
      {"T. Wr\u00f3bel", "Wr\u00f3bel", true},
      // other scripts
      {"\u0399. \u03a0\u03b1\u03c0\u03b1\u03b4\u03cc\u03c0\u03bf\u03c5\u03bb\u03bf\u03c2", "\u03b1\u03c0\u03b1\u03b4\u03cc\u03c0\u03bf\u03c5\u03bb\u03bf\u03c2", false},
      {"\u0418. \u0418\u0432\u0430\u043d\u043e\u0432", "\u0432\u0430\u043d\u043e\u0432", false},
      // blanks, hyphens and punctuation still bound a name
      {"Levin-M\u00fcller", "M\u00fcller", true},
      {"Levin\u2013M\u00fcller", "M\u00fcller", true},       // an en dash
      {"T. O'Brien", "Brien", true},
      {"M\u00fcller,\u00a0\u00d6berg", "\u00d6berg", true}, // a no-break space
      {"M\u00fcller,\u00a0\u00d6berg", "M\u00fcller", true},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(db::jetLike(QLatin1Char(' ') + QString::fromUtf8(c.authors) + QLatin1Char(' '),
                          QStringLiteral("%[!A-z]") + name + QStringLiteral("[!A-z]%")),
              c.found)
        << c.authors << " / " << c.name;
  }
}

// A letter written another way in Unicode is the same letter: a letter and
// a combining mark are one letter with the letter made of one character
// (both sides compared composed), and a letter outside the Basic
// Multilingual Plane, a pair of surrogates, is one letter too. Neither
// the mark nor either half of the pair stands between two names.
TEST(JetLike, ALetterIsOneLetterHoweverItIsWritten) {
  const struct { const char* text; const char* pattern; bool match; } cases[] = {
      {" H. Mu\u0308ller ", "%[!A-z]ller[!A-z]%", false},       // the mark is part of the u
      {" H. Mu\u0308ller ", "%[!A-z]M\u00fcller[!A-z]%", true}, // one character typed
      {" H. M\u00fcller ", "%[!A-z]Mu\u0308ller[!A-z]%", true}, // the mark typed
      {" H. MU\u0308LLER ", "%[!A-z]m\u00fcller[!A-z]%", true},
      {" \U00020BB7\u7530 ", "%[!A-z]\u7530[!A-z]%", false},     // a letter beyond the plane
      {" \U00020BB7\u7530 ", "%[!A-z]\U00020BB7\u7530[!A-z]%", true},
      {" \u5409\u7530 ", "%[!A-z]\u7530[!A-z]%", false},          // the same name in the plane
      {"Mu\u0308ller", "M_ller", true},                           // _ takes the letter with its mark
      {"q\u0308", "_", true},                                     // a mark with no composed form
      {"q\u0308", "q", false},
      {"q\u0308x", "%q%", false},
      {"\U00020BB7", "_", true},
      {"\U00020BB7", "[!A-z]", false},
      {"\u0308", "[!A-z]", true},                                 // a mark alone is no letter
  };
  for (const auto& c : cases)
    EXPECT_EQ(db::jetLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
        << c.text << " LIKE " << c.pattern;
}

// A character listed in brackets is a letter with the marks typed after
// it, compared as that letter outside brackets is; a range takes a letter
// at its character, whatever its marks (as the original engine's sort
// order placed a letter with marks at its base letter).
TEST(JetLike, AListedCharacterIsALetterWithItsMarks) {
  const struct { const char* text; const char* pattern; bool match; } cases[] = {
      {"%", "[%]", true},
      {"%\u0338", "[%]", false},
      {"%\u0338", "[%\u0338]", true},
      {"%\u0338", "%[%\u0338]", true},
      {"x%\u0338", "x[%\u0338]", true},
      {"%\u0301\u0316", "[%\u0316\u0301]", true},      // marks in either order
      {"%\u0301", "[%\u0308]", false},
      {"q\u0308", "[pq]", false},
      {"q\u0308", "[pq\u0308]", true},
      {"Q\u0308", "[pq\u0308]", true},
      {"q\u0308", "[!pq]", true},
      {"q\u0308", "[!pq\u0308]", false},
      {"q\u0308", "[p-r]", true},
      {"%\u0338", "[!A-z]", true},
      {"_\u0301", "[_]", false},
      {"_\u0301", "[_\u0301]", true},
      {"[\u0308", "[[\u0308]", true},
      {"[", "[[\u0308]", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(db::jetLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
        << c.text << " LIKE " << c.pattern;
}

// A letter followed by a run of many thousand combining marks of two
// classes taking turns (acute, class 230; grave below, 220), as text
// pasted from a damaged file may hold, is one letter however its marks are
// written; two marks fewer make another letter. Both the name searched
// for and the names searched hold such a run.
TEST(JetLike, ALetterWithAnyNumberOfMarksIsOneLetter) {
  constexpr int kMarks = 200000;
  const auto alternating = [](char letter, int marks) {
    return testsupport::letterWithMarks(QLatin1Char(letter), marks);
  };
  const QString typed = alternating('a', kMarks);
  const QString inOrder = QLatin1Char('a') + QString(kMarks / 2, QChar(0x316)) + QString(kMarks / 2, QChar(0x301));
  const QString composed = QChar(0xe1) + QString(kMarks / 2, QChar(0x316)) + QString(kMarks / 2 - 1, QChar(0x301));
  const QString name = QStringLiteral("%[!A-z]") + typed + QStringLiteral("[!A-z]%");
  const QString levin = QStringLiteral("%[!A-z]Levin[!A-z]%");
  const struct { QString text, pattern; bool match; } cases[] = {
      {QLatin1Char(' ') + typed + QLatin1Char(' '), name, true},
      {QLatin1Char(' ') + inOrder + QLatin1Char(' '), name, true},
      {QLatin1Char(' ') + composed + QLatin1Char(' '), name, true},
      {QLatin1Char(' ') + alternating('a', kMarks - 2) + QLatin1Char(' '), name, false},
      {QLatin1Char(' ') + alternating('x', 2 * kMarks) + QLatin1Char(' '), name, false}, // another letter, more marks
      {QStringLiteral(" E.M. Levin "), name, false},
      {QStringLiteral(" E.M. Levin, ") + typed + QLatin1Char(' '), levin, true},
      {QLatin1Char(' ') + typed + QStringLiteral("Levin "), levin, false}, // the marks belong to a letter
      {typed, QStringLiteral("_"), true},
      {typed + typed, QStringLiteral("__"), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(db::jetLike(c.text, c.pattern), c.match)
        << c.text.size() << " units LIKE " << c.pattern.left(12).toStdString() << " (" << c.pattern.size() << " units)";
}

// A name of many thousand hyphens and an x, looked for in a text of even
// more hyphens: wherever the text could start a match, all of the name but
// its last letter agrees. Each answer is found in one pass over the text.
TEST(JetLike, ANameThatNearlyMatchesEverywhereIsToldInOnePass) {
  constexpr int kName = 32000, kText = 200000;
  const QString hyphens(kText, QLatin1Char('-'));
  const QString name = QStringLiteral("%[!A-z]") + QString(kName, QLatin1Char('-')) + QStringLiteral("x[!A-z]%");
  const QString anyThenX = QLatin1Char('%') + QString(kName, QLatin1Char('_')) + QStringLiteral("x%");
  const struct { QString text, pattern; bool match; } cases[] = {
      {QLatin1Char(' ') + hyphens + QLatin1Char(' '), name, false},
      {QLatin1Char(' ') + hyphens + QStringLiteral("x "), name, true},
      {QLatin1Char(' ') + hyphens + QStringLiteral("xy "), name, false}, // no boundary after the x
      {QStringLiteral(" x") + hyphens + QStringLiteral("X "), name, true},
      {hyphens, anyThenX, false},
      {hyphens + QLatin1Char('x'), anyThenX, true},
      {QString(kName - 1, QLatin1Char('-')) + QLatin1Char('x') + hyphens, anyThenX, false}, // one letter short
  };
  for (const auto& c : cases)
    EXPECT_EQ(db::jetLike(c.text, c.pattern), c.match)
        << c.text.size() << " units LIKE " << c.pattern.left(12).toStdString() << " (" << c.pattern.size() << " units)";
}

// Patterns of runs, single letters and classes over a small alphabet,
// matched as the rules define them: a letter against each token in turn, a
// run taking any number of letters, tried every way. Short patterns of any
// tokens, and long ones (more than a machine word of tokens between two
// runs) written from a piece of the text so that many match.
TEST(JetLike, EveryWayARunCanTakeItsLettersIsTried) {
  const auto one = [](const QString& token, QChar c) {
    const QChar l = c.toLower();
    if (token == QLatin1String("_")) return true;
    if (token == QLatin1String("[ab]")) return l == QLatin1Char('a') || l == QLatin1Char('b');
    if (token == QLatin1String("[!a]")) return l != QLatin1Char('a');
    return token.front().toLower() == l;
  };
  const auto byDefinition = [&](const QString& text, const QStringList& tokens) {
    // matched[i][j]: the first i letters against the first j tokens.
    std::vector<std::vector<char>> matched(text.size() + 1, std::vector<char>(tokens.size() + 1, 0));
    matched[0][0] = 1;
    for (qsizetype i = 0; i <= text.size(); ++i)
      for (qsizetype j = 1; j <= tokens.size(); ++j)
        matched[i][j] = tokens[j - 1] == QLatin1String("%")
                            ? matched[i][j - 1] || (i > 0 && matched[i - 1][j])
                            : i > 0 && matched[i - 1][j - 1] && one(tokens[j - 1], text[i - 1]);
    return bool(matched[text.size()][tokens.size()]);
  };
  const QStringList alphabet{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("-")};
  const QStringList tokenKinds{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("-"), QStringLiteral("%"),
                               QStringLiteral("_"), QStringLiteral("[ab]"), QStringLiteral("[!a]")};
  std::mt19937 random(20261214);
  const auto below = [&](int n) { return int(random() % unsigned(n)); };
  int matches = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const bool longOne = trial % 4 == 0;
    QString text;
    for (int i = below(longOne ? 400 : 12); i > 0; --i) text += alphabet[below(int(alphabet.size()))];
    QStringList tokens;
    if (!longOne) {
      for (int i = below(8); i > 0; --i) tokens += tokenKinds[below(int(tokenKinds.size()))];
    } else {
      if (below(2)) tokens += QStringLiteral("%");
      const int from = below(int(text.size()) + 1), to = from + below(int(text.size()) - from + 1);
      for (int i = from; i < to; ++i) {
        const QChar c = text[i].toLower();
        const int kind = below(20);
        if (below(100) == 0) tokens += QStringLiteral("%");
        if (kind == 1) tokens += QStringLiteral("_");
        else if (kind == 2) tokens += c == QLatin1Char('a') ? QStringLiteral("[ab]") : QStringLiteral("[!a]");
        else if (kind == 3) tokens += tokenKinds[below(3)]; // perhaps another letter
        else tokens += QString(c);
      }
      if (below(2)) tokens += QStringLiteral("%");
    }
    const QString pattern = tokens.join(QString());
    const bool expected = byDefinition(text, tokens);
    matches += expected;
    ASSERT_EQ(db::jetLike(text, pattern), expected) << text.toStdString() << " LIKE " << pattern.toStdString();
  }
  EXPECT_GT(matches, 2000) << "the cases hold matches as well as texts that do not match";
}
