#include "platform/vb/KeptInput.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace vb {
namespace {

// A mouse event made again, with the mark of a press that the window
// system followed with a double click: the window delivers the double
// click in its place.
class RemadeMouseEvent : public QMouseEvent {
public:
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
                 .timestamp = event.timestamp()};
}

KeptInput::Kept KeptInput::keep(const QEvent& event) {
  switch (event.type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove: {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    Pointer kept = pointerOf(mouse);
    kept.madeDoubleClick = mouse.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
    kept.source = mouse.source();
    return kept;
  }
  case QEvent::Wheel: {
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    Pointer kept = pointerOf(wheel);
    kept.pixelDelta = wheel.pixelDelta();
    kept.angleDelta = wheel.angleDelta();
    kept.phase = wheel.phase();
    kept.inverted = wheel.inverted();
    kept.source = wheel.source();
    return kept;
  }
  default: return std::shared_ptr<const QEvent>(event.clone());
  }
}

std::unique_ptr<QEvent> KeptInput::make() const {
  if (const auto* other = std::get_if<std::shared_ptr<const QEvent>>(&kept_))
    return std::unique_ptr<QEvent>((*other)->clone());
  const Pointer& p = std::get<Pointer>(kept_);
  std::unique_ptr<QInputEvent> made;
  if (p.type == QEvent::Wheel)
    made = std::make_unique<QWheelEvent>(p.position, p.globalPosition, p.pixelDelta, p.angleDelta, p.buttons,
                                         p.modifiers, p.phase, p.inverted, p.source, p.device);
  else
    made = std::make_unique<RemadeMouseEvent>(p.type, p.position, p.scenePosition, p.globalPosition, p.button,
                                              p.buttons, p.modifiers, p.source, p.device, p.madeDoubleClick);
  made->setTimestamp(p.timestamp);
  return made;
}

} // namespace vb
