#include "CurveFixture.h"
#include "support/DiagramWindow.h"

#include "platform/vb/Strings.h"
#include <gtest/gtest.h>
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace curvetest {

void FakeWindow::setDiagramOpen(bool open) { calls << QStringLiteral("diagramOpen=%1").arg(open ? 1 : 0); }
void FakeWindow::setButtonEnabled(int index, bool enabled) {
  calls << QStringLiteral("ButtonEnabled(%1)=%2").arg(index).arg(enabled ? 1 : 0);
}
// Only the title is examined: a title like *Mol* sets isMol, otherwise one like *Wt* sets isWt.
// Neither flag is ever cleared here, so whatever the caller passed in is kept.
void FakeWindow::isMolOrWt(QString& title, bool& isMol, bool& isWt) {
  calls << QStringLiteral("isMolOrWt(%1)").arg(title);
  if (vb::Like(title, QStringLiteral("*Mol*"))) isMol = true;
  else if (vb::Like(title, QStringLiteral("*Wt*"))) isWt = true;
}
void FakeWindow::selectNode(int k) { calls << QStringLiteral("Nodes(%1).Selected").arg(k); }

// Arrays are 1-based and sized to at least one curve and one point, so an empty list still gives
// 1-by-1 arrays while count stays 0. The point dimension is the longest curve's, and shorter
// curves leave their trailing slots unwritten.
CurveArrays::CurveArrays(const QList<Curve>& curves) : count(int16_t(curves.size())) {
  int most = 1;
  for (const Curve& c : curves) most = std::max(most, int(c.points.size()));
  const int n = std::max(1, int(count));
  numPoints.ReDim(1, n), labels.ReDim(1, n), types.ReDim(1, n);
  for (auto* a : {&X, &Y, &T, &A}) a->ReDim(1, n, 1, most);
  for (int c = 1; c <= count; ++c) {
    const Curve& curve = curves[c - 1];
    numPoints(c) = int16_t(curve.points.size());
    labels(c) = curve.label;
    types(c) = curve.lineType;
    for (int p = 1; p <= numPoints(c); ++p) {
      const CurvePoint& q = curve.points[p - 1];
      X(c, p) = q.x, Y(c, p) = q.y, T(c, p) = q.t, A(c, p) = q.code;
    }
  }
}

diagram::CurveSet CurveArrays::set() { return {count, numPoints, labels, types, X, Y, T, A}; }

// Emits, in order: the title; the six corner values; the curve count with the longest curve's
// point count; per curve, a header of point count, line type and label, then one x,y,t,code line
// per point. Then come the label count and label lines, two axis lines, and the box count and box
// lines. Every line, the last included, ends in CRLF.
QString DiagramText::text() const {
  QStringList lines{title, QStringLiteral("%1,%2,%3,%4,%5,%6").arg(leftX).arg(leftY).arg(rightX).arg(rightY).arg(topX).arg(topY)};
  int most = 0;
  for (const Curve& c : curves) most = std::max(most, int(c.points.size()));
  lines << QStringLiteral("%1,%2").arg(curves.size()).arg(most);
  for (const Curve& c : curves) {
    lines << QStringLiteral("%1,%2,%3").arg(c.points.size()).arg(c.lineType).arg(c.label);
    for (const CurvePoint& p : c.points) lines << QStringLiteral("%1,%2,%3,%4").arg(p.x).arg(p.y).arg(p.t).arg(p.code);
  }
  lines << QString::number(labels.size());
  for (const Label& l : labels) lines << QStringLiteral("%1,%2,%3,%4,%5").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2).arg(l.text);
  // A zero topY means no separate top corner, so the y axis runs to rightY; with the defaults it
  // spans 0 to 100.
  const float yTo = topY != 0 ? topY : rightY;
  // Each axis line holds the other axis's start, this axis's start and end, a step of a fifth of
  // the range, the constants 1 and 0, the midpoint, and the caption. For example, leftX 0 and
  // rightX 100 give step 20 and midpoint 50.
  lines << QStringLiteral("%1,%2,%3,%4,1,0,%5,%6").arg(leftY).arg(leftX).arg(rightX).arg((rightX - leftX) / 5).arg((leftX + rightX) / 2).arg(xCaption)
        << QStringLiteral("%1,%2,%3,%4,1,0,%5,%6").arg(leftX).arg(leftY).arg(yTo).arg((yTo - leftY) / 5).arg((leftY + yTo) / 2).arg(yCaption)
        << QString::number(boxes.size());
  for (const auto& b : boxes) lines << QStringLiteral("%1,%2,%3,%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void read(Pen& pen, const DiagramText& text) {
  // ASSERT_TRUE returns only from this helper, so after a failed read the calling test keeps
  // running with whatever the Pen holds.
  ASSERT_TRUE(pen.readDatabaseText(text.text(), Pen::TextTarget::ReadCopy));
  // After the read, gSwitchV takes the working copy's horizontal-axis start and gSignV is set to
  // 1.
  pen.gSwitchV = pen.HAxStartXTmp;
  pen.gSignV = 1;
}

void readOverlay(Pen& pen, const DiagramText& text) {
  ASSERT_TRUE(pen.readDatabaseText(text.text(), Pen::TextTarget::Overlay));
}

void setDiagram(Pen& pen, const QString& title, float leftX, float rightX, float leftY, float rightY,
                const QList<Curve>& curves) {
  DiagramText text;
  text.title = title;
  // Only the title, ranges and curves are set; labels, captions, boxes and the top corner keep
  // DiagramText's defaults.
  text.leftX = leftX, text.rightX = rightX, text.leftY = leftY, text.rightY = rightY;
  text.curves = curves;
  read(pen, text);
}

void setWindowFrames(Pen& pen) { testsupport::setDiagramWindowFrames(pen); }

std::unique_ptr<surface::PictureBox> windowCanvas(int width, int height) {
  auto box = std::make_unique<surface::PictureBox>();
  box->resize(width, height);
  box->setBackColor(0xF5F5F5);
  // The world spans 0 to 8000 on both axes whatever pixel size is given.
  box->Scale(0, 0, 8000, 8000);
  return box;
}

std::unique_ptr<surface::PictureBox> pixelBox(int width, int height) {
  auto box = std::make_unique<surface::PictureBox>();
  box->resize(width, height);
  box->setScaleMode(surface::vbPixels);
  return box;
}

// Walks the log once, keeping the current pen token, brush colour and font face from SelectObject
// or Font calls. A MoveToEx opens a run and each LineTo adds a segment. A new pen, another
// MoveToEx, any other drawing call or the end of the log closes the run and emits its token, so
// MoveToEx followed by five LineTo calls gives "line <colour> x5".
QStringList summary(const gdi::CallLog& log) {
  static const QRegularExpression penPattern(QStringLiteral("^pen style=\\S+ width=\\d+ color=(\\S+)( pattern=)?"));
  static const QRegularExpression brushPattern(QStringLiteral("^brush color=(\\S+)"));
  static const QRegularExpression fontPattern(QStringLiteral("^font \"([^\"]*)\""));
  QStringList out;
  QString pen, brush, face;
  // -1 means no open run, so closing again emits nothing.
  int segments = -1;
  auto closeRun = [&] {
    if (segments >= 0) out << QStringLiteral("%1 x%2").arg(pen).arg(segments);
    segments = -1;
  };
  for (const gdi::RecordedCall& c : log.calls()) {
    if (c.name == QLatin1String("SelectObject") || c.name == QLatin1String("Font")) {
      if (const auto m = penPattern.match(c.detail); m.hasMatch()) {
        closeRun();
        // Any pattern= field is reported as dashed, whatever the pattern.
        pen = QStringLiteral("line ") + m.captured(1) + (m.captured(2).isEmpty() ? QString() : QStringLiteral(" dashed"));
      } else if (const auto b = brushPattern.match(c.detail); b.hasMatch()) {
        brush = b.captured(1);
      } else if (const auto f = fontPattern.match(c.detail); f.hasMatch()) {
        face = f.captured(1);
      }
    } else if (c.name == QLatin1String("MoveToEx")) {
      closeRun();
      segments = 0;
    } else if (c.name == QLatin1String("LineTo")) {
      // A LineTo with no open run starts a run of its own.
      if (segments < 0) segments = 0;
      ++segments;
    } else {
      closeRun();
      // Strips the first and last characters of the detail, which enclose the text of Print and
      // TextOut calls.
      const QString text = c.detail.mid(1, c.detail.size() - 2);
      if (c.name == QLatin1String("Polygon")) out << QStringLiteral("arrow ") + brush;
      else if (c.name == QLatin1String("Ellipse")) out << QStringLiteral("dot");
      else if (c.name == QLatin1String("Line")) out << QStringLiteral("stroke");
      else if ((c.name == QLatin1String("Print") || c.name == QLatin1String("TextOut")) && face.startsWith(QLatin1String("Wingdings")))
        out << QStringLiteral("glyph %1 %2").arg(face).arg(text.isEmpty() ? 0 : int(text[0].unicode()));
      else if (c.name == QLatin1String("Print") || c.name == QLatin1String("TextOut")) out << QStringLiteral("text ") + text;
    }
  }
  closeRun();
  return out;
}

QList<gdi::RecordedCall> callsNamed(const gdi::CallLog& log, const QString& name) { return log.named(name); }

QList<QList<double>> argsOf(const gdi::CallLog& log, const QString& name) {
  QList<QList<double>> out;
  for (const gdi::RecordedCall& c : log.named(name)) out.append(c.args);
  return out;
}

QStringList textsOf(const gdi::CallLog& log) {
  QStringList out;
  for (const gdi::RecordedCall& c : log.calls())
    if (c.name == QLatin1String("Print") || c.name == QLatin1String("TextOut")) out << c.detail.mid(1, c.detail.size() - 2);
  return out;
}

QString errorLogText() { return testsupport::errorLogText(); }

void clearErrorLog() { testsupport::clearErrorLog(); }

QString pictureFolder() {
  // The folder comes from a macro and is created if missing; the result of mkpath is not checked.
  const QString folder = QStringLiteral(VEDUZ_PICTURE_DIR);
  QDir().mkpath(folder);
  return folder;
}

} // namespace curvetest
