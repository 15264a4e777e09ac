#include "windows/diagram/EndMembers.h"

#include "diagram/model/TypeLetter.h"
#include "platform/vb/Strings.h"

namespace diagramwindow {
namespace {

// A name as a label writes it, without its codes: "{cSiO{-2" and
// "}}Al{-2O{-3" read SiO2 and Al2O3. Sub- and superscript marks go with
// their brace, a size or glyph code with its digits, any other code with
// its letter; breaks and blanks at the ends go too.
QString plainName(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('}')) continue;
    if (c != QLatin1Char('{')) {
      plain += c;
      continue;
    }
    if (i + 1 >= text.size()) break;
    const QChar code = text[++i];
    if (code == QLatin1Char('S') || code == QLatin1Char('g'))
      while (i + 1 < text.size() && text[i + 1].isDigit()) ++i;
  }
  return plain.trimmed();
}

// The components of the system the title names: the word after its type letter.
QStringList systemOf(const QString& title) {
  const QString words = vb::Trim(title.mid(1)).remove(QLatin1Char('"'));
  return words.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('-'), Qt::SkipEmptyParts);
}

} // namespace

EndMembers<QString> endMembersOf(const diagram::DiagramSet& asRead) {
  EndMembers<QString> names;
  const QStringList system = systemOf(asRead.title);
  switch (diagram::typeLetterOf(asRead.title)) {
  case diagram::TypeLetter::B: {
    if (system.size() != 2) break;
    const QString hundred = plainName(asRead.xAxis.caption.section(QLatin1Char('%'), 1));
    const int right = int(system.indexOf(hundred));
    if (right < 0) break;
    names[kRightMember] = system[right];
    names[kLeftMember] = system[1 - right];
    break;
  }
  case diagram::TypeLetter::T: {
    // Only the whole triangle has its three corners, and their names, on the drawing.
    const bool whole = asRead.leftX == 0 && asRead.leftY == 0 && asRead.rightX == 100 && asRead.rightY == 0 &&
                       asRead.topX == 50 && asRead.topY == 100;
    if (!whole || system.size() != 3 || asRead.numMess < 3) break;
    const int placeOfLabel[] = {kTopMember, kLeftMember, kRightMember};
    for (int label = 1; label <= 3; ++label) {
      const QString name = plainName(asRead.strMess(label));
      if (system.contains(name)) names[placeOfLabel[label - 1]] = name;
    }
    // Each component at one corner, or none named.
    if (names[0] == names[1] || names[0] == names[2] || names[1] == names[2]) names = {};
    break;
  }
  default: break;
  }
  return names;
}

bool sameEndMembers(const EndMembers<QString>& a, const EndMembers<QString>& b, bool ternary) {
  const int count = ternary ? 3 : 2;
  for (int k = 0; k < count; ++k)
    if (a[k].isEmpty() || a[k] != b[k]) return false;
  return true;
}

} // namespace diagramwindow
