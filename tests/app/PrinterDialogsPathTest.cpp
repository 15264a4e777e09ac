// The printer dialogs as a user meets them on a machine without a printer,
// where each offers a PDF file: the program's own Qt dialogs, answered
// with the mouse and the keyboard, after a Save As and after printouts of
// other windows in the same run.

#include "UserPath.h"

#include "platform/surface/PrinterChoice.h"
#include "shell/ChildWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>

namespace apptest {
namespace {

class PrinterDialogsPath : public UserPath {
protected:
  void SetUp() override {
    UserPath::SetUp();
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed: no PDF file is offered";
    ui::setCommonDialogService(&qtDialogs);
  }

  // The commentary of the iron-carbon diagram.
  frmCommentary_CD* openCommentary() {
    return qobject_cast<frmCommentary_CD*>(openFigure(QStringLiteral("C-Fe"), QStringLiteral("00304"), &frmSearch_CD::cmdView));
  }

  static QLineEdit* outputFile(QPrintDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("filename")); }
  static QPushButton* printButton(QPrintDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  }

  // Chooses the menu item that shows a printer dialog; the file the dialog
  // proposed. With `printTo` the printout goes there, else it is cancelled.
  QString printFrom(const QStringList& menuPath, const QString& printTo = QString()) {
    QString proposed;
    auto watch = whenShown<QPrintDialog>([&](QPrintDialog& dialog) {
      proposed = outputFile(dialog)->text();
      if (printTo.isEmpty()) return dialog.reject();
      testsupport::retype(outputFile(dialog), printTo);
      testsupport::clickButton(printButton(dialog));
    });
    chooseMenuItem(menuPath);
    return proposed;
  }

  surface::PrinterChoosingDialogService qtDialogs;
};

// A Save As, even a cancelled one, leaves the printer dialog its own title.
TEST_F(PrinterDialogsPath, APrinterDialogIsTitledAsOneAfterASaveAs) {
  start();
  ASSERT_TRUE(openCommentary());
  QString saveTitle, printTitle;
  auto save = whenShown<QFileDialog>([&](QFileDialog& dialog) {
    saveTitle = dialog.windowTitle();
    dialog.reject();
  });
  chooseMenuItem({"&File", "&Save As..."});
  auto print = whenShown<QPrintDialog>([&](QPrintDialog& dialog) {
    printTitle = dialog.windowTitle();
    step(QStringLiteral("printer-dialog"));
    dialog.reject();
  });
  chooseMenuItem({"&File", "&Print..."});
  EXPECT_EQ(saveTitle, "Save As");
  EXPECT_EQ(printTitle, QPrintDialog(static_cast<QPrinter*>(nullptr)).windowTitle()) << "Qt's own title of a printer dialog";
  EXPECT_TRUE(messagesShown().isEmpty());
}

// Each printout proposes a file named for what it prints, never the file
// of another window's printout; an existing file is replaced only when the
// user says so.
TEST_F(PrinterDialogsPath, EachPrintoutProposesAFileOfItsOwn) {
  start();
  ASSERT_TRUE(openCommentary());
  const QString commentaryPrint = file(QStringLiteral("commentary-print.pdf"));
  const QString commentaryProposed = printFrom({"&File", "&Print..."}, commentaryPrint);
  ASSERT_TRUE(QFileInfo::exists(commentaryPrint)) << "the commentary printed";
  const QByteArray commentaryPages = testsupport::readFile(commentaryPrint);

  auto* diagram =
      qobject_cast<MainQORGUIFrm_CD*>(openFigure(QStringLiteral("Pb-Sn"), QStringLiteral("00302"), &frmSearch_CD::cmdDiagram));
  ASSERT_TRUE(diagram);
  const QString diagramProposed = printFrom({"&File", "&Print Diagram"});
  const QString screenProposed = printFrom({"Edit", "Print Screen"});
  shell::activate(search());
  settle();
  const QString listProposed = printFrom({"Search List", "&Print Search List", "Print &Whole List"});

  struct Case {
    const char* printout;
    QString proposed;
    const char* names;
  };
  const Case cases[] = {{"the commentary", commentaryProposed, "00304"},
                        {"the diagram", diagramProposed, "00302"},
                        {"the screen of the diagram window", screenProposed, "00302"},
                        {"the search list", listProposed, "Search List"}};
  QStringList all;
  for (const Case& c : cases) {
    EXPECT_TRUE(QFileInfo(c.proposed).fileName().contains(QLatin1String(c.names)))
        << c.printout << " proposed " << c.proposed.toStdString();
    EXPECT_TRUE(c.proposed.endsWith(".pdf")) << c.printout;
    EXPECT_FALSE(all.contains(c.proposed)) << c.printout << " proposed another printout's " << c.proposed.toStdString();
    all << c.proposed;
  }

  // The commentary's printout chosen for the diagram: the dialog asks, and
  // No keeps the file.
  QString question;
  auto answerNo = whenShown<QMessageBox>([&](QMessageBox& box) {
    question = box.text();
    step(QStringLiteral("replace-question"));
    box.button(QMessageBox::No)->click();
  });
  bool stillOpen = false;
  auto print = whenShown<QPrintDialog>([&](QPrintDialog& dialog) {
    testsupport::retype(outputFile(dialog), commentaryPrint);
    testsupport::clickButton(printButton(dialog));
    stillOpen = dialog.isVisible();
    dialog.reject();
  });
  shell::activate(diagram);
  settle();
  chooseMenuItem({"&File", "&Print Diagram"});
  EXPECT_TRUE(question.contains(QFileInfo(commentaryPrint).fileName())) << question.toStdString();
  EXPECT_TRUE(stillOpen) << "No leaves the printer dialog open";
  EXPECT_EQ(testsupport::readFile(commentaryPrint), commentaryPages) << "the commentary's printout is kept";
  EXPECT_TRUE(messagesShown().isEmpty());
}

} // namespace
} // namespace apptest
