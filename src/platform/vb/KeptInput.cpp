/*
 * Keeps an input event so that it can be delivered again later. Mouse, wheel, tablet, hover and
 * enter events are taken apart into the fields of a Pointer and built fresh by make. Any other
 * event is cloned as a Copy together with its device. make gives a new event on each call, or null
 * where the kept device reads null for an event that had one. moveTo turns a press into a move to
 * the same place.
 */
#include "platform/vb/KeptInput.h"

#include <QEnterEvent>
#include <QInputDevice>
#include <QPointingDevice>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWheelEvent>

namespace vb {
namespace {

// A mouse event made again, with the mark of a press that the window
// system followed with a double click: the window delivers the double
// click in its place.
class RemadeMouseEvent : public QMouseEvent {
public:
  // The double-click mark is set after the base is built, through the member that the base class
  // leaves to its derived classes.
  RemadeMouseEvent(QEvent::Type type, QPointF position, QPointF scenePosition, QPointF globalPosition,
                   Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                   Qt::MouseEventSource source, const QPointingDevice* device, bool madeDoubleClick)
      : QMouseEvent(type, position, scenePosition, globalPosition, button, buttons, modifiers, source, device) {
    m_doubleClick = madeDoubleClick;
  }
};

} // namespace

KeptInput::KeptInput(const QEvent& event) : kept_(keep(event)) {}

KeptInput KeptInput::moveTo(const QMouseEvent& press) {
  // A left press with the left button held becomes a move with no button and nothing held, at the
  // press's place, with its modifiers and time.
  Pointer move = std::get<Pointer>(keep(press));
  move.type = QEvent::MouseMove;
  move.button = Qt::NoButton;
  move.buttons &= ~press.button();
  move.madeDoubleClick = false;
  return KeptInput(std::move(move));
}

KeptInput::Pointer KeptInput::pointerOf(const QSinglePointEvent& event) {
  return Pointer{.type = event.type(),
                 .position = event.position(),
                 .scenePosition = event.scenePosition(),
                 .globalPosition = event.globalPosition(),
                 .button = event.button(),
                 .buttons = event.buttons(),
                 .modifiers = event.modifiers(),
                 .device = event.pointingDevice(),
                 .timestamp = event.timestamp(),
                 .oldPosition = {}};
}

KeptInput::Kept KeptInput::keep(const QEvent& event) {
  if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event)) {
    Pointer kept = pointerOf(*mouse);
    // Marks a press that the window system followed with a double click; RemadeMouseEvent puts the
    // mark back.
    kept.madeDoubleClick = mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick);
    kept.source = mouse->source();
    return kept;
  }
  if (const auto* wheel = dynamic_cast<const QWheelEvent*>(&event)) {
    Pointer kept = pointerOf(*wheel);
    kept.pixelDelta = wheel->pixelDelta();
    kept.angleDelta = wheel->angleDelta();
    kept.phase = wheel->phase();
    kept.inverted = wheel->inverted();
    kept.source = wheel->source();
    return kept;
  }
  if (const auto* pen = dynamic_cast<const QTabletEvent*>(&event)) {
    Pointer kept = pointerOf(*pen);
    kept.pressure = pen->pressure();
    kept.rotation = pen->rotation();
    kept.xTilt = float(pen->xTilt());
    kept.yTilt = float(pen->yTilt());
    kept.tangentialPressure = float(pen->tangentialPressure());
    kept.z = float(pen->z());
    return kept;
  }
  if (const auto* hover = dynamic_cast<const QHoverEvent*>(&event)) {
    Pointer kept = pointerOf(*hover);
    kept.oldPosition = hover->oldPosF();
    return kept;
  }
  if (const auto* enter = dynamic_cast<const QEnterEvent*>(&event)) return pointerOf(*enter);
  const auto* input = dynamic_cast<const QInputEvent*>(&event);
  const QInputDevice* device = input ? input->device() : nullptr;
  // The device is kept beside the clone, together with whether there was one, so that make can
  // tell a device that now reads null from an event that never had a device.
  return Copy{std::shared_ptr<const QEvent>(event.clone()), device, device != nullptr};
}

std::unique_ptr<QEvent> KeptInput::make() const {
  if (const auto* copy = std::get_if<Copy>(&kept_)) {
    if (copy->fromDevice && !copy->device) return nullptr;
    return std::unique_ptr<QEvent>(copy->event->clone());
  }
  const Pointer& p = std::get<Pointer>(kept_);
  if (!p.device) return nullptr;
  std::unique_ptr<QInputEvent> made;
  switch (p.type) {
  case QEvent::Wheel:
    made = std::make_unique<QWheelEvent>(p.position, p.globalPosition, p.pixelDelta, p.angleDelta, p.buttons,
                                         p.modifiers, p.phase, p.inverted, p.source, p.device);
    break;
  case QEvent::TabletPress:
  case QEvent::TabletMove:
  case QEvent::TabletRelease:
  case QEvent::TabletEnterProximity:
  case QEvent::TabletLeaveProximity:
    made = std::make_unique<QTabletEvent>(p.type, p.device, p.position, p.globalPosition, p.pressure, p.xTilt,
                                          p.yTilt, p.tangentialPressure, p.rotation, p.z, p.modifiers, p.button,
                                          p.buttons);
    break;
  case QEvent::HoverEnter:
  case QEvent::HoverMove:
  case QEvent::HoverLeave:
    // A hover event takes the scene position as its own position, with the old position taken at
    // keep time.
    made = std::make_unique<QHoverEvent>(p.type, p.scenePosition, p.globalPosition, p.oldPosition, p.modifiers,
                                         p.device);
    break;
  case QEvent::Enter:
    made = std::make_unique<QEnterEvent>(p.position, p.scenePosition, p.globalPosition, p.device);
    break;
  // Every other type, such as mouse press, move, release and double click, is remade as a mouse
  // event with its source and double-click mark.
  default:
    made = std::make_unique<RemadeMouseEvent>(p.type, p.position, p.scenePosition, p.globalPosition, p.button,
                                              p.buttons, p.modifiers, p.source, p.device, p.madeDoubleClick);
  }
  // The kept timestamp is put back, so a remade event carries the time of the input, not the time
  // of its delivery.
  made->setTimestamp(p.timestamp);
  return made;
}

} // namespace vb
