// Diagram texts that no target can show whole (the drawing fuzz harness's
// regressions): styled two-point curves to far points, binary and ternary,
// coordinates near the float limit, an axis caption of 40,000 font codes
// (a label that long is refused when it is read), markers below and left of
// the page, a box to the float limit, a label of 40,000 characters. Every
// drawing ends; painting the screen opens no message box; an export and a
// printout report a fault once, with the trap's message, and log it once.

#include "CurveFixture.h"
#include "support/DiagramWindow.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"
#include "platform/vb/Trap.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using curvetest::Pen;

namespace {

struct Reports {
  qsizetype boxes;
  qsizetype entries;
};

// What one drawing showed and logged.
template <class Draw>
Reports reportsOf(Draw draw) {
  testsupport::messages().calls.clear();
  curvetest::clearErrorLog();
  draw();
  return {qsizetype(testsupport::messages().calls.size()), curvetest::errorLogText().count(QStringLiteral("error in "))};
}

} // namespace

TEST(HostileDiagrams, DrawingsEndAndReportAFaultOnce) {
  QTemporaryDir dir;
  for (const char* file : {"styled-two-point-curves-to-far-points.txt", "sloped-ternary-line-to-a-far-point.txt",
                           "coordinates-near-the-float-limit.txt", "axis-caption-of-forty-thousand-font-codes.txt",
                           "markers-past-the-page.txt", "box-to-the-float-limit.txt",
                           "label-of-forty-thousand-characters.txt"}) {
    SCOPED_TRACE(file);
    Pen pen;
    const QByteArray text =
        testsupport::readFile(testsupport::sourcePath(QStringLiteral("tests/data/diagram-text/regressions/") + file));
    ASSERT_TRUE(pen.readDatabaseText(QString::fromUtf8(text), Pen::TextTarget::ReadCopy));
    pen.gSwitchV = pen.HAxStartXTmp;
    pen.gSignV = 1;
    curvetest::setWindowFrames(pen);

    auto canvas = curvetest::windowCanvas();
    const Reports screen =
        reportsOf([&] { testsupport::drawWholeDiagram(pen, canvas.get(), 0, diagram::OutputTarget::Screen); });
    EXPECT_EQ(screen.boxes, 0);
    EXPECT_LE(screen.entries, 1);

    canvas->Scale(0, 0, 80000, 80000);
    const QString wmf = dir.filePath(QStringLiteral("hostile.wmf"));
    const Reports metafile = reportsOf([&] {
      const gdi::HDC dc = pen.createWMFObject(wmf, canvas.get());
      ASSERT_NE(dc, 0);
      testsupport::drawWholeDiagram(pen, canvas.get(), dc, diagram::OutputTarget::Metafile);
      pen.deleteWMFObject(dc);
    });
    EXPECT_LE(metafile.boxes, 1);
    EXPECT_LE(metafile.entries, 1);
    wmftest::expectHeaderMatchesRecords(wmftest::read(wmf));
    EXPECT_FALSE(wmftest::toSvg(wmf).isEmpty());

    const QString pdf = dir.filePath(QStringLiteral("hostile.pdf"));
    const Reports paper = reportsOf([&] {
      auto printer = testsupport::pdfPrinter(pdf);
      printer->Scale(0, 0, 10000, 13000);
      testsupport::drawWholeDiagram(pen, printer.get(), 0, diagram::OutputTarget::Printer);
      printer->EndDoc();
    });
    EXPECT_LE(paper.boxes, 1);
    EXPECT_LE(paper.entries, 1);
    EXPECT_EQ(testsupport::pdfPages(pdf), 1) << "whatever lies past the page is cut off, never paged";
  }
}

namespace {

// The first fault the drawing of a regression file reports on each target:
// logged by the screen's drawing (which shows no message), shown by the
// export and the printout.
struct Descriptions {
  QString onScreen, onMetafile, onPage;
};

Descriptions faultsOnEveryTarget(const char* file) {
  QTemporaryDir dir;
  Pen pen;
  const QByteArray text =
      testsupport::readFile(testsupport::sourcePath(QStringLiteral("tests/data/diagram-text/regressions/") + file));
  EXPECT_TRUE(pen.readDatabaseText(QString::fromUtf8(text), Pen::TextTarget::ReadCopy));
  curvetest::setWindowFrames(pen);
  const auto firstError = [](auto draw) {
    const vb::ReportOnce quiet(false);
    vb::TrapWatch watch;
    draw();
    return watch.failed() ? watch.firstError().description() : QString();
  };
  Descriptions d;
  auto canvas = curvetest::windowCanvas();
  d.onScreen = firstError([&] { testsupport::drawWholeDiagram(pen, canvas.get(), 0, diagram::OutputTarget::Screen); });
  canvas->Scale(0, 0, 80000, 80000);
  d.onMetafile = firstError([&] {
    const gdi::HDC dc = pen.createWMFObject(dir.filePath(QStringLiteral("far.wmf")), canvas.get());
    testsupport::drawWholeDiagram(pen, canvas.get(), dc, diagram::OutputTarget::Metafile);
    pen.deleteWMFObject(dc);
  });
  d.onPage = firstError([&] {
    auto printer = testsupport::pdfPrinter(dir.filePath(QStringLiteral("far.pdf")));
    printer->Scale(0, 0, 10000, 13000);
    testsupport::drawWholeDiagram(pen, printer.get(), 0, diagram::OutputTarget::Printer);
    printer->EndDoc();
  });
  return d;
}

} // namespace

// A point no target can show is refused with the same description on every
// target: where it lies, not a bare "Overflow". A box corner past the range
// of a Single is such a point too.
TEST(HostileDiagrams, AFarPointIsDescribedAlikeOnEveryTarget) {
  for (const char* file : {"styled-two-point-curves-to-far-points.txt", "sloped-ternary-line-to-a-far-point.txt",
                           "box-to-the-float-limit.txt"}) {
    SCOPED_TRACE(file);
    const Descriptions d = faultsOnEveryTarget(file);
    const QRegularExpression described(QStringLiteral("^The point \\(.+, .+\\) lies beyond what the target can show\\.$"));
    for (const QString& told : {d.onScreen, d.onMetafile, d.onPage})
      EXPECT_TRUE(described.match(told).hasMatch()) << told.toStdString();
  }
}

// So is a piece of text longer than a metafile's text record can count
// (32,767 bytes): a line of it runs far past every page and window, and
// every target refuses it alike, by its length.
TEST(HostileDiagrams, AnOverlongTextIsDescribedAlikeOnEveryTarget) {
  const Descriptions d = faultsOnEveryTarget("label-of-forty-thousand-characters.txt");
  const QString described = QStringLiteral("The text of 40000 characters runs beyond what the target can show.");
  EXPECT_EQ(d.onScreen, described);
  EXPECT_EQ(d.onMetafile, described);
  EXPECT_EQ(d.onPage, described);
}

// A label that switches its face 16,000 times (as many as the longest label
// a diagram text may hold has room for) keeps no more fonts alive at once
// than one that switches it 400 times: a font the label is done with
// is deleted then, not when the label ends, so the metafile's object table
// (which every reader allocates from its header) does not grow with the
// label. The switches hold no text between them, so the label stays inside
// the metafile's coordinates.
TEST(HostileDiagrams, TheFontsALabelKeepsAliveDoNotGrowWithItsFaceSwitches) {
  QTemporaryDir dir;
  const auto objectsAlive = [&](int switches) {
    curvetest::DiagramText text;
    text.labels.append({10, 50, 0, 0, QStringLiteral("{FCS{FSR").repeated(switches / 2) + QLatin1Char('x')});
    Pen pen;
    curvetest::read(pen, text);
    curvetest::setWindowFrames(pen);
    auto canvas = curvetest::windowCanvas();
    canvas->Scale(0, 0, 80000, 80000);
    const QString wmf = dir.filePath(QStringLiteral("label.wmf"));
    const gdi::HDC dc = pen.createWMFObject(wmf, canvas.get());
    testsupport::drawWholeDiagram(pen, canvas.get(), dc, diagram::OutputTarget::Metafile);
    pen.deleteWMFObject(dc);
    const wmftest::File file = wmftest::read(wmf);
    wmftest::expectHeaderMatchesRecords(file);
    return file.objects;
  };
  curvetest::clearErrorLog();
  EXPECT_EQ(objectsAlive(16000), objectsAlive(400));
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
}
