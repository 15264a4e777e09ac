#pragma once
// String functions with the language's rules: 1-based positions, Trim that
// removes blanks only, Split of an empty text giving no items, and the Like
// operator's patterns.

#include <QString>
#include <QStringList>

namespace vb {

QString Trim(const QString& s);   // blanks (U+0020) only; tabs stay
QString LTrim(const QString& s);
QString RTrim(const QString& s);

QString Left(const QString& s, int length);  // raises 5 for a negative length
QString Right(const QString& s, int length); // raises 5 for a negative length
// Mid from a 1-based start; raises 5 for a start below 1 or a negative length.
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);

// 1-based position of `find` in `s` from `start`, 0 when absent; raises 5 for a start below 1.
int InStr(int start, const QString& s, const QString& find, Qt::CaseSensitivity cs = Qt::CaseSensitive);
int InStr(const QString& s, const QString& find, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Split at every delimiter; an empty text gives an empty list.
QStringList Split(const QString& s, const QString& delimiter);

QString Space(int count);
int Asc(const QString& s); // code of the first character; raises 5 for an empty text

// The Like operator, case-sensitive: * any run, ? one character, # one digit,
// [abc], [a-z], [!...] classes.
bool Like(const QString& text, const QString& pattern);

} // namespace vb
