#pragma once
// Sorting a list view by the column whose header was clicked.

#include "platform/controls/ListView.h"

namespace Module_Main_CD {

// A new column sorts ascending on it; the same column again reverses the order.
void SortListViewByColumn(controls::ListView& list, const controls::ColumnHeader& column);

} // namespace Module_Main_CD
