#include "BareDrawing.h"

#include "platform/gdi/AnsiText.h"
#include "platform/gdi/FontSubstitution.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PainterDC.h"
#include "platform/gdi/SymbolEncodings.h"
#include "platform/surface/Surface.h"

#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>
#include <QTextLayout>
#include <vector>

namespace bench {
namespace {

uint32_t hexNumber(const QString& text) { return text.mid(2).toUInt(nullptr, 16); } // "&H1F"

// The objects as the call logs describe them.
gdi::PenDesc penOf(const QString& detail) {
  static const QRegularExpression pen(
      QStringLiteral("pen style=(\\S+) width=(\\d+) color=(\\S+)(?: pattern=(\\S+))?"));
  const QRegularExpressionMatch m = pen.match(detail);
  gdi::PenDesc desc;
  desc.style = hexNumber(m.captured(1));
  desc.width = m.captured(2).toInt();
  desc.color = hexNumber(m.captured(3));
  for (const QString& v : m.captured(4).split(QLatin1Char(','), Qt::SkipEmptyParts)) desc.pattern << v.toUInt();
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
  lf.lfOrientation = lf.lfEscapement;
  lf.lfWeight = m.captured(4).toInt();
  lf.lfItalic = uint8_t(m.captured(5).toInt());
  lf.lfUnderline = uint8_t(m.captured(6).toInt());
  lf.lfCharSet = uint8_t(m.captured(7).toInt());
  return lf;
}

QString quoted(const QString& detail) { return detail.mid(1, detail.size() - 2); }

} // namespace

BarePainting::BarePainting(const gdi::CallLog& log, const surface::Surface& target, QSize devicePixels,
                           bool antialiased)
    : antialiased_(antialiased) {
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
    if (!antialiased && !lines_.isEmpty() && !inRun && lines_.last().pen == strokePen &&
        lines_.last().points.last() == a)
      lines_.last().points << b;
    else lines_.append({strokePen, QPolygon({a, b})});
  };
  for (const gdi::RecordedCall& c : log.calls()) {
    const QString& name = c.name;
    if (name != QLatin1String("LineTo")) inRun = false;
    if (name == QLatin1String("SelectObject") || name == QLatin1String("Font")) {
      if (c.detail.startsWith(QLatin1String("pen "))) pen = gdi::PainterDC::qpenFor(penOf(c.detail));
      else if (c.detail.startsWith(QLatin1String("font "))) font = fontOf(c.detail);
    } else if (name == QLatin1String("SetTextColor")) {
      textColour = gdi::toQColor(gdi::COLORREF(c.args[0]));
    } else if (name == QLatin1String("MoveToEx")) {
      lines_.append({pen, QPolygon({QPoint(int(c.args[0]), int(c.args[1]))})});
      inRun = true;
    } else if (name == QLatin1String("LineTo")) {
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
      const QPointF at = name == QLatin1String("Print")
                             ? QPointF(QPoint(int(std::lround(pixel(c.args[0], c.args[1]).x())),
                                              int(std::lround(pixel(c.args[0], c.args[1]).y()))))
                             : QPointF(c.args[0], c.args[1]);
      const QFont qfont = gdi::qfontFor(font, antialiased);
      QTextLayout layout(gdi::decodeFaceText(gdi::encodingOf(font), ansi), qfont);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      if (!line.isValid()) continue;
      const double angle = font.lfEscapement % 3600 != 0 ? font.lfEscapement / 10.0 : 0;
      Text text;
      text.origin = angle != 0 ? at : QPointF();
      const QPointF cell = angle != 0 ? QPointF() : at;
      text.baseline = QPointF(cell.x(), cell.y() + QFontMetrics(qfont).ascent() - line.ascent());
      text.angle = angle;
      text.colour = textColour;
      text.runs = layout.glyphRuns();
      texts_.append(text);
    }
  }
}

void BarePainting::paint(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, antialiased_);
  p.setRenderHint(QPainter::TextAntialiasing, antialiased_);
  p.setBrush(Qt::NoBrush);
  for (const Line& line : lines_) {
    p.setPen(line.pen);
    if (line.points.size() == 2) p.drawLine(line.points[0], line.points[1]);
    else p.drawPolyline(line.points);
  }
  for (const Text& text : texts_) {
    p.setPen(text.colour);
    if (text.angle != 0) {
      p.save();
      p.translate(text.origin);
      p.rotate(-text.angle);
    }
    for (const QGlyphRun& run : text.runs) p.drawGlyphRun(text.baseline, run);
    if (text.angle != 0) p.restore();
  }
}

void replayIntoMetafile(const gdi::CallLog& log, QSize windowExtent, const QString& path) {
  const gdi::HDC dc = gdi::CreateMetaFileA(path);
  gdi::SetWindowExtEx(dc, windowExtent.width(), windowExtent.height(), nullptr);
  // The objects the drawing made, by their description, made again as it made them.
  QHash<QString, QList<gdi::HGDIOBJ>> live;
  for (const gdi::RecordedCall& c : log.calls()) {
    const QString& name = c.name;
    if (name == QLatin1String("SelectObject")) {
      gdi::HGDIOBJ object = 0;
      QList<gdi::HGDIOBJ>& made = live[c.detail];
      if (!made.isEmpty()) {
        object = made.last();
      } else if (c.detail.startsWith(QLatin1String("pen "))) {
        const gdi::PenDesc pen = penOf(c.detail);
        gdi::LOGBRUSH brush;
        brush.lbColor = pen.color;
        const std::vector<int32_t> pattern(pen.pattern.begin(), pen.pattern.end());
        object = pen.extended ? gdi::ExtCreatePen(pen.style, uint32_t(pen.width), brush, uint32_t(pattern.size()),
                                                  pattern.data())
                              : gdi::CreatePen(int(pen.style), pen.width, pen.color);
        made << object;
      } else if (c.detail.startsWith(QLatin1String("font "))) {
        object = gdi::CreateFontIndirectA(fontOf(c.detail));
        made << object;
      }
      gdi::SelectObject(dc, object);
    } else if (name == QLatin1String("DeleteObject")) {
      QList<gdi::HGDIOBJ>& made = live[c.detail];
      if (!made.isEmpty()) gdi::DeleteObject(made.takeLast());
    } else if (name == QLatin1String("MoveToEx")) {
      gdi::MoveToEx(dc, int(c.args[0]), int(c.args[1]), nullptr);
    } else if (name == QLatin1String("LineTo")) {
      gdi::LineTo(dc, int(c.args[0]), int(c.args[1]));
    } else if (name == QLatin1String("SetTextColor")) {
      gdi::SetTextColor(dc, gdi::COLORREF(c.args[0]));
    } else if (name == QLatin1String("TextOut")) {
      const QString text = quoted(c.detail);
      gdi::TextOutA(dc, int(c.args[0]), int(c.args[1]), text, int(text.size()));
    }
  }
  gdi::DeleteMetaFile(gdi::CloseMetaFile(dc));
}

} // namespace bench
