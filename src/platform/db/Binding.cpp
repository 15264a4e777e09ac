/*
 * Binds each QVariant to placeholder i+1 by its type: null as NULL, integer types and Bool as
 * 64-bit integers, floating values as integers when whole, byte arrays as blobs, anything else as
 * UTF-8 text; the first failed bind stops the loop.
 */
#include "platform/db/Binding.h"

#include <QByteArray>
#include <sqlite3.h>

namespace db {

int bindValues(sqlite3_stmt* statement, const QVariantList& params) {
  for (int i = 0; i < int(params.size()); ++i) {
    const QVariant& v = params[i];
    int rc;
    if (v.isNull()) {
      rc = sqlite3_bind_null(statement, i + 1);
    } else {
      switch (v.typeId()) {
      case QMetaType::Int:
      case QMetaType::Short:
      case QMetaType::LongLong:
      case QMetaType::UInt:
      case QMetaType::Bool:
        rc = sqlite3_bind_int64(statement, i + 1, v.toLongLong());
        break;
      case QMetaType::Double:
      case QMetaType::Float: {
        const double d = v.toDouble();
        // 2.0 binds as integer 2 and 2.5 as a double; the round trip through qint64 is the
        // whole-number test.
        rc = d == double(qint64(d)) ? sqlite3_bind_int64(statement, i + 1, qint64(d))
                                    : sqlite3_bind_double(statement, i + 1, d);
        break;
      }
      case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        // SQLITE_TRANSIENT has SQLite copy the bytes, since the local array is gone after this
        // case.
        rc = sqlite3_bind_blob(statement, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
      }
      default: {
        const QByteArray bytes = v.toString().toUtf8();
        rc = sqlite3_bind_text(statement, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
      }
      }
    }
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

} // namespace db
