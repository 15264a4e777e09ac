#include "platform/ui/CommonDialog.h"
#include "platform/ui/HelpLauncher.h"
#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QDir>
#include <QCursor>
#include <gtest/gtest.h>

TEST(CommonDialogFilters, BecomeQtNameFilters) {
  EXPECT_EQ(ui::qtNameFilters(QStringLiteral("WMF Diagram(*.wmf)|*.wmf")), QStringList{"WMF Diagram(*.wmf)"});
  EXPECT_EQ(ui::qtNameFilters(QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt")),
            (QStringList{"All Files (*.*)", "Text Files(*.txt)"}));
  EXPECT_EQ(ui::qtNameFilters(QStringLiteral("Pictures|*.bmp;*.png")), QStringList{"Pictures (*.bmp *.png)"});
  EXPECT_TRUE(ui::qtNameFilters(QString()).isEmpty());
}

TEST(CommonDialogPrinter, HidesPrintToFileOnlyWhereAPrinterIsInstalled) {
  struct Case {
    int flags;
    bool printersInstalled;
    bool offered;
  };
  for (const Case c : {Case{0, true, true}, Case{0, false, true},
                       Case{ui::cdlPDHidePrintToFile | ui::cdlPDNoSelection, true, false},
                       // Without a printer queue a PDF file is the only output there is.
                       Case{ui::cdlPDHidePrintToFile | ui::cdlPDNoSelection, false, true}}) {
    EXPECT_EQ(ui::offersPrintToFile(c.flags, c.printersInstalled), c.offered)
        << "flags " << c.flags << ", printers " << c.printersInstalled;
  }
}

TEST(CommonDialogPrinter, AProposedPrintoutFileIsNamedForItsPrintout) {
  struct Case {
    const char* name;
    QString lastPrintout;
    QString proposed;
  };
  const Case cases[] = {
      {"Diagram 00302-A", QString(), QDir::home().filePath("Diagram 00302-A.pdf")},
      {"Search List", "/tmp/prints/commentary-print.pdf", "/tmp/prints/Search List.pdf"},
      {"Commentary 00304", "/tmp/prints/Commentary 00304.pdf", "/tmp/prints/Commentary 00304.pdf"},
      {"Information Reference A/B", "/tmp/x.pdf", "/tmp/Information Reference A-B.pdf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::printoutFile(QString::fromLatin1(c.name), c.lastPrintout), c.proposed) << c.name;
}

TEST(CommonDialogService, WithoutAServiceEveryDialogIsCancelled) {
  ui::CommonDialogProperties dialog;
  dialog.FileName = QStringLiteral("kept");
  EXPECT_FALSE(ui::showCommonDialog(ui::DialogKind::Save, dialog));
  EXPECT_EQ(dialog.FileName, "kept");
}

TEST(HelpLauncher, WithoutAServiceNoWindowShows) {
  EXPECT_FALSE(ui::HtmlHelp(QStringLiteral("/x/QOR_Help.chm"), ui::HH_DISPLAY_TOC));
  ui::RecordingHelpService recorder;
  ui::HelpService* previous = ui::setHelpService(&recorder);
  EXPECT_TRUE(ui::HtmlHelp(QStringLiteral("/x/QOR_Help.chm"), ui::HH_DISPLAY_INDEX));
  ui::setHelpService(previous);
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0].command, ui::HH_DISPLAY_INDEX);
}

// The pointer is one setting: the hourglass twice needs the default once.
TEST(MousePointer, HourglassIsOneOverrideCursor) {
  ui::QtMousePointerService service;
  ui::MousePointerService* previous = ui::setMousePointerService(&service);
  ui::setScreenMousePointer(ui::vbHourglass);
  ui::setScreenMousePointer(ui::vbHourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(ui::screenMousePointer(), ui::vbHourglass);
  ui::setScreenMousePointer(ui::vbDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
  ui::setScreenMousePointer(ui::vbDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ui::setMousePointerService(previous);
}

// Work inside other work leaves the hourglass on; the outer work gives back
// the pointer shown before it.
TEST(MousePointer, BusyPointerGivesBackThePointerShownBefore) {
  ui::RecordingMousePointerService recorder;
  ui::MousePointerService* previous = ui::setMousePointerService(&recorder);
  ui::setScreenMousePointer(ui::vbArrow);
  {
    const ui::BusyPointer outer;
    { const ui::BusyPointer inner; }
    EXPECT_EQ(ui::screenMousePointer(), ui::vbHourglass);
  }
  EXPECT_EQ(ui::screenMousePointer(), ui::vbArrow);
  EXPECT_EQ(recorder.history, (std::vector<int>{ui::vbArrow, ui::vbHourglass, ui::vbArrow}));
  ui::setScreenMousePointer(ui::vbDefault);
  ui::setMousePointerService(previous);
}
