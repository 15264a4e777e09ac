#include "platform/db/ComposedText.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace db {
namespace {

// The Hangul syllables compose by arithmetic, as Unicode defines them.
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28, kSCount = 11172;

bool isSyllable(char32_t c) { return c - kSBase < kSCount; }

quint64 pairKey(char32_t first, char32_t second) { return quint64(first) << 21 | second; }

// What composition needs of Qt's character tables, read once. Qt does not
// tell which characters are excluded from composition; a character is
// composed from its two parts exactly when it comes back from its own NFC.
struct Tables {
  // The character each pair of parts composes into.
  std::unordered_map<quint64, char32_t> composites;
  // The characters that can change in NFC: those that decompose for good,
  // and those that can join the character before them.
  std::vector<bool> changing = std::vector<bool>(QChar::LastValidCodePoint + 1);

  Tables() {
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
      if (isSyllable(c) || QChar::decompositionTag(c) != QChar::Canonical) continue;
      const QString alone = QString::fromUcs4(&c, 1);
      const QList<uint> parts = QChar::decomposition(c).toUcs4();
      if (alone.normalized(QString::NormalizationForm_C) != alone) {
        changing[c] = true;
      } else if (parts.size() == 2) {
        composites.emplace(pairKey(parts[0], parts[1]), c);
        changing[parts[1]] = true;
      }
    }
    // Hangul vowels and trailing consonants join the letter before them.
    for (char32_t c = kVBase; c < kVBase + kVCount; ++c) changing[c] = true;
    for (char32_t c = kTBase + 1; c < kTBase + kTCount; ++c) changing[c] = true;
  }
};

const Tables& tables() {
  static const Tables read;
  return read;
}

// The characters of a text, each with where it starts: a pair of
// surrogates is one, a lone half is taken for what it is.
template <class Take>
void forEachCharacter(QStringView text, Take take) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype at = i;
    char32_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
    take(c, at);
  }
}

struct Character {
  char32_t code;
  int cls; // its canonical combining class
};

void decomposeInto(char32_t c, std::vector<Character>& out) {
  if (QChar::decompositionTag(c) == QChar::Canonical) {
    for (uint part : QChar::decomposition(c).toUcs4()) decomposeInto(part, out);
    return;
  }
  out.push_back({c, QChar::combiningClass(c)});
}

// Canonical ordering: each run of marks sorted by class, marks of one class
// keeping their order.
void putMarksInOrder(std::vector<Character>& text) {
  auto run = text.begin();
  while (run != text.end()) {
    if (run->cls == 0) {
      ++run;
      continue;
    }
    const auto end = std::find_if(run, text.end(), [](const Character& c) { return c.cls == 0; });
    std::stable_sort(run, end, [](const Character& a, const Character& b) { return a.cls < b.cls; });
    run = end;
  }
}

// The character that two compose into, or 0.
char32_t composite(char32_t first, char32_t second) {
  if (first - kLBase < kLCount && second - kVBase < kVCount)
    return kSBase + ((first - kLBase) * kVCount + (second - kVBase)) * kTCount;
  if (isSyllable(first) && (first - kSBase) % kTCount == 0 && second - kTBase - 1 < kTCount - 1)
    return first + (second - kTBase);
  const auto& composites = tables().composites;
  const auto found = composites.find(pairKey(first, second));
  return found == composites.end() ? 0 : found->second;
}

// Each character joins the last letter before it where nothing between
// them blocks it (a letter, or a mark of its class or a higher one).
void compose(std::vector<Character>& text) {
  std::ptrdiff_t letter = -1;
  std::size_t kept = 0;
  int lastClass = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Character c = text[i];
    if (letter >= 0 && (kept == std::size_t(letter) + 1 || c.cls > lastClass)) {
      if (const char32_t joined = composite(text[std::size_t(letter)].code, c.code)) {
        text[std::size_t(letter)].code = joined;
        continue;
      }
    }
    if (c.cls == 0) letter = std::ptrdiff_t(kept);
    lastClass = c.cls;
    text[kept++] = c;
  }
  text.resize(kept);
}

// Appends a stretch of text in NFC; `characters` is room to work in.
void appendComposed(QStringView stretch, std::vector<Character>& characters, QString& out) {
  characters.clear();
  characters.reserve(std::size_t(stretch.size()));
  forEachCharacter(stretch, [&](char32_t c, qsizetype) { decomposeInto(c, characters); });
  putMarksInOrder(characters);
  compose(characters);
  for (const Character& c : characters) {
    if (!QChar::requiresSurrogates(c.code)) {
      out += QChar(char16_t(c.code));
    } else {
      out += QChar(QChar::highSurrogate(c.code));
      out += QChar(QChar::lowSurrogate(c.code));
    }
  }
}

} // namespace

// The text is read in stretches, each from a character that NFC leaves
// alone whatever stands around it (a starter that does not change and
// cannot join the character before it) to the next such one: nothing in
// one stretch composes with or is reordered past anything in another. A
// stretch that would not change (no character in it changes, its marks are
// in order) is copied; only the others are decomposed and composed again.
QString composed(QStringView text) {
  const Tables& t = tables();
  QString out; // the text up to `copied`, once some stretch has changed
  std::vector<Character> characters;
  qsizetype copied = 0, stretch = 0;
  bool changes = false; // whether the stretch from `stretch` does
  int lastClass = 0;
  const auto close = [&](qsizetype end) {
    if (!changes) return;
    if (out.isNull()) out.reserve(text.size());
    out += text.sliced(copied, stretch - copied);
    appendComposed(text.sliced(stretch, end - stretch), characters, out);
    copied = end;
    changes = false;
  };
  forEachCharacter(text, [&](char32_t c, qsizetype at) {
    const int cls = c < 0x300 ? 0 : QChar::combiningClass(c);
    const bool changing = c >= 0x80 && t.changing[c];
    if (cls == 0 && !changing) {
      close(at);
      stretch = at;
    } else if (changing || cls < lastClass) {
      changes = true;
    }
    lastClass = cls;
  });
  close(text.size());
  if (out.isNull()) return text.toString();
  out += text.sliced(copied);
  return out;
}

} // namespace db
