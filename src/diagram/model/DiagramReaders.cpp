/*
 * Reads a diagram text into the model's read copy, its overlay or its preview, then makes the
 * working copy equal to the read copy. Database reads go from ReadFile_DB or ReadFilePre_DB to
 * readDatabaseText through a DiagramTextSource. File reads go from ReadFileFromDrive or
 * ReadFilePre to readPdFile through a PdFileSource. Both read the header, then six frame numbers,
 * then the remaining records. A format refusal shows a message box and returns false.
 */
#include "diagram/model/DiagramModel.h"
#include "diagram/model/PenTrap.h"
#include "diagram/model/RecordSource.h"

#include "data/Queries.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/Strings.h"

namespace diagram {
namespace {

const QString kFormatMessage = QStringLiteral("The diagram file format is incorrect!");
const QString kOverlayTypeMessage = QStringLiteral("Can not overlay a different type diagram!");

// Shows the message and returns false, so callers can write return refuse(...).
bool refuse(const QString& message) {
  ui::MsgBox(message, ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
  return false;
}

bool allZero(const float (&n)[6]) {
  for (float v : n)
    if (v != 0) return false;
  return true;
}

// The six numbers go to left x, left y, right x, right y, top x and top y in that order. They also
// stay in n for the all-zero check.
void readFrame(RecordSource& source, const DiagramSet& s, float (&n)[6]) {
  source.frame(n);
  s.leftX = n[0];
  s.leftY = n[1];
  s.rightX = n[2];
  s.rightY = n[3];
  s.topX = n[4];
  s.topY = n[5];
}

// The records after the frame line; a text refused while it was read is
// told, not only logged (false).
bool readRecords(RecordSource& source, const DiagramSet& set) {
  try {
    readCurvesLabelsAxesBoxes(source, set);
  } catch (...) {
    // A failure that left no refusal is rethrown to the caller. One that left a refusal becomes a
    // message and a false result.
    if (source.refusal().isEmpty()) throw;
    return refuse(source.refusal());
  }
  return true;
}

} // namespace

bool DiagramModel::readDatabaseText(const QString& text, TextTarget target) {
  // A blank text, as diagramRecord gives when the database holds no such diagram, returns false
  // without a message.
  if (vb::Trim(text).isEmpty()) return false;
  DiagramTextSource source(text);
  float frame[6];
  if (target == TextTarget::Overlay) {
    fileTitleOver = source.header();
    // For an overlay, the raw header, not the parsed title, decides the format refusal.
    if (source.rawHeader().isEmpty()) return refuse(kFormatMessage);
    // Two titles without a type letter count as the same type.
    if (typeLetterOf(fileTitle) != typeLetterOf(fileTitleOver)) {
      candoOverlay = false;
      return refuse(kOverlayTypeMessage);
    }
    candoOverlay = true;
    readFrame(source, overSet(), frame);
    if (allZero(frame)) return refuse(kFormatMessage);
    if (!readRecords(source, overSet())) {
      candoOverlay = false; // a half-read overlay is not drawn
      return false;
    }
    // Only an overlay whose records were all read is kept as read.
    copySet(overSet(), overlayAsRead.refs(), true);
  } else {
    // Only the plain database read empties the copies first. The preview reads over what is
    // already there.
    if (target == TextTarget::ReadCopy) clearArray(0);
    fileTitle = source.header();
    if (fileTitle.isEmpty()) return refuse(kFormatMessage);
    readFrame(source, readSet(), frame);
    if (allZero(frame)) return refuse(kFormatMessage);
    // The frame is saved before the records are read, so a refusal during the records still leaves
    // the new frame in the _Orig fields.
    saveOrigFrame();
    if (!readRecords(source, readSet())) return false;
    if (target == TextTarget::Preview) setPreviewFrame();
  }
  // Every path that succeeds ends here, an overlay included.
  setOrgAraToTemAra();
  return true;
}

bool DiagramModel::readPdFile(vb::SequentialFile& file, bool preview) {
  PdFileSource source(file);
  fileTitle = source.header();
  // The preview refuses what the plain file reader reads on.
  if (preview && fileTitle.isEmpty()) return refuse(kFormatMessage);
  float frame[6];
  readFrame(source, readSet(), frame);
  if (preview && allZero(frame)) return refuse(kFormatMessage);
  // The plain file read saves the frame only after all its records are read. The preview saves it
  // before them, as the database reader does.
  if (preview) saveOrigFrame();
  if (!readRecords(source, readSet())) return false;
  if (preview) setPreviewFrame();
  else saveOrigFrame();
  setOrgAraToTemAra();
  return true;
}

DiagramRecord diagramRecord(const QString& volume, const QString& figure, const QString& order) {
  DiagramRecord record;
  // DB_GetDiagramFile fills the type through its last argument.
  record.text = Module_Main_CD::DB_GetDiagramFile(volume, figure, order, record.type);
  return record;
}

bool DiagramModel::ReadFile_DB(const QString& pVolNum, const QString& pFigNum, const QString& pFigOrder, bool& overlay,
                               QString& pFigType) {
  return readRecord(diagramRecord(pVolNum, pFigNum, pFigOrder), overlay, pFigType);
}

bool DiagramModel::readRecord(const DiagramRecord& record, bool overlay, QString& pFigType) {
  bool result = false;
  vb::trap(penTrap(QStringLiteral("ReadFile_DB")), [&] {
    pFigType = record.type;
    result = readDatabaseText(record.text, overlay ? TextTarget::Overlay : TextTarget::ReadCopy);
  });
  return result;
}

bool DiagramModel::ReadFilePre_DB(const QString& pVolNum, const QString& pFigNum, const QString& pFigOrder) {
  bool result = false;
  vb::trap(penTrap(QStringLiteral("ReadFilePre_DB")), [&] {
    QString type;
    // The type is fetched into a local that is not kept.
    result = readDatabaseText(Module_Main_CD::DB_GetDiagramFile(pVolNum, pFigNum, pFigOrder, type), TextTarget::Preview);
  });
  return result;
}

bool DiagramModel::ReadFileFromDrive(const QString& FileName) {
  bool result = false;
  vb::TrapSite site = penTrap(QStringLiteral("ReadFileFromDrive")).logOnly();
  site.firstLine = QStringLiteral("error in userPen_CD.ReadFileFromDrive ");
  vb::trap(site, [&] {
    vb::SequentialFile file(FileName);
    // false selects the plain file reading, which does not refuse an empty header or an all-zero
    // frame.
    result = readPdFile(file, false);
  });
  return result;
}

bool DiagramModel::ReadFilePre(const QString& path) {
  bool result = false;
  vb::trap(penTrap(QStringLiteral("ReadFilePre")).logOnly(), [&] {
    vb::SequentialFile file(path);
    result = readPdFile(file, true);
  });
  return result;
}

} // namespace diagram
