#pragma once
// Number conversions with the language's rules: rounding halves to the even
// neighbour, range checks that raise Overflow (6), Val's numeric prefix and
// the ordinary text-to-number conversion that raises Type mismatch (13).

#include <QString>
#include <QStringView>
#include <cstdint>

namespace vb {

// Rounds half to even; raises 6 outside the 16-bit range.
int16_t CInt(double value);
// Rounds half to even; raises 6 outside the 32-bit range.
int32_t CLng(double value);
// Raises 6 outside the single-precision range.
float CSng(double value);

// Text to number, as the language converts a string: surrounding blanks, a
// sign in front or behind, thousands commas, a period as the decimal point,
// an exponent, parentheses for a negative value, &H and &O forms. Raises 13
// when the text is not a number, 6 when it is out of range.
double CDbl(const QString& text);
int16_t CInt(const QString& text);
int32_t CLng(const QString& text);
float CSng(const QString& text);

// True when CDbl would accept the text.
bool IsNumeric(const QString& text);

// The numeric prefix of a text: blanks, tabs and line feeds anywhere are
// skipped; sign, digits, one period and an exponent (E or D) are taken up to
// the first other character; &H and &O prefixes read hex and octal. No
// number gives 0. Locale never matters: the period is the decimal point.
double Val(QStringView text);

// Division as the language raises its errors: 11 for x / 0, 6 for 0 / 0.
double Divide(double numerator, double denominator);

// Rounds to a number of decimals, halves to even (the Round function).
double Round(double value, int decimals = 0);

// Number to text as the language writes it: up to 15 significant digits for
// Double and 7 for Single, no trailing zeros, an exponent form ("1E-05",
// "1.5E+16") outside the plain range.
QString CStr(double value);
QString CStr(float value);
QString CStr(int value);

// The Str function: the CStr digits behind a blank (a minus sign for a
// negative value), without the zero before the point of a value between -1
// and 1 (" .5", "-.25", " 1E-05").
QString Str(float value);

} // namespace vb
