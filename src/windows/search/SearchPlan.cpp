/*
 * Turns the criteria into a plan: the trimmed exclusions, the canonical system, the commentary
 * conditions and, when wanted, the reference conditions.
 */
#include "windows/search/SearchPlan.h"

#include "data/TextHelpers.h"

namespace search {

SearchPlan planSearch(const SearchCriteria& criteria) {
  SearchPlan plan;
  plan.chemMatchMode = criteria.chemMatchMode;
  plan.notContaining = Module_Main_CD::TrimHyphens(criteria.notContaining);
  const ChemSystemSearch chem = ChemicalSorting(criteria.chemSystem);
  plan.sortedChemSystem = chem.canonical;
  plan.commentaries = BuildSQLString(criteria, chem);
  // The info volume always searches references; otherwise only with Include INFO set and the
  // criteria allowing it.
  plan.infoWanted = criteria.volume == kInfoVolume || (criteria.includeInfo && IsInfoSearchWanted(criteria));
  if (plan.infoWanted) plan.infos = BuildSQLStringForInfoRefs(criteria, chem);
  return plan;
}

} // namespace search
