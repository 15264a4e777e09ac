#pragma once
// An input event kept to be delivered later as it came.
//
// Qt makes an event of a pointing device share its points with the device,
// and each such event made after it writes the device's latest state into
// them: the place in the window and on the screen, and whether a button is
// down. A copy kept as it came is rewritten so by whatever the user does
// meanwhile and comes back at the wrong place (a click kept past a message
// box was released beside the button it pressed, and did nothing). So an
// event of a pointing device (the mouse, the wheel, a tablet's pen, the
// pointer coming and hovering) is kept as its values and made only as it
// is delivered, as the window system makes its events; any other event is
// kept as a copy. Input from a device that has gone by the time it is
// delivered (a mouse or a keyboard unplugged meanwhile) is dropped, as the
// window system sends nothing more of a device it has let go.

#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <memory>
#include <variant>

class QInputDevice;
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

  // The event, made now; nullptr where the device it came from has gone.
  std::unique_ptr<QEvent> make() const;

private:
  // An event of one point: the mouse, the wheel, a pen, the pointer's
  // coming and hovering.
  struct Pointer {
    QEvent::Type type;
    QPointF position, scenePosition, globalPosition;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseEventSource source = Qt::MouseEventNotSynthesized;
    QPointer<const QPointingDevice> device;
    quint64 timestamp;
    bool madeDoubleClick = false; // of a press that the window system followed with a double click
    // Of a wheel.
    QPoint pixelDelta{}, angleDelta{};
    Qt::ScrollPhase phase = Qt::NoScrollPhase;
    bool inverted = false;
    // Of a pen.
    qreal pressure = 0, rotation = 0;
    float xTilt = 0, yTilt = 0, tangentialPressure = 0, z = 0;
    // Of hovering: where the pointer was before.
    QPointF oldPosition;
  };
  // Any other event, and the device it came from, if any.
  struct Copy {
    std::shared_ptr<const QEvent> event;
    QPointer<const QInputDevice> device;
    bool fromDevice = false;
  };
  static Pointer pointerOf(const QSinglePointEvent& event);
  using Kept = std::variant<Pointer, Copy>;
  explicit KeptInput(Kept kept) : kept_(std::move(kept)) {}
  static Kept keep(const QEvent& event);
  Kept kept_;
};

} // namespace vb
