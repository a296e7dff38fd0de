// Which key presses are a held key's auto-repeats, for the rule in ui/key_press.h. Qt's own flag
// is not enough on X11 once a screen reader listens to the keys.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <array>
#include <cstdint>
#include <optional>

#include "ui/key_press.h"

class QKeyEvent;

namespace zorvane {

// X sends each auto-repeat as a release and a press with one time stamp, and Qt marks the pair
// as a repeat only when the press is already read by the time it takes the release. With Orca
// running, the two arrive apart (tried with Orca 43: one hold in three read as two presses), and
// the press reads as a fresh one. The watch reads the X events themselves, in order, before Qt
// takes them, and grants each fresh press of a key one action, wherever the key goes: the main
// window or a question it opened. Made by the main window, which it belongs to.
class KeyRepeatWatch final : public QObject, public QAbstractNativeEventFilter {
  // Found among the main window's children by its type.
  Q_OBJECT

 public:
  // Watches the application's X events from now until it is destroyed.
  explicit KeyRepeatWatch(QObject* owner);
  ~KeyRepeatWatch() override;
  KeyRepeatWatch(const KeyRepeatWatch&) = delete;
  KeyRepeatWatch& operator=(const KeyRepeatWatch&) = delete;

  // A key press about to act: Fresh once per press of the key, then Repeat until it is pressed
  // again. A press Qt marks as a repeat, and one that came from no X event (a test's), are
  // taken as Qt marks them.
  KeyPress Take(const QKeyEvent& press);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  struct KeyState {
    std::optional<std::uint32_t> releasedAt;  // the X server's time of its last release
    bool unused = false;                      // pressed afresh, and not acted on yet
  };
  // By X key code.
  std::array<KeyState, 256> keys_{};
};

// The watch the window `window` made, if any.
KeyRepeatWatch* KeyRepeatWatchOf(const QObject* window);

// A key press as `watch` takes it, or as Qt marks it where there is no watch.
KeyPress TakePress(KeyRepeatWatch* watch, const QKeyEvent& press);

}  // namespace zorvane
