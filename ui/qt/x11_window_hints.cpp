// The taskbar and switcher states and the frame extents, through xcb (EWMH).
#include "ui/qt/x11_window_hints.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace zorvane {

namespace {

// Taskbars and pagers read the first two; KWin's Alt+Tab reads only its own third one.
constexpr std::array<std::string_view, 3> kUnlistedStates = {
    "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_KDE_NET_WM_STATE_SKIP_SWITCHER"};

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

xcb_connection_t* X11Connection() {
  // The offscreen platform offers the X11 interface too, with a null connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->connection();
}

std::vector<xcb_atom_t> WindowStates(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (reply == nullptr) return {};
  const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
  std::vector<xcb_atom_t> states(first, first + xcb_get_property_value_length(reply) / 4);
  std::free(reply);
  return states;
}

// Before mapping, a client states its wishes in the property itself; Qt keeps the atoms it finds
// there when it maps the window.
void WriteStates(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                 const std::array<xcb_atom_t, 3>& unlisted, bool listed) {
  std::vector<xcb_atom_t> states = WindowStates(connection, window, property);
  std::erase_if(states, [&unlisted](xcb_atom_t state) {
    return std::find(unlisted.begin(), unlisted.end(), state) != unlisted.end();
  });
  if (!listed) states.insert(states.end(), unlisted.begin(), unlisted.end());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
}

// Once mapped, the state is the window manager's: a message to the root asks it for a change,
// two states at a time.
void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                      const std::array<xcb_atom_t, 3>& unlisted, bool listed) {
  constexpr std::uint32_t kRemove = 0;
  constexpr std::uint32_t kAdd = 1;
  constexpr std::uint32_t kFromApplication = 1;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  for (std::size_t first = 0; first < unlisted.size(); first += 2) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = property;
    message.data.data32[0] = listed ? kRemove : kAdd;
    message.data.data32[1] = unlisted.at(first);
    message.data.data32[2] =
        first + 1 < unlisted.size() ? unlisted.at(first + 1) : xcb_atom_t{XCB_ATOM_NONE};
    message.data.data32[3] = kFromApplication;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  }
}

}  // namespace

void SetListedInSwitchers(QWidget& window, bool listed) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t property = InternAtom(connection, "_NET_WM_STATE");
  std::array<xcb_atom_t, 3> unlisted{};
  std::transform(kUnlistedStates.begin(), kUnlistedStates.end(), unlisted.begin(),
                 [connection](std::string_view name) { return InternAtom(connection, name); });
  if (window.isVisible()) {
    AskWindowManager(connection, id, property, unlisted, listed);
  } else {
    WriteStates(connection, id, property, unlisted, listed);
  }
  xcb_flush(connection);
}

bool IsFrameExtentsChange(const QWidget& window, const QByteArray& eventType, void* message) {
  if (eventType != QByteArrayLiteral("xcb_generic_event_t")) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event another client sent.
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
  xcb_connection_t* connection = X11Connection();
  return connection != nullptr && change->window == static_cast<xcb_window_t>(window.winId()) &&
         change->atom == InternAtom(connection, "_NET_FRAME_EXTENTS");
}

}  // namespace zorvane
