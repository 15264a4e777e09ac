// Fuzzes the label markup: any text (read as Latin-1, one label a line) is
// scanned, measured and written by every writer on the three targets, and
// as an axis caption, without a crash, a hang, a message box, or a label
// font left alive or selected afterwards.

#include "FuzzApplication.h"
#include "diagram/labels/DiagramLabels.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FixedTextMetrics.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/surface/PictureBox.h"
#include "platform/surface/PrinterObject.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QPrinter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using enum diagram::OutputTarget;

// Labels are written while a diagram is painted: a message box is a fault.
class NoMessageBoxes : public ui::MessageBoxService {
public:
  int show(const QString& prompt, int, const QString&) override {
    std::fprintf(stderr, "message box while writing labels: %s\n", qPrintable(prompt));
    std::abort();
  }
};

struct Pen : diagram::DiagramLabels {
  void checkLineAttribute(float code, int16_t) override { attrBit16 = (int(code) & 16) ? -1 : 0; }
  const vb::VbArray<float>& drawnPointsX() override { return points; }
  const vb::VbArray<float>& drawnPointsY() override { return points; }
  float BArrayLen() override { return 0; }
  vb::VbArray<float> points;
  using DiagramLabels::getTxtLenFollowAngle;
  using DiagramLabels::getTxtLenFollowX;
  using DiagramLabels::getTxtLenFollowY;
  using DiagramLabels::hasTwoCtwoReturn;
};

struct Targets {
  Targets() {
    box.resize(400, 300);
    box.setScaleMode(surface::vbPixels);
  }
  // The printer starts a new document now and then, so a long run does not grow one PDF without end.
  surface::PrinterObject& printer() {
    if (!printer_ || ++uses_ % 50 == 0) {
      auto q = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
      q->setOutputFormat(QPrinter::PdfFormat);
      q->setOutputFileName(QDir::tempPath() + QStringLiteral("/label_markup_fuzz.pdf"));
      printer_ = std::make_unique<surface::PrinterObject>(std::move(q));
      printer_->setScaleMode(surface::vbPixels);
    }
    return *printer_;
  }
  surface::PictureBox box;
  gdi::RecordingDC metafile;
  std::unique_ptr<surface::PrinterObject> printer_;
  int uses_ = 0;
};

Targets& targets() {
  static Targets* t = [] {
    fuzzing::ensureApplication();
    static NoMessageBoxes noBoxes;
    ui::setMessageBoxService(&noBoxes);
    gdi::setFixedTextMetrics(gdi::FixedTextMetrics{});
    return new Targets;
  }();
  return *t;
}

gdi::HGDIOBJ selectedFont(gdi::HDC dc) { return gdi::DeviceContext::find(dc)->selected(gdi::ObjectKind::Font); }

// A font made since `mark` that is still alive, other than `allowed`.
void expectNoFontsSince(int32_t mark, gdi::HGDIOBJ allowed, const char* where) {
  const int32_t end = gdi::objects::newHandle();
  for (int32_t h = mark + 1; h < end; ++h) {
    const gdi::GdiObject* o = gdi::objects::find(h);
    if (o && o->kind == gdi::ObjectKind::Font && h != allowed) {
      std::fprintf(stderr, "a label font outlived the %s\n", where);
      std::abort();
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Targets& t = targets();
  t.metafile.log().clear(); // the recorder keeps every call
  const QStringList lines =
      QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n')).mid(0, 8);
  const int n = int(lines.size());

  Pen pen;
  pen.myStartLTX = 0, pen.myEndLTX = 400, pen.myStartLTY = 0, pen.myEndLTY = 300;
  pen.fileLeftY = pen.fileLeftYTmp = pen.fileLeftXTmp = 0;
  pen.fileRightY = pen.fileRightYTmp = pen.fileTopY = pen.fileTopYTmp = 300;
  pen.fileRightXTmp = 400;
  // Anchors of every kind: horizontal, vertical, along a segment, a single point.
  const float anchors[4][4] = {{100, 200, 300, 200}, {100, 200, 100, 280}, {100, 250, 300, 50}, {100, 200, 0, 0}};
  vb::VbArray<QString> text(1, n);
  vb::VbArray<float> x1(1, n), y1(1, n), x2(1, n), y2(1, n);
  for (int i = 1; i <= n; ++i) {
    text(i) = lines[i - 1];
    const float* a = anchors[(i - 1) % 4];
    x1(i) = a[0], y1(i) = a[1], x2(i) = a[2], y2(i) = a[3];
  }

  for (diagram::OutputTarget mode : {Metafile, Screen, Printer}) {
    surface::Surface* target = mode == Printer ? static_cast<surface::Surface*>(&t.printer()) : &t.box;
    const gdi::HDC dc = mode == Metafile ? t.metafile.handle() : target->hDC();
    const gdi::HGDIOBJ before = selectedFont(dc);
    const int32_t mark = gdi::objects::newHandle();
    pen.startDrawing(mode);
    const int16_t BorT = int16_t(size % 2); // binary or ternary mapping
    pen.writeLabelsAPI(&t.box, target, t.metafile.handle(), int16_t(n), text, x1, y1, x2, y2, mode,
                       mode == Printer ? 2 : 0, 2, 0, 400, BorT);
    for (QString caption : lines.mid(0, 2)) {
      int16_t posCase = 2, axisSet = 0;
      diagram::OutputTarget outputMode = mode;
      float x = 200, y = 10, xs = 0, xe = 400, ys = 0, ye = 300;
      pen.DrawHxInfor(&t.box, target, t.metafile.handle(), posCase, x, y, caption, outputMode, xs, xe, ys, ye, axisSet);
      pen.DrawVyInFor(&t.box, target, t.metafile.handle(), posCase, x, y, caption, outputMode, xs, xe);
      pen.getTxtLenFollowX(target, caption, mode, t.metafile.handle());
      pen.getTxtLenFollowY(target, caption, mode, t.metafile.handle());
      pen.getTxtLenFollowAngle(target, caption, mode, t.metafile.handle());
      pen.hasTwoCtwoReturn(caption);
    }
    if (mode != Printer && selectedFont(dc) != before) {
      std::fprintf(stderr, "the context did not get its font back\n");
      std::abort();
    }
    expectNoFontsSince(mark, mode == Printer ? selectedFont(dc) : 0, "labels");
  }
  return 0;
}
