/*
 * Shared machinery for the label tests. It installs fixed text metrics for a test and removes them
 * after, wires three output targets to call logs, turns a recorded call log back into positioned
 * text pieces, and checks for surviving fonts and for the error log file. piecesOf replays a log
 * in order and carries the latest font and text colour forward, so a text call is paired with the
 * state in force when it ran; expectPieces then compares those pieces. Targets::SetUp runs
 * FixedMetrics::SetUp before building the box, so the box measures with the fixed rule.
 */
#include "LabelFixture.h"

#include "platform/gdi/FixedTextMetrics.h"
#include "platform/gdi/GdiObjects.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>

namespace labeltest {

// Prints every field, colour in hex, so a failed comparison shows the whole piece.
std::ostream& operator<<(std::ostream& os, const Piece& p) {
  return os << '"' << p.text.toStdString() << "\" at (" << p.x << ", " << p.y << ") " << p.face.toStdString()
            << " h=" << p.height << " esc=" << p.escapement << " colour=" << gdi::hexValue(p.colour).toStdString();
}

QList<Piece> piecesOf(const gdi::CallLog& log) {
  // The static pattern is compiled once and captures the face, a signed height and a signed
  // escapement.
  static const QRegularExpression fontPattern(QStringLiteral("^font \"([^\"]*)\" height=(-?\\d+) escapement=(-?\\d+)"));
  QString face;
  // Text drawn before any font or colour call gets an empty face, zeros and colour 0.
  int height = 0, escapement = 0;
  uint32_t colour = 0;
  QList<Piece> pieces;
  for (const gdi::RecordedCall& call : log.calls()) {
    if (call.name == QLatin1String("SelectObject") || call.name == QLatin1String("Font")) {
      const auto m = fontPattern.match(call.detail);
      // A SelectObject whose detail is not a font does not match and leaves the current font state
      // as it was.
      if (!m.hasMatch()) continue;
      face = m.captured(1);
      height = m.captured(2).toInt();
      escapement = m.captured(3).toInt();
    } else if (call.name == QLatin1String("SetTextColor")) {
      // QList::value gives 0 when the argument is missing.
      colour = uint32_t(call.args.value(0));
    } else if (call.name == QLatin1String("TextOut") || call.name == QLatin1String("Print")) {
      // Drops the detail's first and last character and keeps what lies between them as the text.
      QString text = call.detail.mid(1, call.detail.size() - 2);
      pieces.append({text, call.args.value(0), call.args.value(1), face, height, escapement, colour});
    }
  }
  return pieces;
}

void expectPieces(const QList<Piece>& actual, const QList<Piece>& expected) {
  // ASSERT stops the test on a count mismatch before expected[i] could be read out of range; the
  // lambda lists every actual piece for the message.
  ASSERT_EQ(actual.size(), expected.size()) << [&] {
    std::ostringstream s;
    for (const Piece& p : actual) s << "\n  " << p;
    return s.str();
  }();
  for (qsizetype i = 0; i < actual.size(); ++i) {
    const Piece& a = actual[i];
    const Piece& e = expected[i];
    // Positions may differ by under 0.01; every other field must match exactly.
    const bool same = a.text == e.text && std::abs(a.x - e.x) < 0.01 && std::abs(a.y - e.y) < 0.01 &&
                      a.face == e.face && a.height == e.height && a.escapement == e.escapement && a.colour == e.colour;
    EXPECT_TRUE(same) << "piece " << i << "\n  actual:   " << a << "\n  expected: " << e;
  }
}

void FixedMetrics::SetUp() { gdi::setFixedTextMetrics(gdi::FixedTextMetrics{0.5, 1.0}); }
// Passing nullopt removes the fixed rule, so it does not leak into later tests.
void FixedMetrics::TearDown() { gdi::setFixedTextMetrics(std::nullopt); }

void Targets::SetUp() {
  FixedMetrics::SetUp();
  box = std::make_unique<surface::PictureBox>();
  // 800 by 600 pixels matches the ranges plotUnitsAsDiagramValues sets.
  box->resize(800, 600);
  box->setScaleMode(surface::vbPixels);
  box->setCallLog(&boxLog);
  metafile = std::make_unique<gdi::RecordingDC>();
  pdfPath = testsupport::appFolder() + QStringLiteral("/labels.pdf");
  printer = testsupport::pdfPrinter(pdfPath);
  printer->setScaleMode(surface::vbPixels);
  printer->setCallLog(&printerLog);
  // The log file is deleted so a test can expect errorLogText() to be empty.
  clearErrorLog();
}

void Targets::TearDown() {
  // The logs are detached before the fixed metrics are removed.
  box->setCallLog(nullptr);
  printer->setCallLog(nullptr);
  FixedMetrics::TearDown();
}

void Targets::plotUnitsAsDiagramValues() {
  pen.myStartLTX = 0, pen.myEndLTX = 800, pen.myStartLTY = 0, pen.myEndLTY = 600;
  pen.fileLeftX = pen.fileLeftXTmp = 0, pen.fileRightX = pen.fileRightXTmp = 800;
  pen.fileLeftY = pen.fileLeftYTmp = 0, pen.fileRightY = pen.fileRightYTmp = 600;
}

gdi::CallLog& Targets::logOf(diagram::OutputTarget mode) {
  // Metafile uses the recording context's own log, Screen uses boxLog, and Printer or any other
  // mode uses printerLog.
  return mode == diagram::OutputTarget::Metafile ? metafile->log()
         : mode == diagram::OutputTarget::Screen ? boxLog
                                                 : printerLog;
}

surface::Surface* Targets::targetOf(diagram::OutputTarget mode) {
  // Only Printer gets the printer; the metafile path and any other mode measure on the picture
  // box.
  return mode == diagram::OutputTarget::Printer ? static_cast<surface::Surface*>(printer.get()) : box.get();
}

int32_t nextHandleMark() { return gdi::objects::newHandle(); }

bool fontsAliveSince(int32_t firstHandle, int32_t ignoredHandle) {
  // Takes a fresh handle as the exclusive upper bound, so every handle made after firstHandle is
  // checked.
  const int32_t last = gdi::objects::newHandle();
  for (int32_t h = firstHandle + 1; h < last; ++h) {
    // ignoredHandle lets one known font survive; the default 0 never lies in the scanned range
    // when firstHandle is 0 or more.
    if (h == ignoredHandle) continue;
    const gdi::GdiObject* o = gdi::objects::find(h);
    if (o && o->kind == gdi::ObjectKind::Font) return true;
  }
  return false;
}

QString errorLogText() {
  return QString::fromUtf8(testsupport::readFile(testsupport::appFolder() + QStringLiteral("/Log/ErrorLog.txt")));
}

void clearErrorLog() { QFile::remove(testsupport::appFolder() + QStringLiteral("/Log/ErrorLog.txt")); }

} // namespace labeltest
