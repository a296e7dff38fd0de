// What assistive technology is told: the shortcuts by key and by control, and the sentences a
// screen reader hears when the run changes.
#include "ui/accessibility_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace zorvane {
namespace {

// One key press: the control it should reach, or nullopt when it reaches none, and the shortcut
// text that control reports.
struct ShortcutKeyCase {
  char key;
  std::optional<ControlId> control;
  const char* text;  // of the control's shortcut
};

class ShortcutKeyTest : public ::testing::TestWithParam<ShortcutKeyCase> {};

// Checks the lookup both ways, key to control and control to text; a key that reaches no control
// only checks the lookup.
TEST_P(ShortcutKeyTest, KeyAndControlNameEachOther) {
  EXPECT_EQ(ShortcutControl(GetParam().key), GetParam().control);
  if (GetParam().control) {
    EXPECT_EQ(ShortcutText(*GetParam().control), GetParam().text);
  }
}

// 'r' and 'b' reach their controls as 'R' and 'B' would, so the lookup ignores case; 'P' and the
// NUL character reach nothing.
INSTANTIATE_TEST_SUITE_P(Keys, ShortcutKeyTest,
                         ::testing::Values(ShortcutKeyCase{'S', ControlId::Command1, "Alt+S"},
                                           ShortcutKeyCase{'r', ControlId::Command2, "Alt+R"},
                                           ShortcutKeyCase{'C', ControlId::Check1, "Alt+C"},
                                           ShortcutKeyCase{'b', ControlId::Text1, "Alt+B"},
                                           ShortcutKeyCase{'P', std::nullopt, ""},
                                           ShortcutKeyCase{'\0', std::nullopt, ""}));

// The label gets no shortcut, so its text is empty rather than a bare "Alt+".
TEST(ShortcutTextTest, LabelHasNone) { EXPECT_EQ(ShortcutText(ControlId::Label1), ""); }

// Two controls on one key: the second would never be reached.
TEST(ShortcutKeysTest, NoTwoControlsShareAKey) {
  // Controls without a shortcut carry '\0' and are skipped.
  for (const ControlAccess& access : kForm1Access) {
    if (access.shortcutKey == '\0') continue;
    // Each listed key must lead back to its own control.
    EXPECT_EQ(ShortcutControl(access.shortcutKey), access.id) << access.shortcutKey;
    const auto upper = [](char key) { return std::toupper(static_cast<unsigned char>(key)); };
    // Counts entries whose key matches regardless of case; the entry itself is one of them, so any
    // other match makes the count 2.
    const auto sharing =
        std::count_if(kForm1Access.begin(), kForm1Access.end(), [&](const ControlAccess& other) {
          return upper(other.shortcutKey) == upper(access.shortcutKey);
        });
    EXPECT_EQ(sharing, 1) << access.shortcutKey;
  }
}

// Push buttons and check boxes may rely on their caption alone; every other kind needs a non-empty
// accessible name.
TEST(AccessibleNamesTest, EveryControlHasANameOrASayingCaption) {
  for (const ControlSpec& spec : kForm1Controls) {
    const ControlAccess& access = Form1Access(spec.id);
    // The label's and the text box's captions change or say nothing of what they are.
    const bool captionNames =
        spec.kind == ControlKind::PushButton || spec.kind == ControlKind::CheckBox;
    EXPECT_TRUE(captionNames || !access.name.empty()) << spec.name;
  }
  EXPECT_EQ(Form1Access(ControlId::Text1).name, "Batch size");
  EXPECT_EQ(Form1Access(ControlId::Label1).name, "Latest prime");
}

// The run event, the latest prime as text, and the exact sentence the reader should hear.
struct AnnouncementCase {
  RunEvent event;
  const char* prime;
  const char* heard;
};

class RunAnnouncementTest : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(RunAnnouncementTest, SaysWhatHappenedAndTheLatestPrime) {
  EXPECT_EQ(RunAnnouncement(GetParam().event, GetParam().prime), GetParam().heard);
}

// Starting and resuming say only "Running", whatever the prime; stopping adds the latest prime
// only when its text is non-empty; a full table names that cause before the prime.
INSTANTIATE_TEST_SUITE_P(
    Events, RunAnnouncementTest,
    ::testing::Values(
        AnnouncementCase{RunEvent::Started, "", "Running"},
        AnnouncementCase{RunEvent::Resumed, "47217871", "Running"},
        AnnouncementCase{RunEvent::Stopped, "47217871", "Stopped. Latest prime: 47217871"},
        AnnouncementCase{RunEvent::Stopped, "", "Stopped"},
        AnnouncementCase{RunEvent::TableFull, "179424691",
                         "Search finished: the table is full. Latest prime: 179424691"}));

}  // namespace
}  // namespace zorvane
