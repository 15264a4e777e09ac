#pragma once
// The search window on a generated database, shown, with the rows of an
// author listed, as the benchmarks of the search window's rows start.

#include "windows/search/SearchWindow.h"

#include <QString>
#include <memory>

std::unique_ptr<frmSearch_CD> searchWindowListing(const QString& databasePath, const QString& author);
