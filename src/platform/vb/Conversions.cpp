/*
 * Converts between numbers and text with the language's rules. The strict reader parseNumber
 * strips blanks, parentheses, a leading $ and a sign in front or behind. It then hands the rest to
 * scanRadix for &H and &O, or to scanDecimal, and accepts the text only when the scan used all of
 * it. CDbl and IsNumeric build on it, and the text forms of CInt, CLng and CSng go through CDbl.
 * Val reads a looser prefix by itself but shares scanRadix. Errors are raised through Raise, not
 * returned.
 */
#include "platform/vb/Conversions.h"

#include "platform/vb/VbError.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cmath>
#include <limits>

namespace vb {
namespace {

// CInt and CLng both round here first, so a NaN or an infinity raises Overflow before any range
// test; 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value) {
  if (!std::isfinite(value)) Raise(err::Overflow);
  const double r = std::nearbyint(value); // the default rounding mode is to nearest, ties to even
  return r;
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Parses digits (with a decimal point and an exponent) from text[pos]; used by
// the strict reader. Returns the number of characters consumed (0 when no
// digit was seen). Thousands commas are allowed between digits of the
// integer part.
int scanDecimal(const QString& s, int pos, double& out) {
  std::string buffer;
  int i = pos;
  bool digits = false;
  // A comma counts only once a digit has been seen, so "1,234" reads as 1234, while a leading
  // comma stops the scan with nothing used.
  while (i < s.size() && (s[i].isDigit() || (s[i] == QLatin1Char(',') && digits))) {
    if (s[i] != QLatin1Char(',')) buffer.push_back(char(s[i].unicode()));
    digits = true;
    ++i;
  }
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    buffer.push_back('.');
    ++i;
    while (i < s.size() && s[i].isDigit()) {
      buffer.push_back(char(s[i].unicode()));
      digits = true;
      ++i;
    }
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e') || s[i] == QLatin1Char('D') ||
                       s[i] == QLatin1Char('d'))) {
    int j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) exponent.push_back(char(s[j++].unicode()));
    const int firstDigit = j;
    while (j < s.size() && s[j].isDigit()) exponent.push_back(char(s[j++].unicode()));
    // An exponent letter with no digits after it is left unread, so "12E" uses 2 characters and
    // the strict reader then rejects the text.
    if (j > firstDigit) {
      buffer += exponent;
      i = j;
    }
  }
  out = std::strtod(buffer.c_str(), nullptr);
  return i - pos;
}

// Reads "&H1F" / "&O17" at pos; returns characters consumed or 0.
int scanRadix(const QString& s, int pos, double& out) {
  if (pos + 1 >= s.size() || s[pos] != QLatin1Char('&')) return 0;
  const QChar kind = s[pos + 1].toUpper();
  const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
  if (!base) return 0;
  int i = pos + 2;
  quint64 value = 0;
  bool any = false;
  while (i < s.size()) {
    const int d = QStringLiteral("0123456789ABCDEF").indexOf(s[i].toUpper());
    if (d < 0 || d >= base) break;
    value = value * base + quint64(d);
    // The value is checked at each digit, so more than 32 bits raises Overflow at once instead of
    // wrapping: &H100000000 raises.
    if (value > 0xFFFFFFFFull) Raise(err::Overflow);
    any = true;
    ++i;
  }
  // A prefix with no digit uses nothing. Values up to 0xFFFF are then read as signed 16-bit and
  // larger ones as signed 32-bit: &HFFFF gives -1, &H10000 gives 65536 and &HFFFFFFFF gives -1.
  if (!any) return 0;
  // 16-bit and 32-bit literals are signed: &HFFFF is -1.
  if (value <= 0xFFFF) out = double(int16_t(uint16_t(value)));
  else out = double(int32_t(uint32_t(value)));
  return i - pos;
}

// The strict conversion of CDbl. Returns false when the text is not a number.
bool parseNumber(const QString& text, double& out) {
  QString s = text;
  int b = 0, e = int(s.size());
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  s = s.mid(b, e - b);
  if (s.isEmpty()) return false;
  bool negative = false;
  // Parentheses mark a negative value, so "(1,234.5)" reads as -1234.5.
  if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
    negative = true;
    s = s.mid(1, s.size() - 2).trimmed();
  }
  if (s.startsWith(QLatin1Char('$'))) s = s.mid(1);
  if (!s.isEmpty() && (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-'))) {
    negative = negative != (s[0] == QLatin1Char('-'));
    s = s.mid(1);
  } else if (!s.isEmpty() && (s.endsWith(QLatin1Char('+')) || s.endsWith(QLatin1Char('-')))) {
    negative = negative != s.endsWith(QLatin1Char('-'));
    s.chop(1);
  }
  if (s.startsWith(QLatin1Char('$'))) s = s.mid(1);
  s = s.trimmed();
  double value = 0;
  int used = scanRadix(s, 0, value);
  if (!used) used = scanDecimal(s, 0, value);
  // The whole remaining text must be used: "12abc" scans 2 of its 5 characters and is not a
  // number.
  if (!used || used != s.size()) return false;
  // A decimal beyond the double range, such as "1E999", scans as infinity and raises Overflow
  // rather than Type mismatch.
  if (!std::isfinite(value)) Raise(err::Overflow);
  out = negative ? -value : value;
  return true;
}

QString formatGeneral(double value, int significant) {
  if (value == 0) return QStringLiteral("0");
  // A whole number of fewer digits than the significant ones prints as its
  // digits; printf is slow for the keys of every listed row.
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // With 15 significant digits, 12345 is below 1e15 and whole, so it prints as "12345". 1e15
  // itself fails the test, and %G writes "1E+15".
  if (significant < int(std::size(kPowers)) && std::fabs(value) < kPowers[significant] && std::trunc(value) == value)
    return QString::number(qint64(value));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", significant, value);
  QString s = QString::fromLatin1(buffer);
  // printf writes "1.5E+16" and "1E-05" as the language does; only a plain
  // mantissa may carry trailing zeros, which %G already drops.
  return s;
}

} // namespace

int16_t CInt(double value) {
  const double r = roundHalfEven(value);
  // The range test comes after rounding: 32767.4 gives 32767, but 32767.5 rounds to the even 32768
  // and raises Overflow.
  if (r < -32768.0 || r > 32767.0) Raise(err::Overflow);
  return int16_t(r);
}

int32_t CLng(double value) {
  const double r = roundHalfEven(value);
  if (r < -2147483648.0 || r > 2147483647.0) Raise(err::Overflow);
  return int32_t(r);
}

float CSng(double value) {
  if (std::isnan(value) || std::fabs(value) > double(FLT_MAX)) Raise(err::Overflow);
  return float(value);
}

double CDbl(const QString& text) {
  double value = 0;
  if (!parseNumber(text, value)) Raise(err::TypeMismatch);
  return value;
}

int16_t CInt(const QString& text) { return CInt(CDbl(text)); }
int32_t CLng(const QString& text) { return CLng(CDbl(text)); }
float CSng(const QString& text) { return CSng(CDbl(text)); }

bool IsNumeric(const QString& text) {
  double value = 0;
  // Overflow raised inside the reader, from a radix literal past 32 bits or a decimal past the
  // double range, gives false here instead of propagating.
  try {
    return parseNumber(text, value);
  } catch (const VbError&) {
    return false;
  }
}

double Val(QStringView text) {
  // Blanks, tabs and line feeds are skipped wherever they stand.
  auto skippable = [](QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
  };
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto peek = [&]() -> QChar {
    while (i < n && skippable(text[i])) ++i;
    return i < n ? text[i] : QChar();
  };
  // Blanks count nowhere in a radix form either. "&H 1F" is compacted to "&H1F" and gives 31, and
  // a form that scans no digit gives 0.
  if (peek() == QLatin1Char('&')) {
    QString compact;
    for (QChar c : text)
      if (!skippable(c)) compact.append(c);
    double value = 0;
    if (scanRadix(compact, 0, value)) return value;
    return 0;
  }
  std::string number;
  QChar c = peek();
  if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
    number.push_back(char(c.unicode()));
    ++i;
  }
  bool digits = false;
  // peek skips blanks between digits, so "1 2 3" reads as 123. The scan stops at the first other
  // character, so "1.2.3" gives 1.2.
  while ((c = peek()).isDigit()) {
    number.push_back(char(c.unicode()));
    digits = true;
    ++i;
  }
  if (c == QLatin1Char('.')) {
    number.push_back('.');
    ++i;
    while ((c = peek()).isDigit()) {
      number.push_back(char(c.unicode()));
      digits = true;
      ++i;
    }
  }
  if (!digits) return 0;
  c = peek();
  if (c == QLatin1Char('E') || c == QLatin1Char('e') || c == QLatin1Char('D') || c == QLatin1Char('d')) {
    const qsizetype mark = i;
    std::string exponent = "e";
    ++i;
    c = peek();
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
      exponent.push_back(char(c.unicode()));
      ++i;
    }
    bool expDigits = false;
    while ((c = peek()).isDigit()) {
      exponent.push_back(char(c.unicode()));
      expDigits = true;
      ++i;
    }
    if (expDigits) number += exponent;
    else i = mark;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) Raise(err::Overflow);
  return value;
}

double Divide(double numerator, double denominator) {
  if (denominator == 0) Raise(numerator == 0 ? err::Overflow : err::DivisionByZero);
  return numerator / denominator;
}

double Round(double value, int decimals) {
  if (decimals < 0) Raise(err::InvalidProcedureCall);
  const double scale = std::pow(10.0, decimals);
  // Scaling 0.125 by 100 gives 12.5, which rounds to the even 12, so Round(0.125, 2) is 0.12.
  // Where the scaled value overflows, the value comes back unchanged.
  const double scaled = value * scale;
  if (!std::isfinite(scaled)) return value;
  return std::nearbyint(scaled) / scale;
}

QString CStr(double value) { return formatGeneral(value, 15); }
QString CStr(float value) { return formatGeneral(double(value), 7); }
QString CStr(int value) { return QString::number(value); }

QString Str(float value) {
  // 25 gives " 25". For -0.5, the minus is taken off, the zero before the point is dropped and
  // "-.5" is rebuilt.
  QString digits = CStr(value);
  const bool negative = digits.startsWith(QLatin1Char('-'));
  if (negative) digits.remove(0, 1);
  if (digits.startsWith(QStringLiteral("0."))) digits.remove(0, 1);
  return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

} // namespace vb
