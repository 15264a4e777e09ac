#pragma once
// The bare drawing a benchmark compares the program with: exactly the lines
// and texts one drawing of the program made (read from its call log), drawn
// again with nothing of the program in between.
//
// - On a painter (the screen image, the printed page): the same lines with
//   the same pens and the same antialiasing, a run of strokes that join end
//   to end as one polyline, and the same texts in the same fonts from glyph
//   runs shaped once, when the drawing is read.
// - Into a metafile: the calls that make the records of the metafile the
//   program wrote (objects made, selected and deleted, MoveToEx, LineTo,
//   TextOutA ...), made straight on a new metafile. The records, not the
//   call log, say what to make: they hold every field of a font and tell a
//   new object from one selected again.

#include "platform/gdi/CallLog.h"
#include "platform/gdi/GdiTypes.h"

#include <QByteArray>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>

namespace surface {
class Surface;
}

namespace bench {

class BarePainting {
public:
  // The calls logged on `target` (its members and its context), whose
  // scale turns the members' positions into device pixels.
  BarePainting(const gdi::CallLog& log, const surface::Surface& target, QSize devicePixels, bool antialiased);
  void paint(QPainter& painter) const;
  int lines() const { return int(lines_.size()); }
  int texts() const { return int(texts_.size()); }

private:
  struct Line {
    QPen pen;
    QPolygon points;
  };
  struct Text {
    QPointF baseline; // of the first run, in the text's own system
    QPointF origin;   // where that system stands
    double angle = 0; // counter-clockwise, in degrees
    QColor colour;
    QList<QGlyphRun> runs;
  };
  QList<Line> lines_;
  QList<Text> texts_;
  bool antialiased_;
};

class BareMetafile {
public:
  // The records of the metafile the program wrote, read once.
  explicit BareMetafile(const QByteArray& programFile);
  // Makes them again on a new metafile at path.
  void write(const QString& path) const;
  // Records of a kind it does not make again (none in a diagram's drawing).
  int skipped() const { return skipped_; }

private:
  // One record's call, its numbers in the order of the call's arguments; a
  // font, a text or a polygon indexes its list.
  struct Call {
    uint16_t function = 0;
    int32_t a = 0, b = 0, c = 0, d = 0;
  };
  QList<Call> calls_;
  QList<gdi::LOGFONT> fonts_;
  QList<QString> texts_;
  QList<QList<gdi::POINT>> polygons_;
  int skipped_ = 0;
};

} // namespace bench
