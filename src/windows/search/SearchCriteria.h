#pragma once
// What the search window's fields hold when a search starts: the input of
// the condition builders, the search plan and the row filters.

#include <QString>

namespace search {

// The chemical-system match modes, by their option buttons.
enum ChemMatch : int {
  MatchEqual = 1,        // optEqual
  MatchAllAndOnly = 2,   // optContainAllandOnly
  MatchAnyAndNoElse = 3, // optContainAnyandNoelse
  MatchContaining = 4,   // optContain
};

inline const QString kInfoVolume = QStringLiteral("INFO");

struct SearchCriteria {
  int chemMatchMode = MatchContaining;
  QString chemSystem;    // txtChemSystem, as typed
  QString notContaining; // txtNotContaining, as typed
  int volumeIndex = 0;   // cmbVolumeNo: 0 is "All Volumes"
  QString volume;        // its text
  int languageIndex = 0; // cmbLanguage: 0 is "All"
  long languageId = 0;   // the chosen language's item data
  QString yearFrom;
  QString yearTo;
  QString author;
  QString figNo;
  bool includeInfo = false; // chkIncludeInfo
};

} // namespace search
