#pragma once
// The splash window: the product picture with Go and Exit. Its load opens the
// database connection; it stays until the user presses a button: Go lets the
// start-up continue, Exit ends the program at once. Shown modally, it runs
// the event loop until it closes.

#include <QDialog>

class QPushButton;

class frmSplashNew_CD : public QDialog {
  Q_OBJECT
public:
  explicit frmSplashNew_CD(QWidget* parent = nullptr);

  // Loads the window and shows it modally; returns when Go unloads it.
  void ShowModal();

  QPushButton* cmdGo;
  QPushButton* cmdExit;

  // The screen's twips per pixel, horizontally and vertically.
  double twipsPerPixelX() const;
  double twipsPerPixelY() const;

  // Escape does not close the splash window.
  void reject() override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void Form_Load();
  void cmdGo_Click();
  void cmdExit_Click();
};
