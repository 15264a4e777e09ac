#pragma once
// The about window: title, version, database description, publishers and
// contacts, and a button that starts the system-information program. Shown
// modally, it runs the event loop until it closes, inside the command that
// shows it (platform/vb/Command.h).

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
namespace controls {
class Line;
}

class frmAbout_CD : public QDialog {
  Q_OBJECT
public:
  explicit frmAbout_CD(QWidget* parent = nullptr);

  // Loads the window and shows it modally.
  void ShowModal();

  // Starts the system-information program the registry names, or says that
  // it is not available (and logs it).
  void StartSysInfo();
  // Reads a string value of the registry (a number value as its decimal
  // text); false, with an empty value, when the key or value is missing.
  bool GetKeyValue(uint32_t root, const QString& keyName, const QString& valueName, QString& value);

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* lblPublisher1;
  QLabel* lblPublisher2;
  QLabel* lblDistribute;
  QLabel* lblSupport;
  controls::Line* Line1;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

private:
  void Form_Load();
  void cmdOK_Click();
  void cmdSysInfo_Click();
};
