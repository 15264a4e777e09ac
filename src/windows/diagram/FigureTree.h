#pragma once
// The rules of the diagram window's figure tree: the texts of its nodes for
// a figure, the order a node stands for, and the diagram file that belongs
// to the chosen order when the figure's diagrams come from files.

#include <QString>
#include <QStringList>

namespace diagramwindow {

// True when the file paths name ".PD" files (the list ends in ".pd" or ".PD").
bool namesDiagramFiles(const QString& filePaths);

// The root's text: "Fig: " and the trimmed figure number.
QString rootNodeText(const QString& figNum);

// The children's texts, one per order: "<figure>-<order>", or, when the
// file paths name diagram files, "<figure>-<order>[<diagram number>]" with
// the i-th item of figNumList cut before its first "/". Without orders, one
// child: the trimmed figure number.
QStringList childNodeTexts(const QString& figNum, const QStringList& orders, const QString& figNumList,
                           const QString& filePaths);

// The order a node's text stands for: the text without the figure number,
// then without "-" and blanks, first character ("12-B" and "12-B[7]" give
// "B"; the figure's own node "12" gives "").
QString orderOfNodeText(const QString& nodeText, const QString& figNum);

// The diagram file of a figure's order, relative to the diagram folder: the
// only path of a one-item list, else the path at the order's position (from
// 1) in the order list; empty when there are no paths or none at that position.
QString diagramFileOf(const QString& filePaths, int orderPosition);

} // namespace diagramwindow
