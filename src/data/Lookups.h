#pragma once
// The drop-down lists of languages, volumes and components.

#include "platform/controls/ComboBox.h"

namespace Module_Main_CD {

// Fills the list from the lookup of the kind (0 languages, 1 volumes, 2
// components; see LookupKind) behind a fixed first item, and stores the
// length of the longest looked-up text in the list's Tag. Any other kind
// leaves the list empty. Selects nothing.
void LoadLookup_CD(controls::ComboBox& list, long kind);

} // namespace Module_Main_CD
