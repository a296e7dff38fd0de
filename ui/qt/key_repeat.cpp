// The X key events read before Qt takes them: a press with the time of the release just before
// it is an auto-repeat.
#include "ui/qt/key_repeat.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QKeyEvent>

namespace zorvane {

KeyRepeatWatch::KeyRepeatWatch(QObject* owner) : QObject(owner) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

KeyRepeatWatch::~KeyRepeatWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

KeyPress KeyRepeatWatch::Take(const QKeyEvent& press) {
  if (press.isAutoRepeat()) return KeyPress::Repeat;
  const quint32 code = press.nativeScanCode();
  // Not from an X key: nothing here knows better than Qt.
  if (code == 0 || code >= keys_.size()) return KeyPress::Fresh;
  KeyState& key = keys_.at(code);
  const bool fresh = key.unused;
  key.unused = false;
  return fresh ? KeyPress::Fresh : KeyPress::Repeat;
}

bool KeyRepeatWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                       qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event another client sent.
  const std::uint8_t kind = event->response_type & 0x7F;
  if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
  // A release event has the same layout as a press.
  const auto* key = static_cast<const xcb_key_press_event_t*>(message);
  KeyState& state = keys_.at(key->detail);
  if (kind == XCB_KEY_RELEASE) {
    state.releasedAt = key->time;
  } else if (state.releasedAt != key->time) {
    state.unused = true;
  }
  return false;
}

KeyRepeatWatch* KeyRepeatWatchOf(const QObject* window) {
  return window != nullptr
             ? window->findChild<KeyRepeatWatch*>(QString(), Qt::FindDirectChildrenOnly)
             : nullptr;
}

KeyPress TakePress(KeyRepeatWatch* watch, const QKeyEvent& press) {
  if (watch != nullptr) return watch->Take(press);
  return press.isAutoRepeat() ? KeyPress::Repeat : KeyPress::Fresh;
}

}  // namespace zorvane
