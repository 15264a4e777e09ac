/*
 * Gives the tests the X server's own view of the window manager's frames. Each question goes
 * straight to the server over Qt's xcb connection, and each reply is freed on leaving scope. The
 * tree of windows, the manager's _NET_FRAME_EXTENTS property and the translation of coordinates
 * give a window's frame, its place on the screen and the innermost window at a point.
 * framedTitleBar and inPlace build on these. The two waiting functions poll them while the program
 * takes its events, and record a failure if the wait ends first.
 */
#include "WindowManagerFrames.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QMargins>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace apptest {
namespace {

// An xcb reply, freed as xcb asks.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> reply(T* r) {
  // xcb allocates each reply with malloc, so std::free is the deleter; a null reply, as on an
  // error, gives an empty pointer.
  return Reply<T>(r, &std::free);
}

xcb_connection_t* connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // No X11 native interface, as on the offscreen platform, gives nullptr, and the callers then do
  // nothing.
  return x11 ? x11->connection() : nullptr;
}

// The root of the connection's first screen.
xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_window_t parentOf(xcb_connection_t* c, xcb_window_t window) {
  const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
  return tree ? tree->parent : XCB_NONE;
}

// The window among the screen's top-level ones that holds `window`: the
// manager's frame, once it has framed it.
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t window) {
  const xcb_window_t root = rootOf(c);
  // Walks up the parents until the next one is the root. A failed query gives XCB_NONE and ends
  // the walk, as does starting at the root itself, which has no parent.
  for (xcb_window_t w = window; w != XCB_NONE;) {
    const xcb_window_t parent = parentOf(c, w);
    if (parent == root) return w;
    w = parent;
  }
  return XCB_NONE;
}

// The manager's frame around the window: left, right, top and bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t window) {
  static const char name[] = "_NET_FRAME_EXTENTS";
  // With only_if_exists set, the server answers XCB_NONE when no client has ever interned the
  // name, so there is no frame to read.
  const auto atom = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr));
  if (!atom || atom->atom == XCB_NONE) return std::nullopt;
  const auto property =
      reply(xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  // The length is in bytes: four 32-bit values make 16.
  if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16) return std::nullopt;
  const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
  // The property lists left, right, top, bottom, and QMargins takes left, top, right, bottom,
  // hence the reordering.
  return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

std::optional<QPoint> placeOnScreen(xcb_connection_t* c, xcb_window_t window) {
  const auto place =
      reply(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootOf(c), 0, 0), nullptr));
  if (!place) return std::nullopt;
  return QPoint(place->dst_x, place->dst_y);
}

// The innermost window that the pointer would meet at a point of the screen.
xcb_window_t windowAt(xcb_connection_t* c, QPoint at) {
  // Starts at the root and descends through the child under the point until no child remains. That
  // child is the innermost window.
  const xcb_window_t root = rootOf(c);
  xcb_window_t window = root;
  for (;;) {
    const auto hit = reply(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, root, window, int16_t(at.x()), int16_t(at.y())), nullptr));
    if (!hit || hit->child == XCB_NONE) return window;
    window = hit->child;
  }
}

// Whether `inner` is `outer` or lies inside it.
bool within(xcb_connection_t* c, xcb_window_t inner, xcb_window_t outer) {
  for (xcb_window_t w = inner; w != XCB_NONE; w = parentOf(c, w))
    if (w == outer) return true;
  return false;
}

// The title bar, once the frame around `window` is what lies at its close box.
std::optional<QRect> framedTitleBar(xcb_connection_t* c, xcb_window_t window) {
  const xcb_window_t frame = topLevelOf(c, window);
  const std::optional<QMargins> extents = frameExtents(c, window);
  const std::optional<QPoint> place = placeOnScreen(c, window);
  // A frame equal to the window means no manager has reparented it. A top extent of zero means the
  // frame has no title bar to click.
  if (frame == XCB_NONE || frame == window || !extents || extents->top() <= 0 || !place) return std::nullopt;
  const auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (!geometry) return std::nullopt;
  // The window at (100, 80), 640 wide, with extents left 4, right 4, top 24, gives a bar at (96,
  // 56), 648 wide and 24 high.
  const QRect bar(place->x() - extents->left(), place->y() - extents->top(),
                  extents->left() + geometry->width + extents->right(), extents->top());
  const xcb_window_t hit = windowAt(c, closeBoxOn(bar));
  // The client window itself under the close box means the frame is not yet there. A hit outside
  // the frame means another window covers it.
  if (within(c, hit, window) || !within(c, hit, frame)) return std::nullopt;
  return bar;
}

// Whether the server has the window framed, when a manager frames it, and
// at the place that Qt maps the window's corner to.
bool inPlace(xcb_connection_t* c, const QWidget& window) {
  const xcb_window_t id = xcb_window_t(window.winId());
  const auto attributes = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
  // A window that is not viewable is not yet, or no longer, on the screen.
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return false;
  // Override-redirect windows, such as pop-ups, are never framed, so only their place is checked.
  if (!attributes->override_redirect && (topLevelOf(c, id) == id || !frameExtents(c, id))) return false;
  return placeOnScreen(c, id) == window.mapToGlobal(QPoint(0, 0));
}

} // namespace

void waitForTheWindowsInPlace() {
  xcb_connection_t* c = connection();
  if (!c) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !window->windowHandle()) continue;
    // The QPointer sees the widget deleted while events run, and the check then counts it as done.
    const QPointer<QWidget> shown = window;
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return !shown || !shown->isVisible() || inPlace(c, *shown); }, 10000))
        << "the window " << window->objectName().toStdString() << " came to rest where the program has it";
  }
}

QRect titleBarOf(const QWidget& window) {
  xcb_connection_t* c = connection();
  EXPECT_TRUE(c) << "needs an X display";
  if (!c) return {};
  std::optional<QRect> bar;
  const xcb_window_t id = xcb_window_t(window.winId());
  // The lambda keeps its last answer in `bar`, so the result after the wait is the last one
  // computed.
  testsupport::processEventsUntil([&] { return (bar = framedTitleBar(c, id)).has_value(); }, 10000);
  EXPECT_TRUE(bar) << "the window manager framed the window " << window.windowTitle().toStdString();
  return bar.value_or(QRect());
}

QPoint closeBoxOn(QRect titleBar) {
  // For the bar above, right() is 743, so x is 743 − 12 = 731, and y is (56 + 79) / 2 = 67.
  return QPoint(titleBar.right() - titleBar.height() / 2, titleBar.center().y());
}

} // namespace apptest
