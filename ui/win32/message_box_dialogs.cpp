// Modal message boxes: owned by the main window, which they disable while they are up.
#include "ui/win32/message_box_dialogs.h"

#include "ui/win32/win32_text.h"

namespace zorvane {

Answer MessageBoxDialogs::Ask(std::string_view prompt, std::string_view title) {
  const int answer = MessageBoxW(owner_, ToWide(prompt).c_str(), ToWide(title).c_str(),
                                 MB_YESNO | MB_DEFBUTTON1 | MB_APPLMODAL);
  return answer == IDYES ? Answer::Yes : Answer::No;
}

void MessageBoxDialogs::ShowError(std::string_view message, std::string_view title) {
  MessageBoxW(owner_, ToWide(message).c_str(), ToWide(title).c_str(),
              MB_OK | MB_ICONWARNING | MB_APPLMODAL);
}

}  // namespace zorvane
