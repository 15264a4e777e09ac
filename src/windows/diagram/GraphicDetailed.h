#pragma once
// Opens a figure in its diagram window: brings the figure's open window
// forward, or makes a new one, hands it the figure and shows it.

#include <QString>

namespace Module_Main_CD {

// `orders` is the comma list of the figure's orders, `selected` the order to
// open; `view` is true when the diagram file check window asks. figNumList
// (diagram numbers, one per order) and filePaths (diagram files below the
// diagram folder) are given only for diagram files.
void GraphicDetailed(const QString& volume, const QString& figure, const QString& orders, const QString& selected,
                     bool view, QString* figNumList = nullptr, const QString& filePaths = QString());

} // namespace Module_Main_CD
