#pragma once
// The bare drawing a benchmark compares the program with: exactly the lines
// and texts one drawing of the program made (read from its call log), drawn
// again with nothing of the program in between.
//
// - On a painter (the screen image, the printed page): the same lines with
//   the same pens and the same antialiasing, a run of strokes that join end
//   to end as one polyline, and the same texts in the same fonts from glyph
//   runs shaped once, when the drawing is read.
// - Into a metafile: the same calls (objects made, selected and deleted,
//   MoveToEx, LineTo, TextOut ...) made straight on a new metafile.

#include "platform/gdi/CallLog.h"
#include "platform/gdi/GdiTypes.h"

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

// Replays the calls logged on a metafile's context into a new metafile at path.
void replayIntoMetafile(const gdi::CallLog& log, QSize windowExtent, const QString& path);

} // namespace bench
