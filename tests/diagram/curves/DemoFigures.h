#pragma once
// The demo database's diagrams, each opened as the diagram window opens it.

#include "CurveFixture.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace curvetest {

struct Figure {
  QString volume, figure, order;
  QString name() const { return volume + '-' + figure + '-' + order; }
};

// The diagrams of the open database's DiagramFile table, in its order.
QList<Figure> demoFigures();

// Opens a figure's diagram into the pen as the diagram window's load does
// (from the ".PD" file when one is given) and stores the window's frames.
void openFigure(Pen& pen, FakeWindow& window, const Figure& f, surface::PictureBox* canvas,
                const QString& file = QString());

// A test on a copy of the built demo database, with an empty error log.
class DemoDatabaseTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
};

} // namespace curvetest
