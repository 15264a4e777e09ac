// Every demo diagram draws exactly as recorded on each target: the screen
// image of the whole view and of a view zoomed four times, the metafile's
// bytes and the printed page. The drawing code may be made faster or tidier;
// what it draws stays the same to the last pixel and byte.
//
// The record holds one SHA-256 per diagram and target
// (tests/data/drawings/demo-drawings.sha256), written by
// scripts/record-drawings.sh with the code it is run on. A change of a
// picture that is meant (a mended fault, a new look, a new demo diagram) is
// recorded again in the commit that makes it. A drawing that differs from
// its record is left in the build folder (tests/diagrams/changed) to look at.

#include "DemoFigures.h"
#include "support/DiagramWindow.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>

using curvetest::Figure;
using curvetest::Pen;

namespace {

const QString kRecord = QStringLiteral("tests/data/drawings/demo-drawings.sha256");

// One target's drawing of a diagram: what must stay the same, and a file to look at.
struct Drawing {
  QString target;
  QByteArray compared;
  QString suffix;
  std::function<QByteArray()> file;
};

Drawing pictureDrawing(const QString& target, const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  return {target, QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()),
          QStringLiteral(".png"), [rgb] {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            rgb.save(&buffer, "PNG");
            return png;
          }};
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
  auto canvas = curvetest::windowCanvas(900, 700);
  testsupport::drawWholeDiagram(pen, canvas.get(), 0, diagram::kScreen);
  drawings << pictureDrawing(QStringLiteral("screen-1x"), canvas->Image());
  canvas->Cls();
  canvas->Scale(3000, 3000, 5000, 5000);
  testsupport::drawWholeDiagram(pen, canvas.get(), 0, diagram::kScreen, 2);
  drawings << pictureDrawing(QStringLiteral("screen-4x"), canvas->Image());

  canvas->Scale(0, 0, 80000, 80000);
  const QString wmf = scratch + QStringLiteral("/drawing.wmf");
  const gdi::HDC dc = pen.createWMFObject(wmf, canvas.get());
  testsupport::drawWholeDiagram(pen, canvas.get(), dc, diagram::kMetafile);
  pen.deleteWMFObject(dc);
  const QByteArray metafile = testsupport::readFile(wmf);
  drawings << Drawing{QStringLiteral("metafile"), metafile, QStringLiteral(".wmf"), [metafile] { return metafile; }};

  const QString pdf = scratch + QStringLiteral("/drawing.pdf");
  {
    auto printer = testsupport::pdfPrinter(pdf);
    printer->Scale(0, 0, 10000, 13000);
    testsupport::drawWholeDiagram(pen, printer.get(), 0, diagram::kPrinter);
    printer->EndDoc();
  }
  drawings << pictureDrawing(QStringLiteral("printed"), pageImage(pdf));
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
  // scripts/record-drawings.sh sets this to write the record instead.
  const bool recording = !qEnvironmentVariableIsEmpty("VEDUZ_RECORD_DRAWINGS");
  const QString shown = curvetest::pictureFolder() + (recording ? QStringLiteral("/recorded") : QStringLiteral("/changed"));
  QDir(shown).removeRecursively();
  QDir().mkpath(shown);
  const QMap<QString, QByteArray> record = recording ? QMap<QString, QByteArray>() : readRecord();
  ASSERT_TRUE(recording || !record.isEmpty()) << "no record in " << kRecord.toStdString();

  QStringList lines{QStringLiteral("# What every demo diagram draws: a SHA-256 per diagram and target (the screen"),
                    QStringLiteral("# image's pixels, the metafile's bytes, the printed page's pixels at 100 dpi),"),
                    QStringLiteral("# written by scripts/record-drawings.sh and checked by RecordedDrawingsTest.")};
  QStringList drawn;
  curvetest::FakeWindow window;
  for (const Figure& f : curvetest::demoFigures()) {
    Pen pen;
    auto canvas = curvetest::windowCanvas(900, 700);
    curvetest::openFigure(pen, window, f, canvas.get());
    for (const Drawing& d : drawingsOf(pen, shown)) {
      const QString key = f.name() + ' ' + d.target;
      const QByteArray hash = sha256(d.compared);
      drawn << key;
      lines << key + ' ' + QString::fromLatin1(hash);
      ASSERT_FALSE(d.compared.isEmpty()) << key.toStdString();
      if (!recording && record.value(key) == hash) continue;
      const QString file = shown + '/' + f.name() + '-' + d.target + d.suffix;
      testsupport::writeFile(file, d.file());
      if (!recording)
        ADD_FAILURE() << key.toStdString() << (record.contains(key) ? " draws otherwise than recorded" : " is not recorded")
                      << ": now in " << file.toStdString();
    }
  }
  for (const QString& key : record.keys())
    EXPECT_TRUE(drawn.contains(key)) << key.toStdString() << " is recorded but no longer drawn";
  EXPECT_TRUE(testsupport::messages().calls.empty());
  EXPECT_TRUE(curvetest::errorLogText().isEmpty()) << curvetest::errorLogText().toStdString();
  if (recording) testsupport::writeFile(testsupport::sourcePath(kRecord), (lines.join('\n') + '\n').toUtf8());
}

} // namespace
