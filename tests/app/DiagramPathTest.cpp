// The user's work in the diagram window, reached from the search window:
// a box zoomed in and out, a curve followed and its value read, the lever
// rule, an overlay, the mirror, wt% to mol% through the calculator and
// back, a ternary diagram rotated, and the diagram exported as a metafile
// and a bitmap, printed into a PDF file and copied. The files are read back
// by wmf2svg, Qt's image reader and pdftotext.

#include "ControlTable.h"
#include "UserPath.h"

#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "platform/surface/PictureBox.h"
#include "shell/MainWindow.h"
#include "support/DiagramWindow.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/WmfFile.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/PeriodicKeypad.h"
#include "windows/diagram/RotateTT_CD.h"
#include "windows/diagram/ToolbarButtons.h"
#include "windows/diagram/frmOverly_CD.h"
#include "windows/diagram/periodicTableFrm_CD.h"
#include "windows/search/SearchWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace apptest {
namespace {

using enum diagramwindow::Button;

int pixelsOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

class DiagramPath : public UserPath {
protected:
  // The figure chosen in the search window and its diagrams opened with
  // the Diagram button.
  MainQORGUIFrm_CD* openFigure(const QString& system, const QString& figure) {
    chooseFigure(system, figure);
    testsupport::clickButton(search()->cmdDiagram);
    settle();
    return activeAs<MainQORGUIFrm_CD>();
  }
  void press(diagramwindow::Button button) {
    testsupport::clickButton(window->asxToolbar1->Button(int(button)));
    settle();
  }
  bool pressed(diagramwindow::Button button) const { return window->asxToolbar1->ButtonPressed(int(button)); }
  QPoint pixel(QPointF world) const { return testsupport::pixelOf(*window->picCanvas, world); }
  QPointF value(double x, double t) const { return testsupport::worldOfValue(*window->myPen, x, t); }
  void clickCanvas(QPointF world) {
    testsupport::click(window->picCanvas, pixel(world));
    settle();
  }
  void dragBox(QPointF from, QPointF to) {
    using testsupport::sendMouse;
    sendMouse(window->picCanvas, QEvent::MouseButtonPress, pixel(from), Qt::LeftButton);
    sendMouse(window->picCanvas, QEvent::MouseMove, pixel((from + to) / 2), Qt::LeftButton);
    sendMouse(window->picCanvas, QEvent::MouseMove, pixel(to), Qt::LeftButton);
    sendMouse(window->picCanvas, QEvent::MouseButtonRelease, pixel(to), Qt::LeftButton);
    settle();
  }
  QStringList readOut(int group) const {
    QStringList texts;
    for (int n = 1; n <= 7; ++n) texts << window->Text(group * 7 + n)->text();
    return texts;
  }
  QString zoomLabel() const { return window->Text(16)->text(); }
  QImage canvas() const { return window->picCanvas->Image().convertToFormat(QImage::Format_RGB32); }

  MainQORGUIFrm_CD* window = nullptr;
};

TEST_F(DiagramPath, ZoomFollowLeverOverlayMirrorAndConversion) {
  start();
  window = openFigure(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Diagram(s) For Fig. No. 00302");
  EXPECT_EQ(window->fileTree->Node(2)->Text(), "00302-A");
  step(QStringLiteral("diagram-window"));
  expectControlsAsTabled(*window, "MainQORGUIFrm_CD");
  expectControlsAsTabled(*frame(), "frmMain_CD");

  // A box dragged after Zoom In doubles the view; Zoom Out goes back.
  press(ZoomIn);
  dragBox({2000, 3000}, {4000, 4000});
  EXPECT_EQ(zoomLabel(), "2x");
  EXPECT_NEAR(window->picCanvas->ScaleWidth(), 8000 / 1.75, 0.01);
  step(QStringLiteral("zoomed-in"));
  press(ZoomOut);
  EXPECT_EQ(zoomLabel(), "1x");
  EXPECT_EQ(window->picCanvas->ScaleWidth(), 8000);
  step(QStringLiteral("zoomed-out"));

  // The eutectic line of Pb-Sn lies at 183 °C (the catalogue's value).
  press(CurveFollow);
  clickCanvas(value(40, 183) - QPointF(0, 30));
  QStringList found = readOut(1);
  EXPECT_EQ(found[0], "Curve Follow");
  EXPECT_EQ(found[1], "Wt%:");
  EXPECT_NEAR(found[2].toDouble(), 40, 0.3);
  EXPECT_NEAR(found[4].toDouble(), 183, 1.0);
  for (int i = 0; i < 10; ++i) testsupport::pressKey(window->picCanvas, Qt::Key_Right);
  found = readOut(1);
  EXPECT_GT(found[2].toDouble(), 41) << "the arrow keys walk along the line";
  EXPECT_NEAR(found[4].toDouble(), 183, 1.0);
  step(QStringLiteral("curve-followed"));

  // The lever across alpha + liquid at 230 °C, from the solidus at 14.5 to
  // the liquidus at 44.3 wt% Sn (the text's points either side of the row).
  press(LeverRule);
  clickCanvas(value(30, 230));
  ASSERT_TRUE(window->modes().lever.bar());
  const auto composition = [](float worldX) { return (worldX - 1250.0) / (6750 - 1250) * 100; };
  EXPECT_NEAR(composition(window->modes().lever.bar()->leftX), 14.5, 0.75);
  EXPECT_NEAR(composition(window->modes().lever.bar()->rightX), 44.3, 0.75);
  testsupport::pressKey(window->picCanvas, Qt::Key_Right);
  const QStringList shares = readOut(1);
  EXPECT_EQ(shares[0], "Level Rule");
  EXPECT_GT(shares[2].toDouble(), 0);
  EXPECT_GT(shares[4].toDouble(), 0);
  EXPECT_NEAR(shares[6].toDouble(), 230, 1.0);
  step(QStringLiteral("lever-rule"));
  press(LeverRule);

  // Bi-Cd (00315) over Pb-Sn, in red; off again.
  const QRgb red = qRgb(255, 0, 0);
  auto picker = whenShown<frmOverly_CD>([this](frmOverly_CD& dialog) {
    expectControlsAsTabled(dialog, "frmOverly_CD");
    for (int i = 1; i <= dialog.lstWFigNums->ItemCount(); ++i)
      if (dialog.lstWFigNums->Item(i)->SubItems(1) == "00315") testsupport::clickItem(dialog.lstWFigNums, dialog.lstWFigNums->Item(i));
    step(QStringLiteral("overlay-picker"));
    testsupport::clickButton(dialog.cmdOk);
  });
  press(Overlay);
  EXPECT_TRUE(pressed(Overlay));
  EXPECT_GT(pixelsOf(window->picCanvas->Image(), red), 200) << "the overlay in red";
  step(QStringLiteral("overlaid"));
  press(Overlay);
  EXPECT_EQ(pixelsOf(window->picCanvas->Image(), red), 0);

  // Mirrored and back: the same picture.
  const QImage asRead = canvas();
  press(Mirror);
  EXPECT_NE(canvas(), asRead);
  step(QStringLiteral("mirrored"));
  press(Mirror);
  EXPECT_EQ(canvas(), asRead);

  // wt% to mol% with the molar masses the calculator gives: the eutectic
  // liquid of 61.9 wt% Sn is 73.9 at.% Sn (Pb 207.19, Sn 118.69 g/mol).
  auto calculator = whenShown<periodicTableFrm_CD>([this](periodicTableFrm_CD& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Wt% to Mol%");
    expectControlsAsTabled(dialog, "periodicTableFrm_CD");
    // A slip of the finger cleared away.
    testsupport::clickButton(dialog.elementCom->key(26));
    EXPECT_FALSE(dialog.expressText->text().isEmpty());
    testsupport::clickButton(dialog.cancelCom);
    EXPECT_EQ(dialog.expressText->text(), "");
    for (int element : {82, 50}) {
      testsupport::clickButton(dialog.elementCom->key(element));
      testsupport::clickButton(dialog.numberCom[0]);
      testsupport::clickButton(dialog.calculateCom);
    }
    EXPECT_EQ(dialog.leftText->text(), "207.19");
    EXPECT_EQ(dialog.rightText->text(), "118.69");
    step(QStringLiteral("calculator"));
    testsupport::clickButton(dialog.doCom);
  });
  press(WtToMol);
  const double eutecticRow = value(40, 183).y();
  testsupport::sendMouse(window->picCanvas, QEvent::MouseMove, pixel({value(73.93, 183).x(), eutecticRow}), Qt::NoButton);
  EXPECT_EQ(readOut(0)[1], "Mol%:");
  EXPECT_NEAR(readOut(0)[2].toDouble(), 73.93, 0.3) << "a pixel's width";
  step(QStringLiteral("in-mol-percent"));
  press(MolToWt);
  // Back in wt% without the calculator: the diagram as read, its axis
  // title too.
  testsupport::sendMouse(window->picCanvas, QEvent::MouseMove, pixel({value(61.9, 183).x(), eutecticRow}), Qt::NoButton);
  EXPECT_EQ(readOut(0)[1], "Wt%:");
  EXPECT_NEAR(readOut(0)[2].toDouble(), 61.9, 0.3);
  EXPECT_EQ(window->myPen->strHorLbTmp, "Wt % Sn");
  EXPECT_EQ(window->myPen->fileRightXTmp, 100);
  step(QStringLiteral("back-in-wt-percent"));
  EXPECT_TRUE(messagesShown().isEmpty());
}

TEST_F(DiagramPath, ATernaryDiagramRotated) {
  start();
  window = openFigure(QStringLiteral("CaO-Al2O3-SiO2"), QStringLiteral("00201"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Diagram(s) For Fig. No. 00201");
  const QImage asRead = canvas();
  auto dialog = whenShown<RotateTT_CD>([](RotateTT_CD& rotation) {
    EXPECT_FALSE(rotation.okBut->isEnabled()) << "no order chosen yet";
    testsupport::clickButton(rotation.ABOption);
    testsupport::clickButton(rotation.cancelBut);
  });
  press(Rotation);
  EXPECT_FALSE(pressed(Rotation)) << "cancelled";
  EXPECT_EQ(canvas(), asRead);
  dialog = whenShown<RotateTT_CD>([this](RotateTT_CD& rotation) {
    expectControlsAsTabled(rotation, "RotateTT_CD");
    testsupport::clickButton(rotation.ACOption);
    step(QStringLiteral("rotation-dialog"));
    testsupport::clickButton(rotation.okBut);
  });
  press(Rotation);
  EXPECT_TRUE(pressed(Rotation));
  EXPECT_NE(canvas(), asRead);
  // Lime's corner is now the top, silica's the left: the corner names say so.
  EXPECT_EQ(window->myPen->strMessTmp(1), "{rCaO");
  EXPECT_EQ(window->myPen->strMessTmp(2), "}}{cSiO{-2") << "written below its corner";
  EXPECT_EQ(window->myPen->strMessTmp(3), "}}Al{-2O{-3");
  step(QStringLiteral("rotated"));
  dialog = whenShown<RotateTT_CD>([](RotateTT_CD& rotation) {
    testsupport::clickButton(rotation.DefaultOption);
    testsupport::clickButton(rotation.okBut);
  });
  press(Rotation);
  EXPECT_FALSE(pressed(Rotation));
  step(QStringLiteral("default-order"));
  EXPECT_TRUE(messagesShown().isEmpty());
}

TEST_F(DiagramPath, ExportedPrintedAndCopied) {
  start();
  window = openFigure(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
  ASSERT_NE(window, nullptr);
  step(QStringLiteral("diagram-window"));

  const QString wmf = answerSaveAs(QStringLiteral("00302.wmf"));
  chooseMenuItem({"&File", "Save as &WMF "});
  QString warnings;
  const QString svg = QString::fromUtf8(wmftest::toSvg(wmf, &warnings));
  EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
  for (const char* label : {"Liquid", "Pb", "Sn"}) EXPECT_TRUE(svg.contains(QLatin1String(label))) << label;

  const QString bitmap = answerSaveAs(QStringLiteral("00302.bmp"));
  chooseMenuItem({"&File", "Save as &Bitmap"});
  EXPECT_EQ(QImage(bitmap, "BMP").convertToFormat(QImage::Format_RGB32), canvas()) << "what the canvas shows";

  answerPrinter();
  chooseMenuItem({"&File", "&Print Diagram"});
  const QString text = testsupport::pdfText(printed);
  for (const char* label : {"00302-A", "Liquid"}) EXPECT_TRUE(text.contains(QLatin1String(label))) << label;

  chooseMenuItem({"Edit", "Copy Screen to ClipBoard"});
  EXPECT_EQ(clipboard.picture.convertToFormat(QImage::Format_RGB32), canvas());
  step(QStringLiteral("exported"));
  EXPECT_TRUE(messagesShown().isEmpty());
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

} // namespace
} // namespace apptest
