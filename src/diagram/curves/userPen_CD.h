#pragma once
// The diagram object: the model, its drawing, labels and curves, and the
// opening of a figure's diagram from the database or a diagram file, for
// the diagram window or the search window's preview.

#include "diagram/curves/DiagramCurves.h"
#include "diagram/curves/OpeningLinks.h"
#include "platform/surface/PictureBox.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace diagram {

class userPen_CD : public DiagramCurves {
public:
  // --- Figure-order lists: comma lists counted from 1 ----------------------------------
  // The number of items, 0 for ""; the list is trimmed in place.
  int16_t getFigOrderNum(QString& list);
  // Item n; "" (after a message) when there is none.
  QString getFigOrderStr(const QString& list, int16_t n);
  // The position of the first item equal to the order's first character, case
  // ignored; 0 when none is.
  int16_t GetIndex(const QString& list, const QString& order);

  // --- Opening a diagram --------------------------------------------------------------
  // mode 0 reads and draws the preview into canvas; 1 opens what the object
  // holds; 2 opens from the diagram file when it exists, else from the
  // database. The tree's node of the selected order is selected (modes 1 and 2).
  void openSelectedDiagram(DiagramWindowLink* window, FigureTreeLink* tree, surface::PictureBox* canvas,
                           const QString& volume, const QString& figure, const QString& orders,
                           const QString& selected, int16_t mode, QString& figType,
                           const std::optional<QString>& filePath = std::nullopt);
  // Reads the diagram (the file when a path is given, the database for
  // source 2: the record given, when the caller has fetched it), then opens
  // it in the window: toolbar, unit and tool flags. False when the database
  // could not be read.
  bool OpenFile(DiagramWindowLink* window, surface::PictureBox* canvas, int16_t source, const QString& volume,
                const QString& figure, const QString& order, QString& figType, const QString& filePath,
                const std::optional<DiagramRecord>& fetched = std::nullopt);
  // The record that opening the order from `filePath` (source 2) reads
  // from the database, fetched ahead of the opening, before anything of the
  // diagram open changes; none when the diagram file is there to read.
  static std::optional<DiagramRecord> recordToOpen(const QString& volume, const QString& figure,
                                                   const QString& order, const QString& filePath);
  // The conversion that applies to the X axis's unit: from mol% only to wt%,
  // from wt% only to mol%; an axis in neither unit keeps the flags.
  void setUnitToolFlags();
  // Reads the diagram for the preview and draws it into the picture box.
  void openfilePre(surface::PictureBox* picture, const QString& volume, const QString& figure, const QString& order,
                   const QString& filePath);

protected:
  // The order to open: the first of the list when none is asked for, the
  // one asked for when the list holds it, else none.
  QString chooseFigOrder(const QString& list, const QString& order);
};

} // namespace diagram
