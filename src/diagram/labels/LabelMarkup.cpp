// The scanners of the label markup: the whole-label markers (rotation,
// right alignment, centring, the two-line centred form), the simple label
// shapes the writers take a short path for, and the line-break counters.

#include "diagram/labels/DiagramLabels.h"
#include "diagram/labels/LabelFaces.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace diagram {

using namespace labels;

namespace {
const QString kQuote = QString(QChar(kQuoteCode));
const QString kOpen = QStringLiteral("{");
const QString kBreak = QStringLiteral("}");

// The position of the one four-character code `code` of a text with no
// line break, no quote code and no other "{", and the text around it; 0
// when the text is not of that shape.
int loneCode(const QString& text, const QString& code, QString& head, QString& rest) {
  if (!text.contains(code) || text.contains(kBreak) || text.contains(kQuote)) return 0;
  const int p = vb::InStr(text, code);
  rest = vb::Mid(text, p + 4);
  head = p == 1 ? QString() : vb::Left(text, p - 1);
  return rest.contains(kOpen) || head.contains(kOpen) ? 0 : p;
}
} // namespace

bool DiagramLabels::hasSpecilaChrValue(const QString& text) {
  return text.contains(kBreak) || text.contains(kOpen) || text.contains(kQuote);
}

int32_t DiagramLabels::hasRxxxValueAPI(QString& text) {
  int32_t angle = 0;
  vb::trap(labelTrap(QStringLiteral("hasRxxxValueAPI")), [&] {
    const int p = vb::InStr(text, QStringLiteral("{R"));
    if (p == 0) return;
    if (vb::Mid(text, p, 5) == QLatin1String("{R090")) angle = 90;
    else angle = int32_t(vb::CInt(vb::Mid(text, p + 2, 3))) * 10;
    // A code cut short by the end of the text stays in it.
    if (p + 4 > text.size()) vb::Raise(vb::err::InvalidProcedureCall);
    text = vb::Left(text, p - 1) + vb::Mid(text, p + 5);
  });
  return angle;
}

bool DiagramLabels::isRightJudgeAPI(QString& text, bool& malformed) {
  bool found = false;
  vb::trap(labelTrap(QStringLiteral("isRightJudgeAPI")), [&] {
    const int p = vb::InStr(text, QStringLiteral("{r"));
    if (p == 0) return;
    if (p + 1 >= text.size()) {
      malformed = true;
      return;
    }
    text = vb::Left(text, p - 1) + vb::Mid(text, p + 2);
    found = true;
  });
  return found;
}

bool DiagramLabels::isCenterJudgeAPI(QString& text, QString& centrePart, bool& /*malformed*/) {
  bool found = false;
  vb::trap(labelTrap(QStringLiteral("isCenterJudgeAPI")), [&] {
    const int p = vb::InStr(text, QStringLiteral("{c"));
    if (p == 0) return;
    text = vb::Left(text, p - 1) + vb::Mid(text, p + 2);
    const int second = vb::InStr(text, QStringLiteral("{c"));
    centrePart = second > 0 ? vb::Left(text, second - 1) : QString();
    found = true;
  });
  return found;
}

bool DiagramLabels::hasTwoCtwoReturn(QString& text) {
  bool found = false;
  vb::trap(labelTrap(QStringLiteral("hasTwoCtwoReturn")), [&] {
    QString separator;
    if (text.contains(QStringLiteral("}}"))) separator = QStringLiteral("}}");
    else if (text.contains(kBreak)) separator = kBreak;
    else return;
    const QStringList lines = vb::Split(text, separator);
    const QString first = lines.value(0), second = lines.value(1);
    const QString marker = QStringLiteral("{c");
    if (first.isEmpty() || second.isEmpty() || !first.contains(marker) || !second.contains(marker)) return;
    text = QString(first).remove(marker, Qt::CaseInsensitive) + separator +
           QString(second).remove(marker, Qt::CaseInsensitive);
    found = true;
  });
  return found;
}

bool DiagramLabels::hasSxxChrOnly(const QString& text, QString& before, QString& after, float& sizeClass,
                                  float& previousSize) {
  bool found = false;
  vb::trap(labelTrap(QStringLiteral("hasSxxChrOnly")), [&] {
    QString head, rest;
    const int p = loneCode(text, QStringLiteral("{S"), head, rest);
    if (p == 0) return;
    before = head;
    previousSize = sizeClass;
    sizeClass = vb::CInt(vb::Mid(text, p + 2, 2));
    after = rest;
    found = true;
  });
  return found;
}

bool DiagramLabels::hasCloseBraceOnly(const QString& text, QString& firstPart, QString& secondPart,
                                      int16_t& breakKind) {
  bool found = false;
  vb::trap(labelTrap(QStringLiteral("hasCloseBraceOnly")), [&] {
    if (!text.contains(kBreak) || text.contains(kOpen) || text.contains(kQuote)) return;
    const bool firstIsBreak = text.at(0) == QLatin1Char('}');
    const bool secondIsBreak = text.size() > 1 && text.at(1) == QLatin1Char('}');
    QString head, rest;
    int16_t kind = 1;
    if (firstIsBreak) {
      kind = secondIsBreak ? 2 : 1;
      rest = vb::Mid(text, kind + 1);
    } else if (secondIsBreak) {
      return;
    } else {
      const int p = vb::InStr(text, kBreak);
      kind = p < text.size() && text.at(p) == QLatin1Char('}') ? 2 : 1;
      head = vb::Left(text, p - 1);
      rest = vb::Mid(text, p + kind);
    }
    if (rest.contains(kBreak)) return;
    // A break at the start and one at the end both give the text as the first part.
    firstPart = firstIsBreak ? rest : head;
    secondPart = firstIsBreak ? QString() : rest;
    breakKind = kind;
    found = true;
  });
  return found;
}

bool DiagramLabels::hasGxxChrOnly(const QString& text, QString& before, QString& after, int16_t& glyphCode) {
  bool found = false;
  vb::trap(labelTrap(QStringLiteral("hasGxxChrOnly")), [&] {
    // The code is read before the shape is known, as a number or an error.
    if (text.contains(QStringLiteral("{g")) && !text.contains(kBreak) && !text.contains(kQuote))
      glyphCode = vb::CInt(vb::Mid(text, vb::InStr(text, QStringLiteral("{g")) + 2, 2));
    QString head, rest;
    if (loneCode(text, QStringLiteral("{g"), head, rest) == 0) return;
    before = head;
    after = rest;
    found = true;
  });
  return found;
}

int DiagramLabels::itisFirstReturn(const QString& text) { return vb::InStr(text, kBreak); }

int DiagramLabels::numReturnV(const QString& text, int position) {
  int count = 0;
  for (int i = position; i < text.size(); ++i) { // the characters after `position` (1-based)
    if (text.at(i) != QLatin1Char('}')) return count;
    ++count;
  }
  return 0;
}

} // namespace diagram
