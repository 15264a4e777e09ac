/*
 * Tests the disclaimer window frmTip_CD. Its load reads Disclaimer.rtf from the application folder
 * into a text control, marks the links blue and underlined, and sets the "do not show again" box
 * from a registry value that every close writes back. A failed load is reported in a message box
 * and in the error log. Link clicks go out through the test shell, which records what was opened
 * or started. Each test installs the document before and removes it after, and resets the screen's
 * mouse pointer both times because a failed load leaves the hourglass up.
 */
#include "ShellTestSupport.h"
#include "data/ProgramKey.h"
#include "data/RegistrySettings.h"
#include "platform/registry/Registry.h"
#include "platform/richtext/TXTextControl.h"
#include "platform/ui/MousePointer.h"
#include "platform/vb/App.h"
#include "shell/DisclaimerWindow.h"
#include "support/TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using shelltest::whenShown;

namespace {

const QString kDisclaimer = QStringLiteral("Disclaimer.rtf");

// Takes a QVariant so a test can store a value that is not text, such as the number 7.
void setShowDisclaimer(const QVariant& value) {
  Reg_CD::WriteRegistryValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer, value);
}
// Reads back, as text, whatever the window saved last.
QString showDisclaimer() {
  return Reg_CD::ReadRegistryValue(reg::HKEY_LOCAL_MACHINE, Module_Main_CD::ProgramKey(), Module_Main_CD::kShowDisclaimer)
      .toString();
}

// One link field as the control reports it for a selection that covers the field.
struct LinkLook {
  QString text;
  QColor color;
  int underline;
};
// Walks the link fields from FieldNext(0) until it returns 0. Each field is selected from the
// character before FieldStart through FieldEnd, so a field from 11 to 20 gives selection start 10
// and length 10. The final setSelLength(0) leaves no selection behind.
std::vector<LinkLook> links(richtext::TXTextControl& control) {
  std::vector<LinkLook> found;
  for (int field = control.FieldNext(0, richtext::txLinkFields); field != 0;
       field = control.FieldNext(field, richtext::txLinkFields)) {
    control.setFieldCurrent(field);
    control.setSelStart(control.FieldStart() - 1);
    control.setSelLength(control.FieldEnd() - control.FieldStart() + 1);
    found.push_back({control.SelText(), control.ForeColor(), control.FontUnderline()});
  }
  control.setSelLength(0);
  return found;
}

struct DisclaimerTest : testing::Test {
  void SetUp() override {
    shelltest::installAppFile(kDisclaimer);
    shelltest::shell().clear();
    ui::setScreenMousePointer(ui::vbDefault);
  }
  void TearDown() override {
    shelltest::removeAppFile(kDisclaimer);
    ui::setScreenMousePointer(ui::vbDefault);
  }
};

} // namespace

TEST_F(DisclaimerTest, ShowsTheDocumentWithItsLinksMarked) {
  setShowDisclaimer(QStringLiteral("Yes"));
  frmTip_CD tip;
  whenShown<frmTip_CD>([](frmTip_CD& shown) {
    richtext::TXTextControl& text = *shown.TXTextControl1;
    EXPECT_TRUE(text.Text().contains("Demonstration Database"));
    EXPECT_EQ(text.EditMode(), 1); // read and copied, never edited
    // The lines break at the pane's width: nothing to scroll sideways.
    EXPECT_EQ(text.ScrollBars(), richtext::txVertical);
    EXPECT_FALSE(text.horizontalScrollBar()->isVisible());
    EXPECT_LE(text.document()->documentLayout()->documentSize().width(), text.viewport()->width());
    EXPECT_TRUE(shelltest::saveScreenshot(shown, QStringLiteral("disclaimer")));
    // Checked before links() is called, since links() moves the selection.
    EXPECT_EQ(text.SelStart(), 0); // the caret stays where the load put it
    EXPECT_EQ(text.SelLength(), 0);
    const std::vector<LinkLook> marked = links(text);
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0].text, "https://example.org/veduz");
    EXPECT_EQ(marked[1].text, "support@example.org");
    for (const LinkLook& link : marked) {
      EXPECT_EQ(link.color, QColor(0, 0, 255));
      EXPECT_EQ(link.underline, 1);
    }
    // The first five characters keep their own colour: only the links were marked.
    text.setSelStart(0);
    text.setSelLength(5);
    EXPECT_NE(text.ForeColor(), QColor(0, 0, 255));

    text.setSelStart(7);
    // Unmarking turns every link black and not underlined, and leaves the caret where it was.
    shown.HighlightHyperlinks(text, false);
    EXPECT_EQ(text.SelStart(), 7);
    for (const LinkLook& link : links(text)) {
      EXPECT_EQ(link.color, QColor(0, 0, 0));
      EXPECT_EQ(link.underline, 0);
    }
    EXPECT_FALSE(shown.chkNotShowAgain->isChecked());
    EXPECT_EQ(ui::screenMousePointer(), ui::vbDefault);
    shown.cmdOK->click();
  });
  tip.ShowModal();
  // Closing with the box unticked saves Yes again.
  EXPECT_EQ(showDisclaimer(), "Yes");
  EXPECT_TRUE(testsupport::messages().calls.empty());
}

TEST_F(DisclaimerTest, TheCheckBoxFollowsTheValueAndEveryCloseSavesIt) {
  struct Case {
    QVariant stored;
    bool checkedAtLoad;
    bool tick;
    bool pressClose; // else the window's close box
    QString saved;
  };
  // In these rows only Yes loads the box unticked, while No and the number 7 load it ticked. What
  // is saved follows the tick alone, No when ticked and Yes when not, whether OK or the close box
  // ended the window.
  const Case cases[] = {
      {QStringLiteral("No"), true, true, false, QStringLiteral("No")},
      {QStringLiteral("No"), true, false, true, QStringLiteral("Yes")},
      {QStringLiteral("Yes"), false, true, true, QStringLiteral("No")},
      {QStringLiteral("Yes"), false, false, false, QStringLiteral("Yes")},
      {7, true, true, true, QStringLiteral("No")},
  };
  for (const Case& c : cases) {
    setShowDisclaimer(c.stored);
    frmTip_CD tip;
    whenShown<frmTip_CD>([&c](frmTip_CD& shown) {
      EXPECT_EQ(shown.chkNotShowAgain->isChecked(), c.checkedAtLoad) << qPrintable(c.stored.toString());
      shown.chkNotShowAgain->setChecked(c.tick);
      if (c.pressClose) shown.cmdOK->click();
      else shown.close();
    });
    tip.ShowModal();
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(showDisclaimer(), c.saved) << qPrintable(c.stored.toString());
  }
}

TEST_F(DisclaimerTest, MissingDocumentIsReportedAndTheWindowStillOpens) {
  // Removed before the window is made, so its load fails with error 53.
  shelltest::removeAppFile(kDisclaimer);
  setShowDisclaimer(QStringLiteral("No"));
  bool shown = false;
  frmTip_CD tip;
  whenShown<frmTip_CD>([&](frmTip_CD& window) {
    shown = true;
    EXPECT_TRUE(window.TXTextControl1->Text().isEmpty());
    EXPECT_FALSE(window.chkNotShowAgain->isChecked()); // as designed, not as stored
    // The failed load leaves the hourglass up; TearDown resets it.
    EXPECT_EQ(ui::screenMousePointer(), ui::vbHourglass);
    window.chkNotShowAgain->setChecked(true);
    window.cmdOK->click();
  });
  tip.ShowModal();
  EXPECT_TRUE(shown);
  ASSERT_EQ(testsupport::messages().calls.size(), 1u);
  const auto& box = testsupport::messages().calls[0];
  // The message names the procedure alone, while the log entry names it with its form. Style 48 is
  // the exclamation style.
  EXPECT_TRUE(box.prompt.startsWith("error in Form_Load() \r\nerr No.: 53\r\n")) << qPrintable(box.prompt);
  EXPECT_EQ(box.style, 48);
  EXPECT_EQ(box.caption, "Veduz CD-Rom");
  const QString log = QString::fromLatin1(testsupport::readFile(vb::App::Path() + QStringLiteral("/Log/ErrorLog.txt")));
  EXPECT_TRUE(log.contains("--\r\nerror in frmTip_CD.Form_Load() \r\nerr No.: 53\r\n"));
}

TEST_F(DisclaimerTest, LinksOpenAsDocumentsOrWebLinksNeverAsProgramsAndFailuresAreTold) {
  const QString folder = testsupport::appFolder();
  const QString program = folder + QStringLiteral("/setup.sh");
  testsupport::writeFile(program, "#!/bin/sh\n");
  const QString document = folder + QStringLiteral("/terms.pdf");
  testsupport::writeFile(document, "%PDF-");
  const QString missing = folder + QStringLiteral("/missing.exe");
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.path() + QStringLiteral("/terms.pdf");
  testsupport::writeFile(outside, "%PDF-");
  struct Case {
    QString target;
    bool desktopOpens; // the desktop has a program for it
    QUrl opened;       // what went to the desktop, if anything
    QString told;      // the message's first line, if any
  };
  // The first row pads a web link with spaces and a NUL, and only the trimmed link is opened. A
  // blank target opens nothing and shows no message. The script and the missing file in the
  // application folder are never opened or started, even with the desktop answering that it could,
  // and neither are targets that lead out of the folder.
  const Case cases[] = {
      {QStringLiteral("  https://example.org/veduz") + QChar(0) + QStringLiteral(" "), true,
       QUrl(QStringLiteral("https://example.org/veduz")), {}},
      {QStringLiteral("mailto:support@example.org"), true, QUrl(QStringLiteral("mailto:support@example.org")), {}},
      {document, true, QUrl::fromLocalFile(document), {}},
      {QStringLiteral("   "), true, {}, {}},
      // No browser, no mail program, no viewer: the user hears of it.
      {QStringLiteral("https://example.org/veduz"), false, QUrl(QStringLiteral("https://example.org/veduz")),
       QStringLiteral("Could not open https://example.org/veduz")},
      {QStringLiteral("mailto:support@example.org"), false, QUrl(QStringLiteral("mailto:support@example.org")),
       QStringLiteral("Could not open mailto:support@example.org")},
      {program, true, {}, QStringLiteral("Could not open ") + program},
      {missing, true, {}, QStringLiteral("Could not open ") + missing},
      // Paths out of the application folder stay closed.
      {outside, true, {}, QStringLiteral("Could not open ") + outside},
      {QStringLiteral("../../etc/passwd"), true, {}, QStringLiteral("Could not open ../../etc/passwd")},
      {QStringLiteral("file:///etc/shadow"), true, {}, QStringLiteral("Could not open file:///etc/shadow")},
  };
  frmTip_CD tip;
  richtext::TXTextControl& text = *tip.TXTextControl1;
  for (const Case& c : cases) {
    shelltest::shell().clear();
    // answer is what the test shell reports for an open request, so false stands for a desktop
    // with no program for the link.
    shelltest::shell().answer = c.desktopOpens;
    testsupport::messages().clear();
    // Emitted directly, as the control would emit it on a click on field 1.
    emit text.FieldLinkClicked(1, c.target);
    const std::vector<QUrl> opened = c.opened.isEmpty() ? std::vector<QUrl>{} : std::vector<QUrl>{c.opened};
    EXPECT_EQ(shelltest::shell().opened, opened) << qPrintable(c.target);
    EXPECT_TRUE(shelltest::shell().started.empty()) << qPrintable(c.target);
    if (c.told.isEmpty()) {
      EXPECT_TRUE(testsupport::messages().calls.empty()) << qPrintable(c.target);
      continue;
    }
    ASSERT_EQ(testsupport::messages().calls.size(), 1u) << qPrintable(c.target);
    const auto& box = testsupport::messages().calls[0];
    // Only the message's first line is compared.
    EXPECT_EQ(box.prompt.section(QStringLiteral("\r\n"), 0, 0), c.told);
    EXPECT_EQ(box.style, ui::vbExclamation);
    EXPECT_EQ(box.caption, "Veduz CD-Rom");
  }
  shelltest::shell().clear();

  int pointer = richtext::txDefaultPointer;
  // The pointer goes by reference, and over a link the window's handler changes it to the link
  // pointer.
  emit text.FieldSetCursor(1, pointer);
  EXPECT_EQ(pointer, richtext::txLinkPointer);
}
