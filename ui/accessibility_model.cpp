// Lookups in the accessible names and shortcuts, and the run's announcements.
#include "ui/accessibility_model.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zorvane {

// A linear search over the five entries of kForm1Access; an id without an entry throws
// out_of_range instead of returning a default.
const ControlAccess& Form1Access(ControlId id) {
  const auto found = std::find_if(kForm1Access.begin(), kForm1Access.end(),
                                  [id](const ControlAccess& access) { return access.id == id; });
  if (found == kForm1Access.end()) throw std::out_of_range("no such control on Form1");
  return *found;
}

std::string ShortcutText(ControlId id) {
  const char key = Form1Access(id).shortcutKey;
  // '\0' marks a control without a shortcut, so Label1 gives an empty string.
  if (key == '\0') return {};
  return std::string("Alt+") + key;
}

std::optional<ControlId> ShortcutControl(char key) {
  // The cast through unsigned char keeps toupper defined for negative chars; the stored keys are
  // upper case, so 'b' and 'B' both find Text1.
  const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (const ControlAccess& access : kForm1Access) {
    if (access.shortcutKey != '\0' && access.shortcutKey == upper) return access.id;
  }
  return std::nullopt;
}

std::string RunAnnouncement(RunEvent event, std::string_view latestPrime) {
  // The prime is appended only to the stopping sentences: Stopped with "97" gives "Stopped. Latest
  // prime: 97", while an empty prime leaves plain "Stopped".
  const std::string prime =
      latestPrime.empty() ? std::string() : std::string(". Latest prime: ").append(latestPrime);
  switch (event) {
    case RunEvent::Started:
    case RunEvent::Resumed:
      return "Running";
    case RunEvent::Stopped:
      return "Stopped" + prime;
    case RunEvent::TableFull:
      return "Search finished: the table is full" + prime;
  }
  return {};
}

}  // namespace zorvane
