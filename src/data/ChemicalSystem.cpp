#include "data/ChemicalSystem.h"

#include "data/Database.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Trap.h"

namespace Module_Main_CD {
namespace {

const QString kTempSort = QStringLiteral("Temp_Sort");
const QString kTempSortOxide = kTempSort + QStringLiteral("_Oxide");
const QString kGeneralLookup = QStringLiteral("ChemComponent_Lookup");
const QString kSpecificLookup = QStringLiteral("Specific_ChemComponent_Lookup");
// The search's query tests each component in a condition of its own, and
// the database nests such conditions at most 1,000 deep; half of that
// leaves room for the search's other conditions.
constexpr int kMostComponents = 500;

bool existedIn(const QString& table, const char* procedure, const QString& component, int16_t& componentId) {
  bool found = false;
  vb::trap(vb::TrapSite::module(QString::fromLatin1(procedure)), [&] {
    auto rs = connection().OpenRecordset(
        QStringLiteral(" Select Component_ID, Component, SortKey1, SortKey3_1, SortKey3_2, SortKey3_3 ") +
            QStringLiteral(" From ") + table + QStringLiteral(" Where Component = ?"),
        {component});
    // The database ignores case; the component must match exactly.
    for (; !rs->bof() && !rs->eof(); rs->MoveNext()) {
      if (db::fieldText(rs->field(QStringLiteral("Component"))) != component) continue;
      found = true;
      const QVariant id = rs->field(QStringLiteral("Component_ID"));
      componentId = id.isNull() ? 0 : vb::CInt(id.toDouble());
    }
  });
  return found;
}

// The work tables belong to the connection; the database file stays read-only.
void ensureWorkTables(db::Connection& c) {
  for (const QString& table : {kTempSort, kTempSortOxide})
    c.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ") + table +
              QStringLiteral(" (Component TEXT COLLATE NOCASE, SortKey1, SortKey3_1, SortKey3_2, SortKey3_3)"));
}

void emptyWorkTables(db::Connection& c) {
  c.Execute(QStringLiteral(" DELETE FROM ") + kTempSort);
  c.Execute(QStringLiteral(" DELETE FROM ") + kTempSortOxide);
}

void copyRow(db::Connection& c, const QString& target, const QString& lookup, int16_t componentId) {
  c.Execute(QStringLiteral(" Insert into ") + target +
                QStringLiteral("(Component, SortKey1, SortKey3_1, SortKey3_2, SortKey3_3) "
                               " Select Component, SortKey1, SortKey3_1, SortKey3_2, SortKey3_3 ") +
                QStringLiteral(" From ") + lookup + QStringLiteral(" Where Component_ID = ?"),
            {int(componentId)});
}

QString sortedList(db::Connection& c, const QString& table) {
  // rowid keeps rows with equal keys in the order they were added.
  auto rs = c.OpenRecordset(QStringLiteral(" Select Component  From ") + table +
                            QStringLiteral(" ORDER BY SortKey1, SortKey3_1, SortKey3_2, SortKey3_3, rowid "));
  QString list;
  for (; !rs->eof() && !rs->bof(); rs->MoveNext()) {
    const QString component = db::fieldText(rs->field(QStringLiteral("Component")));
    if (component.isEmpty()) continue;
    list += list.isEmpty() ? component : QStringLiteral("-") + component;
  }
  return list;
}

// The components of a typed system, each once, in the order typed; blank
// ones left out.
QStringList distinctComponents(const QString& chemicalSystem) {
  QStringList components;
  for (const QString& element : vb::Split(chemicalSystem, QStringLiteral("-")))
    if (!QString(element).remove(QLatin1Char(' ')).isEmpty() && !components.contains(element)) components << element;
  return components;
}

} // namespace

bool DB_ExistedInComponentTable(const QString& component, int16_t& componentId) {
  return existedIn(kGeneralLookup, "DB_ExistedInComponentTable", component, componentId);
}

bool DB_ExistedInSpecificComponentTable(const QString& component, int16_t& componentId) {
  return existedIn(kSpecificLookup, "DB_ExistedInSpecificComponentTable", component, componentId);
}

QString DB_GetChemicalSystemSorted(const QString& chemicalSystem) {
  // A damaged or unavailable database fails every step after the first:
  // the first step to meet the failure tells it, the others do not.
  const vb::ReportOnce once(true);
  QString result;
  const QStringList components = distinctComponents(chemicalSystem);
  if (components.size() > kMostComponents) {
    ui::MsgBox(QStringLiteral("The chemical system has more different components than a search can take (at most %1).")
                   .arg(kMostComponents),
               ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
    return QStringLiteral("Failed");
  }
  const bool ok = vb::trap(vb::TrapSite::module(QStringLiteral("DB_GetChemicalSystemSorted")), [&] {
    db::Connection& c = connection();
    ensureWorkTables(c);
    c.BeginTrans();
    emptyWorkTables(c);
    bool failed = false;
    for (const QString& element : components) {
      int16_t generalId = 0, specificId = 0;
      // A lookup that fails has told its database failure: the component
      // is not missing, and nothing more is said. The failure goes on as
      // the sort's own (told once), so that its caller learns of it too.
      vb::TrapWatch lookups;
      if (!DB_ExistedInComponentTable(element, generalId)) {
        result = QStringLiteral("Failed");
        if (lookups.failed()) throw lookups.firstError();
        ui::MsgBox(QStringLiteral("Chemical component: \"") + element + QStringLiteral("\" is not in the Database!"),
                   ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
        failed = true;
        break;
      }
      copyRow(c, kTempSort, kGeneralLookup, generalId);
      const bool specific = DB_ExistedInSpecificComponentTable(element, specificId);
      if (lookups.failed()) {
        result = QStringLiteral("Failed");
        throw lookups.firstError();
      }
      if (specific)
        copyRow(c, kTempSortOxide, kSpecificLookup, specificId);
      else
        copyRow(c, kTempSortOxide, kGeneralLookup, generalId);
    }
    if (!failed) {
      const QString general = sortedList(c, kTempSort);
      const QString specific = sortedList(c, kTempSortOxide);
      if (!general.isEmpty() && !specific.isEmpty())
        result = general == specific ? general : general + QStringLiteral("#") + specific;
      else
        result = general.isEmpty() ? specific : general;
    }
    emptyWorkTables(c);
    c.CommitTrans();
  });
  if (!ok && gDBConnection && gDBConnection->isOpen()) {
    // After a database error the work tables are left empty all the same.
    vb::trap(vb::TrapSite::module(QStringLiteral("DB_GetChemicalSystemSorted")).logOnly(), [] {
      gDBConnection->RollbackTrans();
      emptyWorkTables(*gDBConnection);
    });
  }
  return result;
}

} // namespace Module_Main_CD
