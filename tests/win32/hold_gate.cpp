// The end-to-end test's side of zorvane.exe's hold, run under Wine in the program's prefix:
//   hold_gate wait NAME SECONDS   exits 0 once the program says it is held, 1 after SECONDS
//   hold_gate release NAME        lets the held program go on
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/hold_events_windows.h"

namespace {

int Usage() {
  std::fputs("usage: hold_gate wait NAME SECONDS | hold_gate release NAME\n", stderr);
  return 2;
}

int Failed(const char* what, std::string_view name) {
  std::fprintf(stderr, "hold_gate: %s %s\n", what, std::string(name).c_str());
  return 1;
}

int WaitUntilHeld(std::string_view name, DWORD seconds) {
  HANDLE held = zorvane::MakeHoldEvent(name, zorvane::kHeldEventSuffix);
  if (held == nullptr) return Failed("could not make the events of", name);
  const DWORD result = WaitForSingleObject(held, seconds * 1000);
  CloseHandle(held);
  return result == WAIT_OBJECT_0 ? 0 : Failed("timed out waiting for the hold of", name);
}

// The held program keeps the event open, so it stays set after this exits.
int Release(std::string_view name) {
  HANDLE release = zorvane::MakeHoldEvent(name, zorvane::kReleaseEventSuffix);
  if (release == nullptr) return Failed("could not make the events of", name);
  const bool set = SetEvent(release) != 0;
  CloseHandle(release);
  return set ? 0 : Failed("could not release", name);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "wait" && argc == 4) {
    return WaitUntilHeld(argv[2], static_cast<DWORD>(std::strtoul(argv[3], nullptr, 10)));
  }
  if (command == "release" && argc == 3) return Release(argv[2]);
  return Usage();
}
