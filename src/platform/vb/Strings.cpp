/*
 * Maps the language's string functions onto QString, turning 1-based positions into 0-based ones
 * and raising InvalidProcedureCall (5) for bad arguments. Like is answered by likeFrom, which
 * walks pattern and text together and recurses at each star; matchClass reads one bracket class
 * and moves the pattern index past it.
 */
#include "platform/vb/Strings.h"

#include "platform/vb/VbError.h"

namespace vb {

QString LTrim(const QString& s) {
  int b = 0;
  while (b < s.size() && s[b] == QLatin1Char(' ')) ++b;
  return s.mid(b);
}

QString RTrim(const QString& s) {
  int e = int(s.size());
  while (e > 0 && s[e - 1] == QLatin1Char(' ')) --e;
  return s.left(e);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString Left(const QString& s, int length) {
  if (length < 0) Raise(err::InvalidProcedureCall);
  return s.left(length);
}

QString Right(const QString& s, int length) {
  if (length < 0) Raise(err::InvalidProcedureCall);
  return s.right(length);
}

QString Mid(const QString& s, int start) {
  if (start < 1) Raise(err::InvalidProcedureCall);
  // A start past the end gives an empty text, so Mid("abc", 5) is "" rather than an error.
  return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length) {
  if (start < 1 || length < 0) Raise(err::InvalidProcedureCall);
  return start > s.size() ? QString() : s.mid(start - 1, length);
}

int InStr(int start, const QString& s, const QString& find, Qt::CaseSensitivity cs) {
  if (start < 1) Raise(err::InvalidProcedureCall);
  // Past the end the answer is 0 even for an empty `find`, while within range an empty `find` is
  // found at `start`: InStr(2, "abc", "") is 2.
  if (start > s.size()) return 0;
  if (find.isEmpty()) return start;
  // indexOf gives -1 when absent, so adding 1 yields the 0 the language expects.
  return int(s.indexOf(find, start - 1, cs)) + 1;
}

int InStr(const QString& s, const QString& find, Qt::CaseSensitivity cs) { return InStr(1, s, find, cs); }

QStringList Split(const QString& s, const QString& delimiter) {
  // QString::split of an empty text gives one empty item; this returns none instead.
  if (s.isEmpty()) return {};
  return s.split(delimiter, Qt::KeepEmptyParts);
}

QString Space(int count) {
  if (count < 0) Raise(err::InvalidProcedureCall);
  return QString(count, QLatin1Char(' '));
}

int Asc(const QString& s) {
  if (s.isEmpty()) Raise(err::InvalidProcedureCall);
  return s[0].unicode();
}

namespace {

// Matches one bracket class at pattern[p] (after '['); sets p past ']'.
bool matchClass(QChar c, const QString& pattern, int& p, bool& ok) {
  bool negate = false;
  if (p < pattern.size() && pattern[p] == QLatin1Char('!')) {
    negate = true;
    ++p;
  }
  bool hit = false;
  bool first = true;
  // A ']' right after '[' or '[!' is taken as a member, not the end: "[]]" matches ']'.
  while (p < pattern.size() && (pattern[p] != QLatin1Char(']') || first)) {
    first = false;
    QChar lo = pattern[p];
    // A hyphen is a range only when another member follows it: "[a-]" matches 'a' or '-'.
    if (p + 2 < pattern.size() && pattern[p + 1] == QLatin1Char('-') && pattern[p + 2] != QLatin1Char(']')) {
      QChar hi = pattern[p + 2];
      if (c >= lo && c <= hi) hit = true;
      p += 3;
    } else {
      if (c == lo) hit = true;
      ++p;
    }
  }
  // ok is false when the pattern ended before the closing ']'.
  ok = p < pattern.size();
  ++p; // past ']'
  return hit != negate;
}

bool likeFrom(const QString& text, int t, const QString& pattern, int p) {
  while (p < pattern.size()) {
    const QChar pc = pattern[p];
    if (pc == QLatin1Char('*')) {
      while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
      if (p == pattern.size()) return true;
      for (int k = t; k <= text.size(); ++k)
        if (likeFrom(text, k, pattern, p)) return true;
      return false;
    }
    if (t >= text.size()) return false;
    const QChar tc = text[t];
    if (pc == QLatin1Char('?')) {
      ++p;
    } else if (pc == QLatin1Char('#')) {
      if (!tc.isDigit()) return false;
      ++p;
    } else if (pc == QLatin1Char('[')) {
      ++p;
      bool ok = true;
      if (!matchClass(tc, pattern, p, ok)) return false;
      if (!ok) Raise(err::InvalidProcedureCall);
    } else {
      if (tc != pc) return false;
      ++p;
    }
    ++t;
  }
  // The whole text must be used up: Like("ab", "a") is false.
  return t == text.size();
}

} // namespace

bool Like(const QString& text, const QString& pattern) { return likeFrom(text, 0, pattern, 0); }

} // namespace vb
