/*
 * Tests Rotator_CD, which prints text at the device's current position using a font whose
 * escapement is the rotation angle. It is tested on a screen canvas and on a PDF printer.
 * setDevice comes first: it puts the device in user scale and provides XtoP and YtoP. Each
 * PrintText selects a new font, puts back the old one and deletes the new one.
 */
#include "DrawingFixture.h"
#include "diagram/draw/Rotator_CD.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using diagram::Rotator_CD;
using drawtest::argsOf;
using drawtest::detailsOf;

TEST(RotatedText, WritesAtTheCurrentPositionWithTheAngleAsEscapement) {
  auto box = drawtest::screenCanvas();
  box->setScaleLeft(1000); // a panned view
  gdi::CallLog log;
  box->setCallLog(&log);
  box->Font().setName(QStringLiteral("Arial Narrow"));
  box->Font().setItalic(true);
  Rotator_CD rotator;
  rotator.setDevice(box.get());
  EXPECT_EQ(box->ScaleMode(), surface::vbUser);
  EXPECT_DOUBLE_EQ(box->ScaleLeft(), 1000);
  EXPECT_DOUBLE_EQ(box->ScaleWidth(), 8000) << "the user scale is put back";
  // XtoP subtracts the panned ScaleLeft: (1800 − 1000) × 600 / 8000 = 60. YtoP gives 800 × 400 /
  // 8000 = 40.
  EXPECT_EQ(rotator.XtoP(1800), 60);
  EXPECT_EQ(rotator.YtoP(800), 40);

  for (int16_t angle : {90, 0}) {
    log.clear();
    rotator.setAngle(angle);
    EXPECT_EQ(rotator.Angle(), angle);
    box->setCurrentX(1800);
    box->setCurrentY(800);
    rotator.PrintText(QStringLiteral("Temperature"));
    const QStringList selected = detailsOf(log, QStringLiteral("SelectObject"));
    ASSERT_EQ(selected.size(), 2);
    // Escapement is in tenths of a degree, so 90 becomes 900. The height is 8.25 × 96 / 72 = 11
    // pixels.
    EXPECT_EQ(selected[0], QStringLiteral("font \"Arial Narrow\" height=11 escapement=%1 weight=400 italic=1 "
                                          "underline=0 charset=0")
                               .arg(angle * 10))
        << "8.25 points at 96 dpi: 792 \\ 72";
    EXPECT_EQ(argsOf(log, QStringLiteral("TextOut")), (QList<QList<double>>{{60, 40}}));
    EXPECT_EQ(log.calls().last().name, "DeleteObject");
    EXPECT_DOUBLE_EQ(box->CurrentX(), 1800) << "the position does not move";
  }
}

TEST(RotatedText, HeightFromThePrintersResolutionAndTheFaceNameLimit) {
  auto printer = testsupport::pdfPrinter(testsupport::appFolder() + QStringLiteral("/rotated.pdf"));
  printer->Scale(0, 0, 10000, 13000);
  gdi::CallLog log;
  printer->setCallLog(&log);
  printer->Font().setSize(10);
  Rotator_CD rotator;
  rotator.setDevice(printer.get());
  rotator.PrintText(QStringLiteral("x"));
  // The trailing space stops a larger height such as 830 from matching.
  EXPECT_TRUE(detailsOf(log, QStringLiteral("SelectObject")).first().contains(QStringLiteral("height=83 ")));

  // A face name of 31 characters prints without error, while 32 characters make PrintText fail
  // with error 9.
  printer->Font().setName(QString(31, QLatin1Char('F')));
  EXPECT_EQ(testsupport::errorOf([&] { rotator.PrintText(QStringLiteral("x")); }), 0);
  printer->Font().setName(QString(32, QLatin1Char('F')));
  EXPECT_EQ(testsupport::errorOf([&] { rotator.PrintText(QStringLiteral("x")); }), 9);
  printer->EndDoc();
}
