// The named events of the test hold on Windows, made alike by zorvane.exe and by the test's
// hold_gate: the program sets `<channel>.held` and waits for `<channel>.release`.
#pragma once

#include <windows.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/test_hold.h"

namespace zorvane {

inline constexpr std::string_view kHeldEventSuffix = ".held";
inline constexpr std::string_view kReleaseEventSuffix = ".release";

// How long the program stays held without a release before it goes on by itself: far beyond
// any end-to-end test's own limit, yet a program left held by a stray setting is not stuck.
inline constexpr std::chrono::milliseconds kHoldReleaseBound = std::chrono::minutes(5);

// A manual-reset event, made by whichever side comes first and opened by the other; a set event
// stays set while either keeps it open. nullptr on failure.
inline HANDLE MakeHoldEvent(std::string_view channel, std::string_view suffix) {
  const std::string name = std::string(channel) + std::string(suffix);
  // The channel is a test's ASCII name, hence the narrow call.
  return CreateEventA(nullptr, TRUE, FALSE, name.c_str());
}

// The hold on the events named after `channel`, waiting at most `releaseBound` to be let go;
// nullptr when the events cannot be made. OpenTestHold waits kHoldReleaseBound.
std::unique_ptr<Hold> OpenEventHold(const std::string& channel,
                                    std::chrono::milliseconds releaseBound);

}  // namespace zorvane
