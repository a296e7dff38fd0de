// What a screen reader says without the focus moving, on Windows: a live region inside the main
// window whose name is the announcement.
#pragma once

#include <windows.h>

#include <string_view>

#include "ui/win32/accessible_annotations.h"

namespace zorvane {

// A static control of no size, out of the tab order and drawn nowhere, marked as a polite live
// region. Each announcement becomes its accessible name, and EVENT_OBJECT_LIVEREGIONCHANGED
// tells UI Automation clients (Narrator, NVDA) to speak it.
class Announcer {
 public:
  // `annotations` outlives the announcer.
  explicit Announcer(AccessibleAnnotations& annotations) : annotations_(annotations) {}

  // Makes the live region inside `parent`, before the first Announce.
  void Create(HWND parent, HINSTANCE instance);
  void Announce(std::string_view text);
  // Before the parent is destroyed: the system keeps annotations by handle.
  void ClearAnnotations();

 private:
  AccessibleAnnotations& annotations_;
  HWND region_ = nullptr;
};

}  // namespace zorvane
