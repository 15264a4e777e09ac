/*
 * Decides whether a row's chemical system passes the window's element filters. Systems and
 * searches are lists of element symbols joined by hyphens. A one-letter piece counts only where no
 * lowercase letter follows it, so C is not found inside Ca. RowFilter parses the criteria once in
 * its constructor. accepts then applies the system filter and the exclusion filter to each row,
 * while the free Validate functions run the same checks on raw strings.
 */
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
  // Each occurrence is tried in turn, and one at a boundary is enough. For piece C in Ca-C, the
  // match at 0 is followed by a, but the match at 3 ends the string, so C is found.
  for (qsizetype at = system.indexOf(piece); at >= 0; at = system.indexOf(piece, at + 1)) {
    const qsizetype after = at + piece.size();
    if (after == system.size() || !isLowercaseLetter(system[after])) return true;
  }
  return false;
}

namespace {

// Longest first, so that C does not spoil Ca before Ca is removed.
QStringList removalOrder(const QString& search) {
  QStringList ordered = pieces(search);
  std::stable_sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return ordered;
}

QStringList nonEmptyPieces(const QString& text) {
  QStringList list = pieces(text);
  list.removeAll(QString());
  return list;
}

bool noneOccurs(const QString& system, const QStringList& excluded) {
  return std::none_of(excluded.begin(), excluded.end(),
                      [&](const QString& piece) { return occursAtElementBoundary(system, piece); });
}

bool allFound(const QString& system, const QStringList& search) {
  return std::all_of(search.begin(), search.end(), [&](const QString& piece) {
    // Pieces of two or more characters match anywhere; single letters need the element boundary.
    return piece.size() >= 2 ? system.contains(piece) : occursAtElementBoundary(system, piece);
  });
}

bool nothingElse(const QString& system, const QStringList& inRemovalOrder) {
  QString rest = system;
  for (const QString& piece : inRemovalOrder)
    if (!piece.isEmpty()) rest.remove(piece);
  return std::none_of(rest.begin(), rest.end(), isLetter);
}

bool allAndOnly(const QString& system, const QStringList& inRemovalOrder) {
  return nothingElse(system, inRemovalOrder) &&
         std::all_of(inRemovalOrder.begin(), inRemovalOrder.end(),
                     [&](const QString& piece) { return system.contains(piece); });
}

} // namespace

bool ValidateNotContaining(const QString& system, const QString& excluded) {
  return noneOccurs(system, nonEmptyPieces(excluded));
}

bool ValidateContaining(const QString& system, const QString& search) { return allFound(system, pieces(search)); }

bool ValidateContainingAnyandNoElse(const QString& system, const QString& search) {
  return nothingElse(system, removalOrder(search));
}

bool ValidateContainingAllandOnly(const QString& system, const QString& search) {
  return allAndOnly(system, removalOrder(search));
}

RowFilter::RowFilter(const QString& chemSystemField, const QString& notContainingField,
                     const QString& sortedChemSystem, int chemMatchMode)
    : bySystem_(!Module_Main_CD::TrimHyphens(chemSystemField).isEmpty()), mode_(chemMatchMode) {
  const QString excluded = Module_Main_CD::TrimHyphens(notContainingField);
  byExclusion_ = !excluded.isEmpty();
  excluded_ = nonEmptyPieces(excluded);
  // Only the first canonical form counts.
  const QString search = sortedChemSystem.section(QLatin1Char('#'), 0, 0);
  search_ = pieces(search);
  removalOrder_ = removalOrder(search);
}

bool RowFilter::Validated(const QString& rowSystem) const {
  if (rowSystem.isEmpty()) return false;
  switch (mode_) {
  case MatchEqual: return true; // the query compared the whole system
  case MatchAllAndOnly: return allAndOnly(rowSystem, removalOrder_);
  case MatchAnyAndNoElse: return nothingElse(rowSystem, removalOrder_);
  case MatchContaining: return allFound(rowSystem, search_);
  // An unknown mode rejects every row while the system filter is active.
  default: return false;
  }
}

bool RowFilter::ValidatedForNotContainning(const QString& rowSystem) const {
  if (rowSystem.isEmpty()) return false;
  // The row's system is trimmed for the exclusion check only.
  return noneOccurs(vb::Trim(rowSystem), excluded_);
}

bool RowFilter::accepts(const QString& rowSystem) const {
  // An empty row system fails whichever filter is active; with neither filter active, every row
  // passes.
  if (bySystem_ && !Validated(rowSystem)) return false;
  return !byExclusion_ || ValidatedForNotContainning(rowSystem);
}

} // namespace search
