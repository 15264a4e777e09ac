#pragma once
// The exact chemical-system tests applied to each row the query returns.
// The query only preselects (a LIKE test on a component also finds longer
// components holding its letters); these tests decide on component texts:
// a one-letter element such as C is not found inside Ca or Co, and "nothing
// else" means no letter is left once the searched pieces are removed.
// Comparisons are case-sensitive, as formulas are written.

#include <QStringList>

namespace search {

// Whether `piece` stands in `system` at an element boundary: followed by a
// character other than a lowercase letter, or at the end.
bool occursAtElementBoundary(const QString& system, const QString& piece);

// No excluded piece stands in the system at an element boundary. Empty
// pieces (from doubled or outer hyphens) exclude nothing.
bool ValidateNotContaining(const QString& system, const QString& excluded);
// Every search piece occurs: longer pieces anywhere, one-letter pieces at
// an element boundary.
bool ValidateContaining(const QString& system, const QString& search);
// Nothing but search pieces makes up the system: with every occurrence of
// each piece removed, longest pieces first, no letter is left.
bool ValidateContainingAnyandNoElse(const QString& system, const QString& search);
// As above, and every search piece occurs in the system.
bool ValidateContainingAllandOnly(const QString& system, const QString& search);

// The row tests of one search, and which of them apply: the match mode when
// a chemical system was searched, the exclusion when components were
// excluded, both when both.
class RowFilter {
public:
  // The two fields as the user left them; the canonical search system
  // (only its first form counts) and the match mode of the search.
  RowFilter(const QString& chemSystemField, const QString& notContainingField, const QString& sortedChemSystem,
            int chemMatchMode);

  // The row's Sorted_Chemical_System satisfies the match mode.
  bool Validated(const QString& rowSystem) const;
  // The row's system holds none of the excluded components.
  bool ValidatedForNotContainning(const QString& rowSystem) const;
  // The row is listed.
  bool accepts(const QString& rowSystem) const;

private:
  bool bySystem_;
  bool byExclusion_ = false;
  QStringList search_;       // the pieces of the first canonical form
  QStringList removalOrder_; // the same, longest first
  QStringList excluded_;     // the non-empty excluded pieces
  int mode_;
};

} // namespace search
