// What the windows tell assistive technology beyond what the standard controls give by
// themselves: a name, description, keyboard shortcut, value, range, role or live region set on a
// window's object.
#pragma once

#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace zorvane {

enum class AccessibleText { Name, Description, KeyboardShortcut, Value };
// UI Automation's RangeValue: the least and greatest values and the value now, as numbers. MSAA
// has no range; its clients read AccessibleText::Value.
enum class AccessibleNumber { RangeMinimum, RangeMaximum, RangeValue };

class AccessibleAnnotations {
 public:
  virtual ~AccessibleAnnotations() = default;
  // One text of the window's own object (its client area). An empty text removes it, so that
  // what the control gives by itself shows again.
  virtual void SetText(HWND window, AccessibleText property, std::wstring_view text) = 0;
  virtual void SetNumber(HWND window, AccessibleNumber property, double number) = 0;
  // One of the ROLE_SYSTEM_ values.
  virtual void SetRole(HWND window, LONG role) = 0;
  // A polite live region: UI Automation clients speak its name when told it changed
  // (EVENT_OBJECT_LIVEREGIONCHANGED), once they have finished what they were saying.
  virtual void SetPoliteLiveRegion(HWND window) = 0;
  // Removes everything set on the window. Called before the window is destroyed: the system keeps
  // the annotations by handle, and a new window may get the same one.
  virtual void Clear(HWND window) = 0;
};

// Through the system's annotation service (IAccPropServices), which every client of MSAA and UI
// Automation consults. Without COM or the service the windows keep what the controls give.
class SystemAnnotations final : public AccessibleAnnotations {
 public:
  // Joins this thread to a single-threaded COM apartment for as long as it lives.
  SystemAnnotations();
  // Through `services` instead (a test's), holding a reference to it; null acts as a system
  // without the service.
  explicit SystemAnnotations(IAccPropServices* services);
  ~SystemAnnotations() override;
  SystemAnnotations(const SystemAnnotations&) = delete;
  SystemAnnotations& operator=(const SystemAnnotations&) = delete;

  void SetText(HWND window, AccessibleText property, std::wstring_view text) override;
  void SetNumber(HWND window, AccessibleNumber property, double number) override;
  void SetRole(HWND window, LONG role) override;
  void SetPoliteLiveRegion(HWND window) override;
  void Clear(HWND window) override;

 private:
  bool comJoined_ = false;
  IAccPropServices* services_ = nullptr;
};

}  // namespace zorvane
