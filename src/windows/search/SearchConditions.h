#pragma once
// The search window's criteria as the condition lists of the commentary
// query and of the information-reference query: pieces that each begin with
// " AND ", grouped behind a single AND. Every value the user typed or chose
// is a bound parameter; inside a LIKE pattern it matches itself, whatever
// wildcard or bracket it holds.

#include "platform/db/SqlFragment.h"
#include "windows/search/SearchCriteria.h"

#include <optional>

namespace search {

// A condition list, or none when the builder failed ("Failed"): the query
// of that kind must not run.
using Conditions = std::optional<db::SqlFragment>;

// The typed chemical system in the database's canonical order, sorted once
// per search.
struct ChemSystemSearch {
  bool typed = false;  // a system was typed (something is left after trimming hyphens)
  bool failed = false; // it has no canonical form (a component is not in the database)
  QString canonical;   // the canonical form, two forms joined by "#"
};

// Puts the typed system into canonical order; a component missing from the
// lookup has been reported to the user when this returns a failure.
ChemSystemSearch ChemicalSorting(const QString& typedSystem);

// The figure number as the database stores it: commas removed, a letter
// suffix dropped, a number shorter than five digits padded with zeros.
QString figureForSearch(const QString& typed);
// Drops one or two trailing letters of a figure of three or more characters.
QString TakeLastChr(const QString& figure);

// A text that a LIKE pattern matches literally.
QString likeLiteral(const QString& text);

// " ( 1=1 AND system LIKE '%A%' AND ... ) ": every component occurs.
db::SqlFragment BuildAndLikeQuery(const QString& system);
// " ( system LIKE '%A%' OR ... ) ": at least one component occurs.
db::SqlFragment BuildOrLikeQuery(const QString& system);
// The chemical-system piece of a match mode for a canonical system.
db::SqlFragment chemSystemPiece(int chemMatchMode, const QString& canonical);

// The pieces grouped behind their first AND (or OR): "AND ( ... ) ".
db::SqlFragment TakeOut1stAND(const db::SqlFragment& conditions);

// The commentary conditions; empty when nothing is filled.
Conditions BuildSQLString(const SearchCriteria& criteria, const ChemSystemSearch& chem);
// The information-reference conditions: none for a figure number, none
// when nothing but the volume is filled unless the volume is "INFO".
Conditions BuildSQLStringForInfoRefs(const SearchCriteria& criteria, const ChemSystemSearch& chem);

// Whether the filled fields allow an information-reference search.
bool IsInfoSearchWanted(const SearchCriteria& criteria);

} // namespace search
