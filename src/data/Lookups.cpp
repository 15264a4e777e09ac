/*
 * Fills a combo box from one of three lookup queries. A fixed first item comes first, then one
 * item per record, with the record's ID as item data when the lookup has one. The whole fill runs
 * in one trap, so an error part-way leaves the items already added.
 */
#include "data/Lookups.h"

#include "data/Database.h"
#include "data/Queries.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Trap.h"

namespace Module_Main_CD {
namespace {

// Describes how one lookup kind maps onto the list: its fixed first item, whether that item gets
// data 0, and which fields give the text and the item data.
struct LookupShape {
  QString firstItem;
  bool firstHasData;
  QString textField;
  QString idField; // empty: no item data
};

} // namespace

void LoadLookup_CD(controls::ComboBox& list, long kind) {
  vb::trap(vb::TrapSite::module(QStringLiteral("LoadLookup_CD")), [&] {
    list.Clear();
    int longest = 0;
    LookupShape shape;
    switch (kind) {
    case LookupLanguages: shape = {QStringLiteral("All"), true, QStringLiteral("Language"), QStringLiteral("Language_ID")}; break;
    case LookupVolumes: shape = {QStringLiteral("All Volumes"), false, QStringLiteral("VIVI_Volume_No"), QString()}; break;
    case LookupComponents:
      shape = {QStringLiteral("--Choose a Component--"), true, QStringLiteral("Component"), QStringLiteral("Component_ID")};
      break;
    default: return;
    }
    list.AddItem(shape.firstItem);
    // Volumes have no item data at all, so their first item gets none either.
    if (shape.firstHasData) list.SetItemData(list.NewIndex(), 0);
    // Without the database (the start has said so) the list holds its first item only.
    if (!DatabaseOpen()) return;
    RecordsetPtr rs = DB_GetLookup(kind);
    if (!rs) vb::Raise(vb::err::ObjectNotSet);
    for (; !rs->eof(); rs->MoveNext()) {
      const QVariant text = rs->field(shape.textField);
      // A null text field raises error 94 instead of adding an empty item.
      if (!text.isValid()) vb::Raise(94); // Invalid use of Null
      const QString item = db::fieldText(text);
      list.AddItem(item);
      if (!shape.idField.isEmpty()) {
        const QVariant id = rs->field(shape.idField);
        if (!id.isValid()) vb::Raise(94);
        // The ID is read as a double and then converted with CLng, so a numeric value stored as
        // text or as a real is still accepted.
        list.SetItemData(list.NewIndex(), vb::CLng(id.toDouble()));
      }
      longest = std::max(longest, int(item.size()));
    }
    // Only looked-up items count toward the longest length, not the fixed first item. An empty
    // lookup stores 0.
    list.Tag = int(vb::CInt(longest));
  });
}

} // namespace Module_Main_CD
