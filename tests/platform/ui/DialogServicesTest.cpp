#include "platform/ui/CommonDialog.h"
#include "platform/ui/HelpLauncher.h"
#include "platform/ui/MousePointer.h"
#include "support/ModalWindows.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QCursor>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CommonDialogFilters, BecomeQtNameFilters) {
  EXPECT_EQ(ui::qtNameFilters(QStringLiteral("WMF Diagram(*.wmf)|*.wmf")), QStringList{"WMF Diagram(*.wmf)"});
  EXPECT_EQ(ui::qtNameFilters(QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt")),
            (QStringList{"All Files (*.*)", "Text Files(*.txt)"}));
  EXPECT_EQ(ui::qtNameFilters(QStringLiteral("Pictures|*.bmp;*.png")), QStringList{"Pictures (*.bmp *.png)"});
  EXPECT_TRUE(ui::qtNameFilters(QString()).isEmpty());
}

// The extension a name typed without one is given: the chosen type's, or
// the default where the type names none; none without a default.
TEST(CommonDialogSave, ANameWithoutAnExtensionGetsTheChosenTypesExtension) {
  const QString filter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Pictures|*.bmp;*.png|All Files (*.*)|*.*");
  struct Case {
    int filterIndex;
    const char* defaultExt;
    const char* given;
  };
  for (const Case c : {Case{1, "txt", "rtf"}, Case{2, "txt", "bmp"}, Case{3, "txt", "txt"}, Case{0, "txt", "rtf"},
                       Case{9, "txt", "rtf"}, Case{1, "", ""}})
    EXPECT_EQ(ui::extensionForType(filter, c.filterIndex, QString::fromLatin1(c.defaultExt)), QLatin1String(c.given))
        << "type " << c.filterIndex << ", default \"" << c.defaultExt << '"';
}

// The program's save dialog, answered with the keys inside its own loop: the
// type picked in its list, and a name typed with or without an extension.
// A name without one is saved in the type the list shows, a typed extension
// decides, a file of the chosen type that is there is asked about, and each
// showing starts at the type chosen the last time.
TEST(CommonDialogSave, TheTypeShownWhenTheUserSavesIsTheTypeSaved) {
  const QTemporaryDir folder;
  testsupport::writeFile(folder.filePath(QStringLiteral("there.txt")), "what was there");
  ui::CommonDialogProperties dialog;
  dialog.Filter = QStringLiteral("Microsoft Word (*.doc)|*.doc|Rich Text Format (*.rtf)|*.rtf|"
                                 "Hypertext Markup Language (*.htm)|*.htm|Text Documents (*.txt)|*.txt");
  dialog.DefaultExt = QStringLiteral("rtf");
  dialog.InitDir = folder.path();
  dialog.Flags = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNPathMustExist;
  const struct {
    int type; // from 1, in the list's order
    const char* typed;
    const char* saved;
  } cases[] = {
      {1, "word", "word.doc"},       {2, "rich", "rich.rtf"},         {3, "page", "page.htm"},
      {4, "notes", "notes.txt"},     {4, "typed.htm", "typed.htm"},   {1, "typed.RTF", "typed.RTF"},
      {4, "there", "there.txt"},
  };
  int lastChosen = 1; // the first type, before any choice
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + ", typed " + c.typed);
    int startedAt = 0;
    QString asked;
    const auto answerIn = [&](QFileDialog& box) {
      auto* types = box.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      startedAt = types->currentIndex() + 1;
      testsupport::pressKey(types, Qt::Key_Home);
      for (int i = 1; i < c.type; ++i) testsupport::pressKey(types, Qt::Key_Down);
      // Typed into the box with the focus, as a user types: the dialog
      // then leaves the name alone when it finds the file in its list.
      box.activateWindow();
      ASSERT_TRUE(testsupport::processEventsUntil([&] { return QApplication::activeWindow() == &box; }, 2000));
      auto* name = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      testsupport::click(name, name->rect().center());
      ASSERT_TRUE(name->hasFocus());
      testsupport::retype(name, QString::fromLatin1(c.typed));
      auto replace = testsupport::whenShown<QMessageBox>([&](QMessageBox& question) {
        asked = question.text();
        testsupport::clickButton(question.button(QMessageBox::Yes));
      });
      testsupport::pressKey(name, Qt::Key_Return);
      delete replace; // when it never showed
    };
    auto answer = testsupport::whenShown<QFileDialog>([&](QFileDialog& box) {
      answerIn(box);
      if (!box.isVisible()) return;
      ADD_FAILURE() << "the dialog still shows";
      box.reject();
    });
    ASSERT_TRUE(ui::QtCommonDialogService().show(ui::DialogKind::Save, dialog));
    delete answer;
    EXPECT_EQ(startedAt, lastChosen);
    EXPECT_EQ(dialog.FileName, folder.filePath(QString::fromLatin1(c.saved)));
    EXPECT_EQ(dialog.FilterIndex, c.type);
    const bool there = QFile::exists(folder.filePath(QString::fromLatin1(c.saved)));
    EXPECT_EQ(asked.contains(QString::fromLatin1(c.saved)), there) << asked.toStdString();
    lastChosen = c.type;
  }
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
