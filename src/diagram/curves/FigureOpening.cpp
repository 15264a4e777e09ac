// The figure-order lists of a figure and the opening of one of its
// diagrams: into the diagram window (its toolbar, unit and tool flags) or
// drawn small into the search window's preview.

#include "diagram/curves/userPen_CD.h"

#include "data/TextHelpers.h"
#include "diagram/model/PenTrap.h"
#include "platform/vb/Strings.h"

namespace diagram {

// Counts the items as commas plus one, after trimming the caller's string in place. For example,
// "A,B,C" gives 3 and "A,B," also gives 3. An empty list gives 0.
int16_t userPen_CD::getFigOrderNum(QString& list) {
  int16_t count = 0;
  vb::trap(penTrap(QStringLiteral("getFigOrderNum")), [&] {
    if (list.isEmpty()) return;
    list = vb::Trim(list);
    count = int16_t(list.count(QLatin1Char(',')) + 1);
  });
  return count;
}

// Items are numbered from 1. An n outside 1..count raises SubscriptOutOfRange inside the trap, and
// the empty item is returned.
QString userPen_CD::getFigOrderStr(const QString& list, int16_t n) {
  QString item;
  vb::trap(penTrap(QStringLiteral("getFigOrderStr")), [&] {
    const QStringList items = vb::Split(list, QStringLiteral(","));
    if (n < 1 || n > items.size()) vb::Raise(vb::err::SubscriptOutOfRange);
    item = items[n - 1];
  });
  return item;
}

// Only the first character of order is compared, ignoring case, against whole items. For example,
// list "A,B,C" with order "b2" gives 2. Without a match the result is 0.
int16_t userPen_CD::GetIndex(const QString& list, const QString& order) {
  const QString wanted = order.left(1);
  const QStringList items = vb::Split(list, QStringLiteral(","));
  for (int i = 0; i < items.size(); ++i)
    if (items[i].compare(wanted, Qt::CaseInsensitive) == 0) return int16_t(i + 1);
  return 0;
}

// An empty order takes the first item. Otherwise order is kept when it occurs anywhere in the list
// text, so "A" also matches in "AB,C".
QString userPen_CD::chooseFigOrder(const QString& list, const QString& order) {
  if (list.isEmpty()) return QString();
  if (order.isEmpty()) return getFigOrderStr(list, 1);
  if (vb::InStr(list, order) > 0) return order;
  return QString();
}

void userPen_CD::openSelectedDiagram(DiagramWindowLink* window, FigureTreeLink* tree, surface::PictureBox* canvas,
                                     const QString& volume, const QString& figure, const QString& orders,
                                     const QString& selected, int16_t mode, QString& figType,
                                     const std::optional<QString>& filePath) {
  vb::trap(penTrap(QStringLiteral("openSelectedDiagram")).plain(), [&] {
    curVolumeNo = volume;
    figNumABC = selected.isEmpty() ? figure : figure + QStringLiteral("-") + selected;
    // The node index is GetIndex plus one, so an order not in the list selects node 1. Mode 0, the
    // preview, leaves the tree alone.
    if (mode != 0 && !selected.isEmpty() && tree) tree->selectNode(GetIndex(orders, selected) + 1);
    const QString order = chooseFigOrder(orders, selected);
    // A path is passed only when it is given and the file exists. An empty path makes both readers
    // fall back to the database.
    const bool fileThere = filePath && Module_Main_CD::FileExists(*filePath);
    const QString path = fileThere ? *filePath : QString();
    switch (mode) {
    case 0: openfilePre(canvas, volume, figure, order, path); break;
    // Mode 1 passes no path, and OpenFile reads the database only for source 2, so this reads
    // nothing new.
    case 1: OpenFile(window, canvas, 1, volume, figure, order, figType, QString()); break;
    case 2: OpenFile(window, canvas, 2, volume, figure, order, figType, path); break;
    default: break;
    }
  });
}

std::optional<DiagramRecord> userPen_CD::recordToOpen(const QString& volume, const QString& figure,
                                                      const QString& order, const QString& filePath) {
  // No record is fetched when the file exists, because the file is read instead.
  if (Module_Main_CD::FileExists(filePath)) return std::nullopt;
  return diagramRecord(volume, figure, order);
}

bool userPen_CD::OpenFile(DiagramWindowLink* window, surface::PictureBox* canvas, int16_t source,
                          const QString& volume, const QString& figure, const QString& order, QString& figType,
                          const QString& filePath, const std::optional<DiagramRecord>& fetched) {
  bool open = false;
  vb::trap(penTrap(QStringLiteral("openfile")).plain(), [&] {
    if (canvas) canvas->Cls();
    bool read = false;
    // A diagram file has no type column, so its type is the letter its text
    // begins with (the overlay picker compares it with the database's).
    if (!filePath.isEmpty() && ReadFileFromDrive(filePath)) {
      read = open = true;
      figType = fileTypeCheck(fileTitle);
    }
    // A database read happens only for source 2 when no file was read. A fetched record is used
    // instead of a query. On failure, open stays false and the window is untouched.
    if (!read && source == 2) {
      bool overlay = false;
      if (!(fetched ? readRecord(*fetched, overlay, figType) : ReadFile_DB(volume, figure, order, overlay, figType)))
        return;
    }
    if (window) {
      window->setDiagramOpen(true);
      for (int i = 0; i <= 9; ++i) window->setButtonEnabled(i, true);
      window->isMolOrWt(strHorLbTmp, IsMolPer, IsWtPer);
    }
    // The unit flags are set before the type flags. Types P, Q and S then set both MOLTOWTF and
    // WTTOMOLF, and B and T keep the unit choice.
    setUnitToolFlags();
    // The type letter comes from the working title, fileTitleTmp. figType came from fileTitle.
    typeLetter = typeLetterOf(fileTitleTmp);
    gSwitchV = HAxStartXTmp;
    gSignV = 1;
    switch (typeLetter) {
    case TypeLetter::B: LEVERRULEF = false, ROTATEF = true, MIRRORF = false, NOCHANGEMOLWT = false; break;
    case TypeLetter::T: LEVERRULEF = true, MIRRORF = true, NOCHANGEMOLWT = false; break;
    case TypeLetter::P:
    case TypeLetter::Q:
    case TypeLetter::S: LEVERRULEF = ROTATEF = MOLTOWTF = WTTOMOLF = MIRRORF = NOCHANGEMOLWT = true; break;
    case TypeLetter::None: break;
    }
    // This is reached whenever the database read did not fail, including source 1 where nothing
    // was read.
    open = true;
  });
  return open;
}

void userPen_CD::setUnitToolFlags() {
  // Mol percent takes precedence over weight percent. When neither is set, both flags stay as they
  // were.
  if (IsMolPer) WTTOMOLF = true, MOLTOWTF = false;
  else if (IsWtPer) MOLTOWTF = true, WTTOMOLF = false;
}

void userPen_CD::openfilePre(surface::PictureBox* picture, const QString& volume, const QString& figure,
                             const QString& order, const QString& filePath) {
  vb::trap(penTrap(QStringLiteral("openfilePre")), [&] {
    picture->Cls();
    // The result of reading the file is not checked. Only a failed database read stops before
    // drawing.
    if (!filePath.isEmpty() && Module_Main_CD::FileExists(filePath)) ReadFilePre(filePath);
    else if (!ReadFilePre_DB(volume, figure, order)) return;
    typeLetter = typeLetterOf(fileTitle);
    switch (typeLetter) {
    case TypeLetter::B:
    // B and P share preview frame 0, and Q uses frame 1.
    case TypeLetter::P: drawBBDiagramPre(picture, 0); break;
    case TypeLetter::Q: drawBBDiagramPre(picture, 1); break;
    case TypeLetter::T: drawTTDiagramPre(picture); break;
    case TypeLetter::S: drawSSDiagramPre(picture); break;
    case TypeLetter::None: break;
    }
  });
}

} // namespace diagram
