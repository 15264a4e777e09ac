/*
 * Turns a header click into a sort key and a sort order.
 */
#include "data/ListViewSorting.h"

namespace Module_Main_CD {

void SortListViewByColumn(controls::ListView& list, const controls::ColumnHeader& column) {
  // The header Index minus one is the sort key, so header 3 sorts on key 2.
  if (list.SortKey() != column.Index - 1) {
    list.SetSortKey(column.Index - 1);
    list.SetSortOrder(controls::lvwAscending);
  } else {
    list.SetSortOrder(list.SortOrder() == controls::lvwAscending ? controls::lvwDescending : controls::lvwAscending);
  }
  list.SetSorted(true);
}

} // namespace Module_Main_CD
