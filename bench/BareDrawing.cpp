/*
 * Turns one drawing of the program into two bare replays. BarePainting reads a call log once into
 * stroked lines and shaped glyph runs in device coordinates, which paint() then draws on any
 * painter. BareMetafile reads a written metafile's records into a flat list of calls, putting
 * fonts, texts and polygons in side lists that a call's fields index. write() then walks that list
 * in order and issues the same GDI calls on a new metafile, rebuilding the object table by slot as
 * it goes.
 */
#include "BareDrawing.h"

#include "platform/gdi/AnsiText.h"
#include "platform/gdi/FontSubstitution.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PainterDC.h"
#include "platform/gdi/SymbolEncodings.h"
#include "platform/gdi/WmfFormat.h"
#include "platform/surface/Surface.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextLayout>
#include <utility>
#include <vector>

namespace bench {
namespace {

// Skips the two-character prefix; a capture that did not match is empty and reads as 0.
uint32_t hexNumber(const QString& text) { return text.mid(2).toUInt(nullptr, 16); } // "&H1F"

// The objects as the call logs describe them.
gdi::PenDesc penOf(const QString& detail) {
  // Compiled once for every call; the dash pattern group is optional and an absent one leaves the
  // pattern empty.
  static const QRegularExpression pen(
      QStringLiteral("pen style=(\\S+) width=(\\d+) color=(\\S+)(?: pattern=(\\S+))?"));
  const QRegularExpressionMatch m = pen.match(detail);
  gdi::PenDesc desc;
  desc.style = hexNumber(m.captured(1));
  desc.width = m.captured(2).toInt();
  desc.color = hexNumber(m.captured(3));
  for (const QString& v : m.captured(4).split(QLatin1Char(','), Qt::SkipEmptyParts)) desc.pattern << v.toUInt();
  // A pen counts as extended when its style has bits outside PS_STYLE_MASK or a pattern was
  // logged.
  desc.extended = (desc.style & ~gdi::PS_STYLE_MASK) != 0 || !desc.pattern.isEmpty();
  return desc;
}

gdi::LOGFONT fontOf(const QString& detail) {
  static const QRegularExpression font(QStringLiteral(
      "font \"([^\"]*)\" height=(-?\\d+) escapement=(-?\\d+) weight=(\\d+) italic=(\\d+) underline=(\\d+) charset=(\\d+)"));
  const QRegularExpressionMatch m = font.match(detail);
  gdi::LOGFONT lf;
  lf.lfFaceName = gdi::toAnsi(m.captured(1));
  lf.lfHeight = m.captured(2).toInt();
  lf.lfEscapement = m.captured(3).toInt();
  // The log holds only the escapement, so the orientation follows it.
  lf.lfOrientation = lf.lfEscapement;
  lf.lfWeight = m.captured(4).toInt();
  lf.lfItalic = uint8_t(m.captured(5).toInt());
  lf.lfUnderline = uint8_t(m.captured(6).toInt());
  lf.lfCharSet = uint8_t(m.captured(7).toInt());
  return lf;
}

// Drops the first and last characters, the quotes around the logged text.
QString quoted(const QString& detail) { return detail.mid(1, detail.size() - 2); }

// A metafile's little-endian numbers.
uint16_t u16(const QByteArray& b, qsizetype at) { return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); }
int16_t s16(const QByteArray& b, qsizetype at) { return int16_t(u16(b, at)); }
// Low word first: bytes 01 00 02 00 give 0x00020001.
uint32_t u32(const QByteArray& b, qsizetype at) { return u16(b, at) | (uint32_t(u16(b, at + 2)) << 16); }

} // namespace

BarePainting::BarePainting(const gdi::CallLog& log, const surface::Surface& target, QSize devicePixels,
                           bool antialiased)
    : antialiased_(antialiased) {
  // Maps scale units to device pixels: with ScaleLeft 0, ScaleWidth 1000 and 500 pixels across, x
  // = 200 lands at 100.
  const auto pixel = [&](double x, double y) {
    return QPointF((x - target.ScaleLeft()) * devicePixels.width() / target.ScaleWidth(),
                   (y - target.ScaleTop()) * devicePixels.height() / target.ScaleHeight());
  };
  QPen pen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  gdi::LOGFONT font;
  QColor textColour(Qt::black);
  bool inRun = false; // the last line is the run that LineTo continues
  // A stroke of the members: joined to the line before when it starts where
  // that ends in the same pen. Antialiased (the printed page), joined
  // segments would blend once where the program's separate strokes blend
  // twice: each stays its own stroke there, as the program draws it.
  const auto stroke = [&](const QPen& strokePen, QPoint a, QPoint b) {
    // Joining is refused after MoveToEx or LineTo, so a logged polyline never absorbs a member's
    // stroke.
    if (!antialiased && !lines_.isEmpty() && !inRun && lines_.last().pen == strokePen &&
        lines_.last().points.last() == a)
      lines_.last().points << b;
    else lines_.append({strokePen, QPolygon({a, b})});
  };
  for (const gdi::RecordedCall& c : log.calls()) {
    const QString& name = c.name;
    // Any call but LineTo ends the run, so the next Line starts or joins a stroke of its own.
    if (name != QLatin1String("LineTo")) inRun = false;
    // Either call may carry a pen or a font, told apart by the detail's first word.
    if (name == QLatin1String("SelectObject") || name == QLatin1String("Font")) {
      if (c.detail.startsWith(QLatin1String("pen "))) pen = gdi::PainterDC::qpenFor(penOf(c.detail));
      else if (c.detail.startsWith(QLatin1String("font "))) font = fontOf(c.detail);
    } else if (name == QLatin1String("SetTextColor")) {
      textColour = gdi::toQColor(gdi::COLORREF(c.args[0]));
    } else if (name == QLatin1String("MoveToEx")) {
      // MoveToEx and LineTo positions are taken as logged, without pixel().
      lines_.append({pen, QPolygon({QPoint(int(c.args[0]), int(c.args[1]))})});
      inRun = true;
    } else if (name == QLatin1String("LineTo")) {
      // Extends the polyline the last MoveToEx began.
      lines_.last().points << QPoint(int(c.args[0]), int(c.args[1]));
      inRun = true;
    } else if (name == QLatin1String("Line")) {
      static const QRegularExpression look(QStringLiteral("color=(\\S+) width=(\\d+)"));
      const QRegularExpressionMatch m = look.match(c.detail);
      const int width = m.captured(2).toInt();
      const QPen linePen(gdi::toQColor(hexNumber(m.captured(1))), width, Qt::SolidLine,
                         width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
      stroke(linePen, pixel(c.args[0], c.args[1]).toPoint(), pixel(c.args[2], c.args[3]).toPoint());
    } else if (name == QLatin1String("TextOut") || name == QLatin1String("Print")) {
      const QByteArray ansi = gdi::toAnsi(quoted(c.detail));
      // Print positions are scaled and rounded to whole pixels; TextOut positions are used as
      // logged.
      const QPointF at = name == QLatin1String("Print")
                             ? QPointF(QPoint(int(std::lround(pixel(c.args[0], c.args[1]).x())),
                                              int(std::lround(pixel(c.args[0], c.args[1]).y()))))
                             : QPointF(c.args[0], c.args[1]);
      const QFont qfont = gdi::qfontFor(font, antialiased);
      QTextLayout layout(gdi::decodeFaceText(gdi::encodingOf(font), ansi), qfont);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      // Empty text gives no valid line and draws nothing.
      if (!line.isValid()) continue;
      // Escapement is in tenths of a degree: 900 gives 90 degrees, while 0 or 3600 gives no
      // rotation.
      const double angle = font.lfEscapement % 3600 != 0 ? font.lfEscapement / 10.0 : 0;
      Text text;
      // Rotated text is shaped at its own origin and moved there when painted; unrotated text is
      // placed at its position directly.
      text.origin = angle != 0 ? at : QPointF();
      const QPointF cell = angle != 0 ? QPointF() : at;
      // Shifts by the font's ascent less the line's, so glyphs sit as far below the position as
      // the font's ascent.
      text.baseline = QPointF(cell.x(), cell.y() + QFontMetrics(qfont).ascent() - line.ascent());
      text.angle = angle;
      text.colour = textColour;
      text.runs = layout.glyphRuns();
      texts_.append(text);
    }
  }
}

void BarePainting::paint(QPainter& p) const {
  // Both hints follow the flag the drawing was read with, matching what was logged.
  p.setRenderHint(QPainter::Antialiasing, antialiased_);
  p.setRenderHint(QPainter::TextAntialiasing, antialiased_);
  p.setBrush(Qt::NoBrush);
  for (const Line& line : lines_) {
    p.setPen(line.pen);
    // A lone segment is drawn as a line, a joined run as one polyline.
    if (line.points.size() == 2) p.drawLine(line.points[0], line.points[1]);
    else p.drawPolyline(line.points);
  }
  for (const Text& text : texts_) {
    p.setPen(text.colour);
    if (text.angle != 0) {
      p.save();
      p.translate(text.origin);
      // Negated because the stored angle is counter-clockwise while rotate() turns clockwise on a
      // y-down device.
      p.rotate(-text.angle);
    }
    for (const QGlyphRun& run : text.runs) p.drawGlyphRun(text.baseline, run);
    if (text.angle != 0) p.restore();
  }
}

BareMetafile::BareMetafile(const QByteArray& file) {
  namespace wmf = gdi::wmf;
  // A file shorter than the header yields no calls.
  if (file.size() < 2 * wmf::kHeaderWords) return;
  // The header's size in words at offset 2 gives the first record; each record needs 6 bytes of
  // size and function.
  for (qsizetype at = 2 * qsizetype(u16(file, 2)); at + 6 <= file.size();) {
    // Sizes count 16-bit words: a size of 5 means 10 bytes.
    const qsizetype size = 2 * qsizetype(u32(file, at));
    // A record shorter than its own header, or running past the file's end, stops the reading.
    if (size < 6 || at + size > file.size()) break;
    const auto function = wmf::Function(u16(file, at + 4));
    const QByteArray p = file.mid(at + 6, size - 6);
    at += size;
    Call call{function};
    switch (function) {
    case wmf::META_EOF: return;
    case wmf::META_SETWINDOWEXT:
    case wmf::META_MOVETO:
    case wmf::META_LINETO: call.a = s16(p, 2), call.b = s16(p, 0); break; // y before x
    case wmf::META_SELECTOBJECT:
    case wmf::META_DELETEOBJECT:
    case wmf::META_SETBKMODE: call.a = u16(p, 0); break;
    case wmf::META_SETTEXTCOLOR: call.a = int32_t(u32(p, 0)); break;
    // Style at 0, width at 2, colour at 6; the word at 4 is not read.
    case wmf::META_CREATEPENINDIRECT: call.a = u16(p, 0), call.b = s16(p, 2), call.c = int32_t(u32(p, 6)); break;
    // The colour follows a first word that is not read.
    case wmf::META_CREATEBRUSHINDIRECT: call.a = int32_t(u32(p, 2)); break;
    case wmf::META_ELLIPSE: call.a = s16(p, 6), call.b = s16(p, 4), call.c = s16(p, 2), call.d = s16(p, 0); break;
    case wmf::META_CREATEFONTINDIRECT: {
      gdi::LOGFONT f;
      f.lfHeight = s16(p, 0), f.lfWidth = s16(p, 2), f.lfEscapement = s16(p, 4), f.lfOrientation = s16(p, 6);
      f.lfWeight = s16(p, 8);
      f.lfItalic = uint8_t(p[10]), f.lfUnderline = uint8_t(p[11]), f.lfStrikeOut = uint8_t(p[12]);
      f.lfCharSet = uint8_t(p[13]), f.lfOutPrecision = uint8_t(p[14]), f.lfClipPrecision = uint8_t(p[15]);
      f.lfQuality = uint8_t(p[16]), f.lfPitchAndFamily = uint8_t(p[17]);
      const QByteArray face = p.mid(18, wmf::kFaceNameBytes);
      // The face name ends at its first NUL.
      f.lfFaceName = face.left(face.indexOf('\0'));
      call.a = int32_t(fonts_.size());
      fonts_.append(f);
      break;
    }
    case wmf::META_TEXTOUT: {
      const int length = u16(p, 0);
      // A length of 5 gives 2 + 6 = 8, so y is read at 8 and x at 10.
      const qsizetype after = 2 + (length + 1) / 2 * 2; // the text is padded to a whole word
      call.a = s16(p, after + 2), call.b = s16(p, after), call.c = int32_t(texts_.size());
      texts_.append(gdi::fromAnsi(p.mid(2, length)));
      break;
    }
    case wmf::META_POLYGON: {
      QList<gdi::POINT> points;
      // A count at offset 0, then x,y pairs of 4 bytes each.
      for (int k = 0; k < u16(p, 0); ++k) points.append({s16(p, 2 + 4 * k), s16(p, 4 + 4 * k)});
      call.a = int32_t(polygons_.size());
      polygons_.append(points);
      break;
    }
    // Unknown records are counted and left out of the calls.
    default: ++skipped_; continue;
    }
    calls_.append(call);
  }
}

void BareMetafile::write(const QString& path) const {
  namespace wmf = gdi::wmf;
  const gdi::HDC dc = gdi::CreateMetaFileA(path);
  // The object table by slot: a record that makes an object is followed by
  // the one that selects it into the slot the writer gave it.
  QList<gdi::HGDIOBJ> table;
  // The object made by the last create record, held until a select puts it in a slot.
  gdi::HGDIOBJ made = 0;
  for (const Call& c : calls_) {
    switch (c.function) {
    case wmf::META_SETWINDOWEXT: gdi::SetWindowExtEx(dc, c.a, c.b, nullptr); break;
    case wmf::META_MOVETO: gdi::MoveToEx(dc, c.a, c.b, nullptr); break;
    case wmf::META_LINETO: gdi::LineTo(dc, c.a, c.b); break;
    case wmf::META_SETBKMODE: gdi::SetBkMode(dc, c.a); break;
    case wmf::META_SETTEXTCOLOR: gdi::SetTextColor(dc, gdi::COLORREF(c.a)); break;
    case wmf::META_ELLIPSE: gdi::Ellipse(dc, c.a, c.b, c.c, c.d); break;
    case wmf::META_TEXTOUT: gdi::TextOutA(dc, c.a, c.b, texts_[c.c], int(texts_[c.c].size())); break;
    case wmf::META_POLYGON: gdi::Polygon(dc, polygons_[c.a].data(), int(polygons_[c.a].size())); break;
    case wmf::META_CREATEPENINDIRECT: {
      gdi::LOGBRUSH brush;
      brush.lbColor = gdi::COLORREF(c.c);
      made = gdi::ExtCreatePen(uint32_t(c.a), uint32_t(c.b), brush, 0, nullptr);
      break;
    }
    case wmf::META_CREATEBRUSHINDIRECT: made = gdi::CreateSolidBrush(gdi::COLORREF(c.a)); break;
    case wmf::META_CREATEFONTINDIRECT: made = gdi::CreateFontIndirectA(fonts_[c.a]); break;
    case wmf::META_SELECTOBJECT:
      // A pending object fills the selected slot, growing the table as needed; a select with
      // nothing pending reuses what the slot holds.
      if (made) {
        if (table.size() <= c.a) table.resize(c.a + 1);
        table[c.a] = std::exchange(made, 0);
      }
      // value() gives a null handle for a slot never filled.
      gdi::SelectObject(dc, table.value(c.a));
      break;
    // Deleting leaves the handle in its slot; the next create and select overwrite it.
    case wmf::META_DELETEOBJECT: gdi::DeleteObject(table.value(c.a)); break;
    }
  }
  // Closing finishes the file and deleting releases the returned handle.
  gdi::DeleteMetaFile(gdi::CloseMetaFile(dc));
}

} // namespace bench
