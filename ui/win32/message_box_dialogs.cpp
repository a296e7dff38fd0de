// Modal message boxes: owned by the main window, which they disable while they are up, and
// answered by fresh key presses only.
#include "ui/win32/message_box_dialogs.h"

#include "ui/win32/key_repeat.h"
#include "ui/win32/win32_text.h"

namespace zorvane {

namespace {

// A key that opened the box (Enter on Report) may still be held down when the box comes, and the
// box's dialog manager would press its default button on the first repeat. For as long as the
// box is up, a message filter on this thread drops the repeats before the dialog manager sees
// them.
class FreshKeysOnly {
 public:
  FreshKeysOnly() : hook_(SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId())) {}
  ~FreshKeysOnly() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
  }
  FreshKeysOnly(const FreshKeysOnly&) = delete;
  FreshKeysOnly& operator=(const FreshKeysOnly&) = delete;

 private:
  static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && IsKeyDown(message->message) && !Acts(PressOf(message->lParam))) {
      return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  HHOOK hook_;
};

int Show(HWND owner, std::string_view text, std::string_view title, UINT style) {
  const FreshKeysOnly filter;
  return MessageBoxW(owner, ToWide(text).c_str(), ToWide(title).c_str(), style | MB_APPLMODAL);
}

}  // namespace

Answer MessageBoxDialogs::Ask(std::string_view prompt, std::string_view title) {
  return Show(owner_, prompt, title, MB_YESNO | MB_DEFBUTTON1) == IDYES ? Answer::Yes : Answer::No;
}

void MessageBoxDialogs::ShowError(std::string_view message, std::string_view title) {
  Show(owner_, message, title, MB_OK | MB_ICONWARNING);
}

}  // namespace zorvane
