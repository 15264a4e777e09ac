// Fuzzes the drawing of a diagram: any diagram text the database reader
// takes is drawn whole, as the diagram window draws it, on the screen, into
// a metafile and on a PDF page. No crash, no hang, no message box while the
// screen is painted, and no more than one message box and one log entry for
// an export or a printout, however broken the diagram.

#include "FuzzApplication.h"
#include "support/DiagramWindow.h"

#include "platform/surface/PictureBox.h"
#include "platform/surface/PrinterObject.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Trap.h"

#include <QDir>
#include <QPrinter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Pen : diagram::userPen_CD {
  using DiagramModel::readDatabaseText;
  using DiagramModel::TextTarget;
};

int messageBoxes = 0;
int logEntries = 0;
QStringList reports; // what was shown and logged, for the failure message

class CountedMessageBoxes : public ui::MessageBoxService {
public:
  int show(const QString& prompt, int, const QString&) override {
    ++messageBoxes;
    reports << prompt;
    return ui::vbOK;
  }
};

void countLogEntry(const QString& entry) {
  ++logEntries;
  reports << entry;
}

void setUp() {
  static const bool done = [] {
    fuzzing::ensureApplication();
    static CountedMessageBoxes boxes;
    ui::setMessageBoxService(&boxes);
    vb::setErrorLogWriter(countLogEntry);
    return true;
  }();
  (void)done;
}

void expectReports(const char* target, int boxes, int entries) {
  if (messageBoxes <= boxes && logEntries <= entries) return;
  std::fprintf(stderr, "%s: %d message boxes and %d log entries for one drawing:\n%s\n", target, messageBoxes,
               logEntries, qPrintable(reports.mid(0, 8).join(QLatin1Char('\n'))));
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUp();
  Pen pen;
  messageBoxes = logEntries = 0, reports.clear();
  try {
    if (!pen.readDatabaseText(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)),
                              Pen::TextTarget::ReadCopy))
      return 0;
  } catch (...) {
    return 0; // a refused text ends in the reader's error trap
  }
  pen.gSwitchV = pen.HAxStartXTmp;
  pen.gSignV = 1;
  testsupport::setDiagramWindowFrames(pen);

  surface::PictureBox canvas;
  canvas.resize(400, 300);
  canvas.Scale(0, 0, 8000, 8000);
  messageBoxes = logEntries = 0, reports.clear();
  testsupport::drawWholeDiagram(pen, &canvas, 0, diagram::OutputTarget::Screen);
  expectReports("screen", 0, 1);

  canvas.Scale(0, 0, 80000, 80000);
  messageBoxes = logEntries = 0, reports.clear();
  const gdi::HDC dc = pen.createWMFObject(QDir::tempPath() + QStringLiteral("/diagram_drawing_fuzz.wmf"), &canvas);
  if (dc != 0) {
    testsupport::drawWholeDiagram(pen, &canvas, dc, diagram::OutputTarget::Metafile);
    pen.deleteWMFObject(dc);
  }
  expectReports("metafile", 1, 1);

  auto qprinter = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  qprinter->setOutputFormat(QPrinter::PdfFormat);
  qprinter->setOutputFileName(QDir::tempPath() + QStringLiteral("/diagram_drawing_fuzz.pdf"));
  surface::PrinterObject printer(std::move(qprinter));
  printer.Scale(0, 0, 10000, 13000);
  messageBoxes = logEntries = 0, reports.clear();
  testsupport::drawWholeDiagram(pen, &printer, 0, diagram::OutputTarget::Printer);
  printer.EndDoc();
  expectReports("printer", 1, 1);
  return 0;
}
