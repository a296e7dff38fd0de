// The named events of the test hold on Windows, made alike by zorvane.exe and by the test's
// hold_gate: the program sets `<channel>.held` and waits for `<channel>.release`.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zorvane {

inline constexpr std::string_view kHeldEventSuffix = ".held";
inline constexpr std::string_view kReleaseEventSuffix = ".release";

// A manual-reset event, made by whichever side comes first and opened by the other; a set event
// stays set while either keeps it open. nullptr on failure.
inline HANDLE MakeHoldEvent(std::string_view channel, std::string_view suffix) {
  const std::string name = std::string(channel) + std::string(suffix);
  // The channel is a test's ASCII name, hence the narrow call.
  return CreateEventA(nullptr, TRUE, FALSE, name.c_str());
}

}  // namespace zorvane
