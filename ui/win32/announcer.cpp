// The live region and its announcements.
#include "ui/win32/announcer.h"

#include <oleacc.h>

#include "ui/win32/win32_text.h"

namespace zorvane {

void Announcer::Create(HWND parent, HINSTANCE instance) {
  // Shown, so that it counts as part of the window, but of no size: there is nothing to see.
  region_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                            instance, nullptr);
  annotations_.SetPoliteLiveRegion(region_);
}

void Announcer::Announce(std::string_view text) {
  // The name through the annotation: a new window text would also send a name change, which
  // some readers speak as well.
  annotations_.SetText(region_, AccessibleText::Name, ToWide(text));
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region_, OBJID_CLIENT, CHILDID_SELF);
}

void Announcer::ClearAnnotations() {
  if (region_ != nullptr) annotations_.Clear(region_);
}

}  // namespace zorvane
