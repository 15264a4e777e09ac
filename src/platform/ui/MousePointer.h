#pragma once
// The screen's mouse pointer: one program-wide setting (not a stack), as the
// hourglass calls expect. The program installs the Qt service; tests read
// the setting back.

#include <QObject>
#include <vector>

class QWidget;

namespace ui {

enum MousePointerValue : int { vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbHourglass = 11, vbArrowHourglass = 13 };

class MousePointerService {
public:
  virtual ~MousePointerService() = default;
  virtual void apply(int pointer) = 0;
};

// Sets and reads the screen's pointer.
void setScreenMousePointer(int pointer);
int screenMousePointer();

// A control's own pointer (its MousePointer property): shown while the
// mouse is over the control; vbDefault shows the pointer of its parent.
void setControlMousePointer(QWidget& control, int pointer);
int controlMousePointer(const QWidget& control);

// The hourglass on the screen while the object lives, around work that may
// take longer than a moment; the pointer shown before comes back after it.
// Where the hourglass shows already (work inside other work) it changes
// nothing.
class BusyPointer {
public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

private:
  const int previous_;
};

// Installs a service; nullptr restores the default, which only keeps the
// value. Returns the previous service.
MousePointerService* setMousePointerService(MousePointerService* service);

// Shows the pointer as an application-wide override cursor (the hourglass is
// Qt's wait cursor); the default pointer removes the override. A window that
// waits for the user (a modal window: a message box, a common dialog, a
// dialog of the program) shows the normal pointer over a pointer set before
// it opened, as the work that set it waits for the user; once it has closed,
// that pointer shows again. A pointer set while it is open (work the window
// started) shows over it.
class QtMousePointerService : public QObject, public MousePointerService {
public:
  // Needs the QApplication, whose windows it watches open and close.
  QtMousePointerService();
  ~QtMousePointerService() override;
  void apply(int pointer) override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showPointer();
  int pointer_ = vbDefault;
  int modalWhenSet_ = 0; // how many modal windows were open when the pointer was set
  bool overriding_ = false;
};

class RecordingMousePointerService : public MousePointerService {
public:
  void apply(int pointer) override { history.push_back(pointer); }
  std::vector<int> history;
};

} // namespace ui
