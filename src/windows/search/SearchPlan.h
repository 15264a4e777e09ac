#pragma once
// What one search does before any row is read: the state the row filters
// read (match mode, canonical system, excluded components) and which of the
// two queries run with which conditions. The typed system is put into
// canonical order once, so a component missing from the database is
// reported once.

#include "windows/search/SearchConditions.h"

namespace search {

struct SearchPlan {
  int chemMatchMode = MatchContaining;
  // The canonical system the row filters read (two forms joined by "#");
  // empty when none was typed or it has no canonical form.
  QString sortedChemSystem;
  // The not-containing field trimmed of blanks and hyphens; the window
  // writes it back into the field.
  QString notContaining;
  // The commentary query runs when it has conditions (possibly empty ones).
  Conditions commentaries;
  // Whether the information references are searched, and their conditions
  // (they run when those are neither failed nor empty).
  bool infoWanted = false;
  Conditions infos;

  bool runsCommentaries() const { return commentaries.has_value(); }
  bool runsInfos() const { return infoWanted && infos && !infos->isEmpty(); }
  // "No record was found!" is told only when the condition list built last
  // did not fail (a failed system has been reported already).
  bool tellsNoRecord() const { return infoWanted ? infos.has_value() : commentaries.has_value(); }
};

SearchPlan planSearch(const SearchCriteria& criteria);

} // namespace search
