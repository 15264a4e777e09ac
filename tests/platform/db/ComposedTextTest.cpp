#include "platform/db/ComposedText.h"
#include "support/MarkRuns.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

namespace {

// The text's UTF-16 units in hexadecimal, as a failure shows them.
std::string hex(const QString& text) {
  QStringList units;
  for (QChar c : text) units << QString::number(c.unicode(), 16);
  return units.join(QLatin1Char(' ')).toStdString();
}

// The texts whose composed form differs from Qt's NFC, listed for the failure message.
struct Differences {
  std::string found;
  int count = 0;
  void check(const QString& text) {
    const QString qt = text.normalized(QString::NormalizationForm_C);
    const QString ours = db::composed(text);
    if (ours != qt && ++count <= 20) found += hex(text) + " -> " + hex(ours) + " (Qt " + hex(qt) + ")\n";
  }
};

} // namespace

// The composed forms written out from Unicode's character data.
TEST(ComposedText, TheFormsUnicodeDefines) {
  const struct { const char16_t* text; const char16_t* nfc; } cases[] = {
      {u"", u""},
      {u"E.M. Levin", u"E.M. Levin"},
      {u"M\u00fcller", u"M\u00fcller"},                  // composed already
      {u"Mu\u0308ller", u"M\u00fcller"},
      {u"\u212bngstr\u00f6m", u"\u00c5ngstr\u00f6m"},    // the Angstrom sign is a capital A with ring
      {u"\u2126", u"\u03a9"},                            // the Ohm sign an omega
      {u"a\u0340", u"\u00e0"},                           // a grave tone mark, the grave accent
      // marks of two classes, in either order: the acute (230) joins the a
      // past the mark below (220)
      {u"a\u0301\u0316", u"\u00e1\u0316"},
      {u"a\u0316\u0301", u"\u00e1\u0316"},
      {u"a\u0301\u0301", u"\u00e1\u0301"},               // a second acute is blocked by the first
      {u"e\u0302\u0323", u"\u1ec7"},                     // e with dot below and circumflex
      {u"e\u0323\u0302", u"\u1ec7"},
      {u"\u00ea\u0323", u"\u1ec7"},
      // excluded from composition: they stay decomposed
      {u"\u0958", u"\u0915\u093c"},
      {u"\u0915\u093c", u"\u0915\u093c"},
      {u"\u2adc", u"\u2add\u0338"},
      // decompositions that begin with a mark
      {u"\u0344", u"\u0308\u0301"},
      {u"u\u0344", u"\u01d8"},
      {u"\u0f73", u"\u0f71\u0f72"},
      // Hangul syllables compose by arithmetic
      {u"\u1100\u1161", u"\uac00"},
      {u"\u1100\u1161\u11a8", u"\uac01"},
      {u"\uac00\u11a8", u"\uac01"},
      {u"\uac01\u11a8", u"\uac01\u11a8"},
      {u"\u1100\u1161\u11a7", u"\uac00\u11a7"},          // U+11A7 is no trailing consonant
      // two letters composing into one, unless a mark stands between them
      {u"\u0b47\u0b3e", u"\u0b4b"},
      {u"\u0b47\u0301\u0b3e", u"\u0b47\u0301\u0b3e"},
      // beyond the Basic Multilingual Plane. The letter after the composed
      // pair is composed too (Qt 6 leaves it: "U\u030c").
      {u"\U00011099\U000110ba", u"\U0001109a"},
      {u"\U00011099\U000110baU\u030c", u"\U0001109a\u01d3"},
      // marks before any letter
      {u"\u0301a", u"\u0301a"},
      {u"\u0301\u0316", u"\u0316\u0301"},
      // a lone half of a surrogate pair is kept as it is
      {u"\xd800" u"a\u0301", u"\xd800" u"\u00e1"},
      {u"a\u0301\xdc00", u"\u00e1\xdc00"},
      {u"\xd800\u0301", u"\xd800\u0301"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(hex(db::composed(text)), hex(QString::fromUtf16(c.nfc))) << hex(text);
  }
}

// A letter with a run of marks of two classes taking turns, of any length:
// the acute joins the a, the marks below come first, then the other acutes.
TEST(ComposedText, ALongRunOfMarks) {
  for (const int marks : {2, 3, 1000, 200000}) {
    const int acutes = (marks + 1) / 2, below = marks / 2;
    const QString nfc = QChar(0xe1) + QString(below, QChar(0x316)) + QString(acutes - 1, QChar(0x301));
    EXPECT_TRUE(db::composed(testsupport::letterWithMarks(QLatin1Char('a'), marks)) == nfc) << marks << " marks";
  }
}

// Every character alone, decomposed, and followed by two marks out of order
// composes as Qt composes it: the tables of decompositions, exclusions and
// classes are Qt's.
TEST(ComposedText, EveryCharacterAsQtComposesIt) {
  Differences differences;
  for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
    if (QChar::isSurrogate(c) || QChar::category(c) == QChar::Other_NotAssigned) continue;
    const QString alone = QString::fromUcs4(&c, 1);
    differences.check(alone);
    differences.check(alone.normalized(QString::NormalizationForm_D));
    differences.check(alone + QChar(0x316) + QChar(0x301));
  }
  EXPECT_EQ(differences.count, 0) << differences.found;
}

// Longer texts compose as Qt composes them: runs of marks of several
// classes, several marks of each, and texts drawn at random from every character of the Basic
// Multilingual Plane that decomposes, its parts, Hangul letters, marks,
// letters, blanks and lone halves of surrogate pairs.
TEST(ComposedText, LongerTextsAsQtComposesThem) {
  Differences differences;
  differences.check(testsupport::letterWithMarks(QLatin1Char('a'), 3000));
  differences.check(testsupport::letterWithMarks(QChar(0xe1), 3000, QChar(0x345), QChar(0x31b)));
  const char16_t severalClasses[] = {0x300, 0x316, 0x301, 0x327, 0x317, 0x302, 0x345, 0x323, 0x308, 0x31b};
  QString marks(QLatin1Char('o'));
  for (int i = 0; i < 3000; ++i) marks += QChar(severalClasses[i * 7 % std::size(severalClasses)]);
  differences.check(marks);
  QString letters;
  for (int i = 0; i < 1000; ++i)
    letters += testsupport::letterWithMarks(QChar(u"aeouAEOU"[i % 8]), i % 7, QChar(0x323), QChar(0x302));
  differences.check(letters);

  std::vector<char16_t> pool{u'a', u'e', u'u', u'A', u' ', u'-', 0x301, 0x316, 0x31b, 0x345, 0x0b3e,
                             0x1100, 0x1161, 0x11a8, 0xac00, 0xac01, 0xd800, 0xdc00};
  for (char32_t c = 0xc0; c <= 0xffff; ++c) {
    const bool syllable = c >= 0xac00 && c <= 0xd7a3; // a few are in the pool above
    if (syllable || QChar::isSurrogate(c) || QChar::decompositionTag(c) != QChar::Canonical) continue;
    pool.push_back(char16_t(c));
    for (QChar part : QChar::decomposition(c)) pool.push_back(part.unicode());
  }
  std::mt19937 random(52);
  for (int n = 0; n < 3000; ++n) {
    QString text;
    for (int length = 1 + int(random() % 400); length > 0; --length) text += QChar(pool[random() % pool.size()]);
    differences.check(text);
  }
  EXPECT_EQ(differences.count, 0) << differences.found;
}
