// What a screen reader says without the focus moving, on Qt: a hidden status bar whose
// notifications are shown to assistive technology one at a time.
#pragma once

#include <QString>
#include <array>
#include <cstddef>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace zorvane {

class AnnouncementSlot;

// From Qt 6.8 on, an announcement event carries the text itself, and Orca speaks it as it is.
// Qt 6.4 has no announcement event, and Orca 43 speaks no change of a name or description that
// Qt 6.4 sends (the event carries the object instead of the text). Orca 43 does speak an object
// of the notification role as it is shown, and inside a status bar without the word
// "notification"; Orca 48 says that word first, so this stays Qt 6.4's way only.
class Announcer {
 public:
  // Makes the hidden status bar inside `window`; the program's accessibility factory is installed
  // already, so that the notifications are made as such.
  explicit Announcer(QWidget& window);

  void Announce(const QString& text);

 private:
  QWidget& window_;
  // Orca reads a notification's text when it comes to the event, not when the event was sent:
  // each announcement takes the next slot, so that one made at once after another does not
  // overwrite it.
  static constexpr std::size_t kSlots = 4;
  std::array<AnnouncementSlot*, kSlots> slots_{};
  std::size_t next_ = 0;
};

// For the program's accessibility factory: a slot is a notification whose name is its text.
QAccessibleInterface* AnnouncementAccessible(QObject* object);

}  // namespace zorvane
