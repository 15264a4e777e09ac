#include "platform/db/JetLike.h"

#include <gtest/gtest.h>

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
  };
  for (const auto& c : cases)
    EXPECT_EQ(db::jetLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
        << c.text << " LIKE " << c.pattern;
}
