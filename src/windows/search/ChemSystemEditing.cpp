/*
 * Trims the typed system and appends the component behind a hyphen, unless the system is empty or
 * already holds that component.
 */
#include "windows/search/ChemSystemEditing.h"

#include "data/TextHelpers.h"

namespace search {

QString appendComponent(const QString& system, const QString& component) {
  const QString trimmed = Module_Main_CD::TrimHyphens(system);
  if (trimmed.isEmpty()) return component;
  if (Module_Main_CD::StringExisted(trimmed, component)) return trimmed;
  return trimmed + QLatin1Char('-') + component;
}

} // namespace search
