// The announcements: a pool of hidden notifications in a hidden status bar, each shown to
// assistive technology with its text as its name.
#include "ui/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStatusBar>
#include <QWidget>

namespace zorvane {

// Hidden for good: only assistive technology is told that it shows.
class AnnouncementSlot final : public QWidget {
 public:
  explicit AnnouncementSlot(QWidget* parent) : QWidget(parent) { hide(); }

  // Kept apart from the accessible name, whose every change Qt would send as an event of its own.
  QString text;
};

namespace {

class NotificationAccessible final : public QAccessibleWidget {
 public:
  explicit NotificationAccessible(AnnouncementSlot* slot)
      : QAccessibleWidget(slot, QAccessible::Notification) {}

  // Name only: Orca would read a description after the text.
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const AnnouncementSlot*>(widget())->text;
    return {};
  }
};

}  // namespace

Announcer::Announcer(QWidget& window) : window_(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  auto* bar = new QStatusBar(&window);
  bar->setSizeGripEnabled(false);
  bar->hide();
  for (AnnouncementSlot*& slot : slots_) slot = new AnnouncementSlot(bar);
#endif
}

void Announcer::Announce(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(&window_, text);
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#else
  AnnouncementSlot& slot = *slots_.at(next_);
  next_ = (next_ + 1) % slots_.size();
  slot.text = text;
  QAccessibleEvent shown(&slot, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

QAccessibleInterface* AnnouncementAccessible(QObject* object) {
  // The slot declares no meta-object of its own, so it is recognised by its type.
  if (auto* slot = dynamic_cast<AnnouncementSlot*>(object)) return new NotificationAccessible(slot);
  return nullptr;
}

}  // namespace zorvane
