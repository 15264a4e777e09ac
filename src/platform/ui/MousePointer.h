#pragma once
// The screen's mouse pointer: one program-wide setting (not a stack), as the
// hourglass calls expect. The program installs the Qt service; tests read
// the setting back.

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
// Qt's wait cursor); the default pointer removes the override.
class QtMousePointerService : public MousePointerService {
public:
  ~QtMousePointerService() override;
  void apply(int pointer) override;

private:
  bool overriding_ = false;
};

class RecordingMousePointerService : public MousePointerService {
public:
  void apply(int pointer) override { history.push_back(pointer); }
  std::vector<int> history;
};

} // namespace ui
