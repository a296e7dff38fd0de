// What the windows tell assistive technology, free of any toolkit: each control's accessible
// name, description and keyboard shortcut, the progress window's name, and the sentences a
// screen reader hears when a run starts, stops or ends. The captions on screen stay as they are.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "search/search_state.h"
#include "ui/window_model.h"

namespace zorvane {

struct ControlAccess {
  ControlId id;
  std::string_view name;         // empty where the caption says what the control is
  std::string_view description;  // empty for none
  char shortcutKey;              // pressed with Alt; the captions carry no mnemonic
};

inline constexpr std::array<ControlAccess, 5> kForm1Access{{
    {ControlId::Label1, "Latest prime", "", '\0'},
    {ControlId::Check1, "",
     "Shrinks the window to the latest prime and keeps it above other windows", 'C'},
    {ControlId::Command1, "", "", 'S'},
    {ControlId::Command2, "", "", 'R'},
    {ControlId::Text1, "Batch size",
     "How many primes each timer tick finds: larger is faster, smaller keeps the window "
     "responsive",
     'B'},
}};

const ControlAccess& Form1Access(ControlId id);

// What Check1 says it does where the window system cannot keep a window above the others
// (native Wayland): there compact mode only shrinks the window.
inline constexpr std::string_view kCheck1DescriptionWithoutAbove =
    "Shrinks the window to the latest prime";

// "Alt+S", or empty for a control without a shortcut.
std::string ShortcutText(ControlId id);

// The control an Alt shortcut belongs to; upper or lower case alike.
std::optional<ControlId> ShortcutControl(char key);

// The progress window, exposed as a progress bar.
inline constexpr std::string_view kTemplateAccessibleName = "Writing report";

// How often, at most, the latest prime is passed on while the search runs: a screen reader
// that is told of every tick falls behind the user's keys.
inline constexpr Seconds kLatestPrimeInterval{0.25};

enum class RunEvent { Started, Stopped, Resumed, TableFull };

// What a screen reader hears when the run changes, with the latest prime's text (empty before
// the first prime is found).
std::string RunAnnouncement(RunEvent event, std::string_view latestPrime);

}  // namespace zorvane
