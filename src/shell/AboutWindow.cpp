/*
 * Builds the about window at fixed positions and runs it. ShowModal fills the distribution,
 * support and publisher labels in Form_Load just before exec, so those labels stay empty until the
 * window is shown. The System Info button goes through StartSysInfo, which looks for the
 * system-information program first in the PATH value of one registry key and then in a folder
 * named under another key. When neither leads to a started program, it shows a message and writes
 * an entry to the error file.
 */
#include "shell/AboutWindow.h"

#include "data/ErrorLog.h"
#include "data/TextHelpers.h"
#include "platform/controls/Line.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/ShellLauncher.h"
#include "platform/vb/Command.h"
#include "platform/vb/Trap.h"
#include "shell/ProductArt.h"

#include <QLabel>
#include <QPushButton>
#include <optional>

namespace {

// Each label sits in a fixed rectangle, aligned to its top left and word-wrapped, so a long line
// of text wraps inside that rectangle.
QLabel* label(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setWordWrap(true);
  return l;
}

const QString kSysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSysInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

} // namespace

frmAbout_CD::frmAbout_CD(QWidget* parent) : QDialog(parent, ui::kDialogWindowFlags) {
  setObjectName(QStringLiteral("frmAbout_CD"));
  setWindowTitle(QStringLiteral("About Veduz Diagrams CD-ROM"));
  setWindowIcon(shell::productIcon());
  setFixedSize(520, 400);

  picIcon = label(this, QStringLiteral("picIcon"), QRect(18, 18, 48, 48));
  picIcon->setPixmap(shell::productIconPixmap(48));
  lblTitle = label(this, QStringLiteral("lblTitle"), QRect(88, 16, 410, 28));
  QFont titleFont = lblTitle->font();
  // The title is five points larger than the label's default font, and bold.
  titleFont.setPointSize(titleFont.pointSize() + 5);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  lblTitle->setText(QStringLiteral("Veduz Diagrams CD-ROM"));
  lblVersion = label(this, QStringLiteral("lblVersion"), QRect(88, 46, 410, 20));
  lblVersion->setText(QStringLiteral("Version 3.3.0"));
  lblDescription = label(this, QStringLiteral("lblDescription"), QRect(88, 70, 410, 40));
  lblDescription->setText(QStringLiteral("Phase diagrams of ceramic and metallic systems with their published "
                                         "commentary. Demonstration database."));
  lblPublisher1 = label(this, QStringLiteral("lblPublisher1"), QRect(88, 118, 200, 40));
  lblPublisher2 = label(this, QStringLiteral("lblPublisher2"), QRect(292, 118, 220, 40));
  Line1 = new controls::Line(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->SetPoints(18, 170, 502, 170);
  lblDistribute = label(this, QStringLiteral("lblDistribute"), QRect(18, 182, 300, 100));
  lblSupport = label(this, QStringLiteral("lblSupport"), QRect(18, 288, 300, 90));
  // The distribution and support text can be selected with the mouse so that the user can copy the
  // contacts.
  lblDistribute->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblSupport->setTextInteractionFlags(Qt::TextSelectableByMouse);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(382, 300, 120, 30);
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  cmdSysInfo->setGeometry(382, 344, 120, 30);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  vb::connectCommand(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

// Form_Load must come first: exec returns only once the window has closed.
void frmAbout_CD::ShowModal() {
  Form_Load();
  exec();
}

void frmAbout_CD::Form_Load() {
  // A failure while filling the labels is only logged, so the window still opens with those labels
  // empty.
  vb::trap(vb::TrapSite::member(QStringLiteral("frmAbout_CD"), QStringLiteral("Form_load")).logOnly(), [&] {
    const QString crlf = QStringLiteral("\r\n");
    lblDistribute->setText(QStringLiteral("Distributed by:") + crlf + QStringLiteral("Zentrik Scientific Data Services") +
                           crlf + QStringLiteral("12 Example Road, Example City") + crlf +
                           QStringLiteral("https://example.org/veduz"));
    lblSupport->setText(QStringLiteral("Technical support:") + crlf + QStringLiteral("support@example.org") + crlf +
                        QStringLiteral("Please state the version number and the error log entry."));
    lblPublisher1->setText(QStringLiteral("Zentrik Scientific Data Services") + crlf + QStringLiteral("(ZSDS)"));
    lblPublisher2->setText(QStringLiteral("Veduz Society for Phase Equilibria") + crlf + QStringLiteral("(VSPE)"));
  });
}

void frmAbout_CD::cmdOK_Click() { done(QDialog::Accepted); }

void frmAbout_CD::cmdSysInfo_Click() { StartSysInfo(); }

// The value is cleared first, so every false return leaves it empty.
bool frmAbout_CD::GetKeyValue(uint32_t root, const QString& keyName, const QString& valueName, QString& value) {
  value.clear();
  if (!reg::keyExists(root, keyName)) return false;
  reg::RegistryValue stored;
  if (reg::queryValue(root, keyName, valueName, stored) != reg::ERROR_SUCCESS) return false;
  // The value is read into a buffer of 1024 characters.
  QString text = stored.type == reg::REG_DWORD ? QString::number(stored.number) : stored.text;
  // Text of 1024 characters or more counts as not found: 1023 is accepted, 1024 is refused.
  if (text.size() >= 1024) return false;
  // Only one trailing NUL is dropped.
  if (text.endsWith(QChar(0))) text.chop(1);
  value = text;
  return true;
}

void frmAbout_CD::StartSysInfo() {
  std::optional<vb::VbError> failure;
  try {
    QString path;
    // The first key that holds a value decides the outcome. A program that then fails to start
    // raises an error, and the catch below turns it into the message.
    if (GetKeyValue(reg::HKEY_LOCAL_MACHINE, kSysInfoKey, QStringLiteral("PATH"), path)) {
      if (!ui::StartProgram(path)) vb::Raise(vb::err::FileNotFound);
      return;
    }
    // This key names a folder, and the program's file name is appended to it.
    if (GetKeyValue(reg::HKEY_LOCAL_MACHINE, kSysInfoLocationKey, QStringLiteral("MSINFO"), path)) {
      path += QStringLiteral("/MSINFO32.EXE");
      // A folder without the program falls through to the message, logged with error number 0.
      if (Module_Main_CD::FileExists(path)) {
        if (!ui::StartProgram(path)) vb::Raise(vb::err::FileNotFound);
        return;
      }
    }
  } catch (...) {
    // Any exception is caught here, and the current run-time error is kept for the log entry.
    failure = vb::currentError();
  }
  // This is reached only when no program was started, whether nothing was found or starting
  // failed.
  ui::MsgBox(QStringLiteral("System Information Is not available!"), ui::vbInformation, QStringLiteral("Veduz CD-Rom"));
  const vb::TrapSite site = vb::TrapSite::member(QStringLiteral("frmAbout_CD"), QStringLiteral("StartSysInfo"));
  // Without a run-time error the entry carries number 0 and nothing else.
  Module_Main_CD::DumptoErrorFile(
      failure ? vb::trapLogText(site, *failure)
              : QStringLiteral("error in frmAbout_CD.StartSysInfo() \r\nerr No.: 0\r\nerr Source: \r\nerr Description: "));
}
