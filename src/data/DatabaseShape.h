#pragma once
// The shape of a Veduz database as the program reads it: its tables, the
// columns its queries name, and the kind of value (number or text) that
// they compare in each column they search by.

#include "platform/db/Connection.h"

#include <QString>

namespace Module_Main_CD {

// Why the open database is not a Veduz database ("it has no table
// "InfoRef"", "its column "DiagramFile.FigNo" holds bytes where text is
// read"), or empty when it has the shape the program reads. The kinds are
// told from each table's first row, so the check costs one row a table.
QString notAVeduzDatabase(db::Connection& connection);

} // namespace Module_Main_CD
