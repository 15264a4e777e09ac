// Every demo diagram draws as recorded on each target: the screen image of
// the whole view and of a view zoomed four times, the metafile and the
// printed page. The drawing code may be made faster or tidier; what it
// draws stays the same.
//
// What the program alone decides is recorded exactly, one SHA-256 each in
// tests/data/drawings/demo-drawings.sha256: the metafile's bytes and the
// calls each drawing makes on its surface and device context. What other
// software renders from those calls (the screen's glyphs through FreeType,
// the page as poppler rasterises it) is compared with a reference picture
// (tests/data/drawings/<diagram>-<target>.png) within the tolerance of
// RasterComparison.h: a new font renderer or rasteriser passes, a curve
// moved by a pixel does not.
//
// scripts/record-drawings.sh writes the record and the pictures with the
// code it is run on. A change of a drawing that is meant (a mended fault, a
// new look, a new demo diagram) is recorded again in the commit that makes
// it. A drawing that differs is left in the build folder
// (tests/diagrams/changed) to look at: a picture beside its reference and
// their difference, or the bytes or calls drawn.

#include "DemoFigures.h"
#include "platform/gdi/CallLog.h"
#include "support/DiagramWindow.h"
#include "support/PdfPrinter.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <gtest/gtest.h>

using curvetest::Figure;
using curvetest::Pen;

namespace {

const QString kFolder = QStringLiteral("tests/data/drawings");
const QString kRecord = kFolder + QStringLiteral("/demo-drawings.sha256");

// One target's drawing of a diagram: a picture, compared with its reference
// within the tolerance, or bytes, compared exactly.
struct Drawing {
  QString target;
  QImage picture;
  QByteArray bytes;
  QString suffix; // of the bytes' file
};

Drawing pictureDrawing(const QString& target, const QImage& picture) { return {target, picture, {}, {}}; }

Drawing callsDrawing(const QString& target, const gdi::CallLog& log) {
  return {target + QStringLiteral("-calls"), {}, (log.lines().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
          QStringLiteral(".txt")};
}

// The printed page as a reader shows it: poppler's picture of it at 100 dpi.
// (The file itself varies from run to run: its date, the order of its fonts.)
QImage pageImage(const QString& pdf) {
  const QString stem = pdf.chopped(4);
  testsupport::runProgram(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"), pdf, stem});
  return QImage(stem + QStringLiteral(".ppm"));
}

// The diagram drawn as the diagram window draws it: on its canvas (the whole
// view, then zoomed), into a metafile and on paper, one after the other.
QList<Drawing> drawingsOf(Pen& pen, const QString& scratch) {
  QList<Drawing> drawings;
  gdi::CallLog calls;
  auto canvas = curvetest::windowCanvas(900, 700);
  canvas->setCallLog(&calls);
  testsupport::drawWholeDiagram(pen, canvas.get(), 0, diagram::OutputTarget::Screen);
  drawings << pictureDrawing(QStringLiteral("screen-1x"), canvas->Image()) << callsDrawing(QStringLiteral("screen-1x"), calls);
  calls.clear();
  canvas->Cls();
  canvas->Scale(3000, 3000, 5000, 5000);
  testsupport::drawWholeDiagram(pen, canvas.get(), 0, diagram::OutputTarget::Screen, 2);
  drawings << pictureDrawing(QStringLiteral("screen-4x"), canvas->Image()) << callsDrawing(QStringLiteral("screen-4x"), calls);
  canvas->setCallLog(nullptr);

  canvas->Scale(0, 0, 80000, 80000);
  const QString wmf = scratch + QStringLiteral("/drawing.wmf");
  const gdi::HDC dc = pen.createWMFObject(wmf, canvas.get());
  testsupport::drawWholeDiagram(pen, canvas.get(), dc, diagram::OutputTarget::Metafile);
  pen.deleteWMFObject(dc);
  drawings << Drawing{QStringLiteral("metafile"), {}, testsupport::readFile(wmf), QStringLiteral(".wmf")};

  const QString pdf = scratch + QStringLiteral("/drawing.pdf");
  calls.clear();
  {
    auto printer = testsupport::pdfPrinter(pdf);
    printer->setCallLog(&calls);
    printer->Scale(0, 0, 10000, 13000);
    testsupport::drawWholeDiagram(pen, printer.get(), 0, diagram::OutputTarget::Printer);
    printer->EndDoc();
    printer->setCallLog(nullptr);
  }
  drawings << pictureDrawing(QStringLiteral("printed"), pageImage(pdf)) << callsDrawing(QStringLiteral("printed"), calls);
  return drawings;
}

QByteArray sha256(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// "<diagram> <target>" to its hash.
QMap<QString, QByteArray> readRecord() {
  QMap<QString, QByteArray> record;
  for (const QByteArray& line : testsupport::readFile(testsupport::sourcePath(kRecord)).split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() == 3 && !line.startsWith('#')) record[QString::fromLatin1(fields[0] + ' ' + fields[1])] = fields[2];
  }
  return record;
}

using RecordedDrawings = curvetest::DemoDatabaseTest;

TEST_F(RecordedDrawings, EveryDemoDiagramDrawsAsRecorded) {
  // scripts/record-drawings.sh writes the record and the pictures instead.
  const bool recording = testsupport::recordingDrawings();
  const QString shown = curvetest::pictureFolder() + (recording ? QStringLiteral("/recorded") : QStringLiteral("/changed"));
  QDir(shown).removeRecursively();
  QDir().mkpath(shown);
  const QMap<QString, QByteArray> record = recording ? QMap<QString, QByteArray>() : readRecord();
  ASSERT_TRUE(recording || !record.isEmpty()) << "no record in " << kRecord.toStdString();
  const QDir references(testsupport::sourcePath(kFolder));
  if (recording)
    for (const QString& old : references.entryList({QStringLiteral("*.png")})) QFile::remove(references.filePath(old));

  QStringList lines{QStringLiteral("# What every demo diagram draws that the program alone decides: a SHA-256"),
                    QStringLiteral("# per diagram and target of the metafile's bytes and of the calls each"),
                    QStringLiteral("# drawing makes; the pictures are the PNG files beside this one. Written"),
                    QStringLiteral("# by scripts/record-drawings.sh, checked by RecordedDrawingsTest.")};
  QStringList drawn, pictures;
  curvetest::FakeWindow window;
  for (const Figure& f : curvetest::demoFigures()) {
    Pen pen;
    auto canvas = curvetest::windowCanvas(900, 700);
    curvetest::openFigure(pen, window, f, canvas.get());
    for (const Drawing& d : drawingsOf(pen, shown)) {
      const QString key = f.name() + ' ' + d.target, stem = shown + '/' + f.name() + '-' + d.target;
      drawn << key;
      if (!d.picture.isNull()) {
        const QString file = f.name() + '-' + d.target + QStringLiteral(".png");
        pictures << file;
        const std::string failure = testsupport::checkReferencePicture(d.picture, kFolder + '/' + file, stem);
        if (!failure.empty()) ADD_FAILURE() << key.toStdString() << failure;
        continue;
      }
      ASSERT_FALSE(d.bytes.isEmpty()) << key.toStdString();
      const QByteArray hash = sha256(d.bytes);
      lines << key + ' ' + QString::fromLatin1(hash);
      if (!recording && record.value(key) == hash) continue;
      testsupport::writeFile(stem + d.suffix, d.bytes);
      if (!recording)
        ADD_FAILURE() << key.toStdString() << (record.contains(key) ? " draws otherwise than recorded" : " is not recorded")
                      << ": now in " << (stem + d.suffix).toStdString();
    }
  }
  for (const QString& key : record.keys())
    EXPECT_TRUE(drawn.contains(key)) << key.toStdString() << " is recorded but no longer drawn";
  for (const QString& file : references.entryList({QStringLiteral("*.png")}))
    EXPECT_TRUE(pictures.contains(file)) << kFolder.toStdString() << '/' << file.toStdString() << " is no longer drawn";
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
  if (recording) testsupport::writeFile(testsupport::sourcePath(kRecord), (lines.join('\n') + '\n').toUtf8());
}

} // namespace
