#pragma once
// Normalisation of a typed chemical system into the order in which the
// database stores systems, done by the database: the components are copied
// with their sort keys into two work tables and read back in sort-key order.

#include <QString>
#include <cstdint>

namespace Module_Main_CD {

// The system's components in canonical order joined by "-", a component
// typed more than once listed once; two orders joined by "#" when the
// specific lookup orders them differently; "Failed" (after telling the
// user) when a component is not in the database, a lookup failed (its
// database failure told once, not as a missing component) or the system
// has more different components than a search can take; "" when it has
// none.
QString DB_GetChemicalSystemSorted(const QString& chemicalSystem);

// Whether the lookup holds the component, compared with exact case; sets
// the identifier when it does (0 for a Null identifier).
bool DB_ExistedInComponentTable(const QString& component, int16_t& componentId);
bool DB_ExistedInSpecificComponentTable(const QString& component, int16_t& componentId);

} // namespace Module_Main_CD
