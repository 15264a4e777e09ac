#pragma once
// An input event kept to be delivered later as it came.
//
// Qt makes a mouse or wheel event share its point with the pointing
// device, and each such event made after it writes the device's latest
// state into that point: the place in the window and on the screen, and
// whether a button is down. A copy kept as it came is rewritten so by
// whatever the user does meanwhile and comes back at the wrong place (a
// click kept past a message box was released beside the button it pressed,
// and did nothing). So a mouse or wheel event is kept as its values and
// made only as it is delivered, as the window system makes its events.

#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <memory>
#include <variant>

class QMouseEvent;
class QPointingDevice;
class QSinglePointEvent;

namespace vb {

class KeptInput {
public:
  explicit KeptInput(const QEvent& event);
  // The move of the pointer to where a press was made, with the buttons
  // held before it.
  static KeptInput moveTo(const QMouseEvent& press);

  // The event, made now.
  std::unique_ptr<QEvent> make() const;

private:
  struct Pointer {
    QEvent::Type type;
    QPointF position, scenePosition, globalPosition;
    QPoint pixelDelta{}, angleDelta{}; // of a wheel
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    Qt::ScrollPhase phase = Qt::NoScrollPhase; // of a wheel
    bool inverted = false;                     // of a wheel
    bool madeDoubleClick = false;              // a press that the window system followed with a double click
    Qt::MouseEventSource source = Qt::MouseEventNotSynthesized;
    const QPointingDevice* device;
    quint64 timestamp;
  };
  static Pointer pointerOf(const QSinglePointEvent& event);
  using Kept = std::variant<Pointer, std::shared_ptr<const QEvent>>;
  explicit KeptInput(Kept kept) : kept_(std::move(kept)) {}
  static Kept keep(const QEvent& event);
  Kept kept_;
};

} // namespace vb
