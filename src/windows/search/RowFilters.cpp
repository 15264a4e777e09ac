#include "windows/search/RowFilters.h"

#include "data/TextHelpers.h"
#include "platform/vb/Strings.h"
#include "windows/search/SearchCriteria.h"

#include <algorithm>

namespace search {
namespace {

bool isLowercaseLetter(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool isLetter(QChar c) { return isLowercaseLetter(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')); }

QStringList pieces(const QString& text) { return text.split(QLatin1Char('-')); }

} // namespace

bool occursAtElementBoundary(const QString& system, const QString& piece) {
  if (piece.isEmpty()) return true;
  for (qsizetype at = system.indexOf(piece); at >= 0; at = system.indexOf(piece, at + 1)) {
    const qsizetype after = at + piece.size();
    if (after == system.size() || !isLowercaseLetter(system[after])) return true;
  }
  return false;
}

bool ValidateNotContaining(const QString& system, const QString& excluded) {
  for (const QString& piece : pieces(excluded))
    if (!piece.isEmpty() && occursAtElementBoundary(system, piece)) return false;
  return true;
}

bool ValidateContaining(const QString& system, const QString& search) {
  for (const QString& piece : pieces(search)) {
    const bool found = piece.size() >= 2 ? system.contains(piece) : occursAtElementBoundary(system, piece);
    if (!found) return false;
  }
  return true;
}

bool ValidateContainingAnyandNoElse(const QString& system, const QString& search) {
  // Longest first, so that C does not spoil Ca before Ca is removed.
  QStringList ordered = pieces(search);
  std::stable_sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  QString rest = system;
  for (const QString& piece : ordered)
    if (!piece.isEmpty()) rest.remove(piece);
  return std::none_of(rest.begin(), rest.end(), isLetter);
}

bool ValidateContainingAllandOnly(const QString& system, const QString& search) {
  if (!ValidateContainingAnyandNoElse(system, search)) return false;
  const QStringList all = pieces(search);
  return std::all_of(all.begin(), all.end(), [&](const QString& piece) { return system.contains(piece); });
}

RowFilter::RowFilter(const QString& chemSystemField, const QString& notContainingField,
                     const QString& sortedChemSystem, int chemMatchMode)
    : bySystem_(!Module_Main_CD::TrimHyphens(chemSystemField).isEmpty()),
      excluded_(Module_Main_CD::TrimHyphens(notContainingField)), mode_(chemMatchMode) {
  byExclusion_ = !excluded_.isEmpty();
  // Only the first canonical form counts.
  search_ = sortedChemSystem.section(QLatin1Char('#'), 0, 0);
}

bool RowFilter::Validated(const QString& rowSystem) const {
  if (rowSystem.isEmpty()) return false;
  switch (mode_) {
  case MatchEqual: return true; // the query compared the whole system
  case MatchAllAndOnly: return ValidateContainingAllandOnly(rowSystem, search_);
  case MatchAnyAndNoElse: return ValidateContainingAnyandNoElse(rowSystem, search_);
  case MatchContaining: return ValidateContaining(rowSystem, search_);
  default: return false;
  }
}

bool RowFilter::ValidatedForNotContainning(const QString& rowSystem) const {
  if (rowSystem.isEmpty()) return false;
  return ValidateNotContaining(vb::Trim(rowSystem), excluded_);
}

bool RowFilter::accepts(const QString& rowSystem) const {
  if (bySystem_ && !Validated(rowSystem)) return false;
  return !byExclusion_ || ValidatedForNotContainning(rowSystem);
}

} // namespace search
