#pragma once
// The metafile backend: every call becomes a record of a Windows metafile
// written to a file when the context is closed. Objects are written when they
// are first selected, into the lowest free slot of the metafile's object
// table, and freed from it (DELETEOBJECT) when the program deletes them, so a
// slot is used again by the next object. Every value is checked against the
// 16-bit fields of the format; one that does not fit raises error 6.
//
// A pen with a user dash style is written as META_CREATEPENINDIRECT with the
// standard style of the same rhythm (dash, dot, dash-dot, dash-dot-dot) and
// its cap and join bits: the record has no room for the pattern, and every
// reader of the format understands the standard styles.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/WmfFormat.h"
#include "platform/vb/WholeFile.h"

#include <QHash>
#include <memory>
#include <queue>
#include <vector>

namespace gdi {

class MetafileDC : public DeviceContext {
public:
  // Starts the file, which replaces a file of that name only when it is
  // written whole; raises 75 (naming the file and the cause) when it
  // cannot be started.
  static std::unique_ptr<MetafileDC> create(const QString& path);

  // Writes header, records and the end record; raises 75 when the file
  // cannot be written whole (a file of that name then stays as it was).
  void close();

  // The standard style a user dash pattern is written as.
  static uint32_t standardStyleOf(const QList<uint32_t>& pattern);

protected:
  void onSelect(HGDIOBJ handle, const GdiObject& object) override;
  void onMoveTo(POINT p) override;
  void onLine(POINT from, POINT to) override;
  void onPolygon(const QList<POINT>& points) override;
  void onEllipse(int left, int top, int right, int bottom) override;
  void onTextOut(POINT at, const QByteArray& text) override;
  void onTextColor(COLORREF color) override;
  void onBkMode(int mode) override;
  void onWindowExt(SIZE extent) override;
  void onObjectDeleted(HGDIOBJ handle) override;

private:
  explicit MetafileDC(const QString& path);
  void append(const wmf::Record& record);
  wmf::Record creationRecord(const GdiObject& object) const;

  vb::WholeFile file_;
  QByteArray body_;
  // The object table: the slot of each object in it, the free slots (a new
  // object takes the lowest, as GDI does) and the table's size.
  QHash<HGDIOBJ, uint16_t> slots_;
  std::priority_queue<int, std::vector<int>, std::greater<int>> freeSlots_;
  int tableSize_ = 0;
  uint32_t maxRecordWords_ = 0;
  bool closed_ = false;
};

} // namespace gdi
