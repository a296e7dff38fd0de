// The colours of Label1 and the progress window in the program's own look and under a
// high-contrast theme, and when a window reads whether that theme is on.
#include "ui/contrast_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace zorvane {

// For ThemeColour's comparison and gtest's messages.
bool operator==(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
// gtest calls this to print a ThemeColour in a failure message: a colour holding Rgb prints its
// three channels as numbers, and any other holds a SystemColour and prints that enumerator's
// number.
void PrintTo(const ThemeColour& colour, std::ostream* out) {
  if (const Rgb* own = std::get_if<Rgb>(&colour)) {
    *out << "RGB(" << int{own->red} << ", " << int{own->green} << ", " << int{own->blue} << ")";
  } else {
    *out << "system colour " << static_cast<int>(std::get<SystemColour>(colour));
  }
}

namespace {

// The program's own look: Label1 is black text on red, and the progress window's fill is red with
// a black outline.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

// One row of the Label1 table: whether high contrast is on, and the background and text colours
// expected then.
struct LabelCase {
  const char* name;
  bool highContrast;
  ThemeColour background;
  ThemeColour text;
  // gtest prints the row by its name instead of dumping its bytes.
  friend void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }
};

class Label1ColoursTest : public testing::TestWithParam<LabelCase> {};

TEST_P(Label1ColoursTest, PaintsTheLookOrTheTheme) {
  const LabelColours colours = Label1Colours(GetParam().highContrast);
  EXPECT_EQ(colours.background, GetParam().background);
  EXPECT_EQ(colours.text, GetParam().text);
}

// The lambda turns each row's name into the test's name, so each name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Themes, Label1ColoursTest,
                         testing::Values(LabelCase{"BlackOnRed", false, kRed, kBlack},
                                         LabelCase{"HighContrast", true, SystemColour::Window,
                                                   SystemColour::WindowText}),
                         [](const testing::TestParamInfo<LabelCase>& info) {
                           return info.param.name;
                         });

// One row of the progress window's table: a colour its template paints with, and what is painted
// for it with or without high contrast.
struct TemplateCase {
  const char* name;
  PaintColour colour;
  bool highContrast;
  ThemeColour painted;
  friend void PrintTo(const TemplateCase& c, std::ostream* out) { *out << c.name; }
};

class TemplateColourTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateColourTest, PaintsTheLookOrTheTheme) {
  EXPECT_EQ(TemplateColour(GetParam().colour, GetParam().highContrast), GetParam().painted);
}

// WindowText always maps to the system's window text colour; the red fill becomes Highlight and
// the black outline becomes WindowText only under high contrast.
INSTANTIATE_TEST_SUITE_P(
    Themes, TemplateColourTest,
    testing::Values(TemplateCase{"FrameFollowsTheTheme", PaintColour::WindowText, false,
                                 SystemColour::WindowText},
                    TemplateCase{"FillIsRed", PaintColour::FrontFill, false, kRed},
                    TemplateCase{"FillOutlineIsBlack", PaintColour::Black, false, kBlack},
                    TemplateCase{"HighContrastFrame", PaintColour::WindowText, true,
                                 SystemColour::WindowText},
                    TemplateCase{"HighContrastFillIsHighlight", PaintColour::FrontFill, true,
                                 SystemColour::Highlight},
                    TemplateCase{"HighContrastFillOutlineIsText", PaintColour::Black, true,
                                 SystemColour::WindowText}),
    [](const testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });

// No colour at all, not a colour matching the look, is what the program's own look expects behind
// the percentage.
TEST(CaptionBackdropTest, OnlyHighContrastPutsTheWindowColourBehindThePercentage) {
  EXPECT_EQ(CaptionBackdrop(false), std::nullopt);
  EXPECT_EQ(CaptionBackdrop(true), ThemeColour{SystemColour::Window});
}

// What befalls a window and the system, in order: the user switches high contrast on or off (the
// window is not told), the window is made, the system says its theme or settings changed, the
// window paints.
enum class Step { SystemOn, SystemOff, WindowMade, SettingsChanged, Paint };

// The steps are played in order; `paintsHighContrast` is what On() must report after the last one.
struct ReadingCase {
  const char* name;
  std::vector<Step> steps;
  bool paintsHighContrast;
  friend void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }
};

class HighContrastSettingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(HighContrastSettingTest, ReadWhenTheWindowIsMadeAndWhenTheSystemSaysItChanged) {
  // `system` stands for the system's current setting. The reader handed to HighContrastSetting
  // returns it and counts every read in `asked`.
  bool system = false;
  int asked = 0;
  HighContrastSetting setting([&] {
    ++asked;
    return system;
  });
  for (const Step step : GetParam().steps) {
    switch (step) {
      case Step::SystemOn:
      case Step::SystemOff:
        // Only the variable changes. The setting is not told, so its stored reading stays as it
        // was until the next WindowMade or SettingsChanged.
        system = step == Step::SystemOn;
        break;
      case Step::WindowMade:
        setting.WindowMade();
        break;
      case Step::SettingsChanged:
        setting.SettingsChanged();
        break;
      case Step::Paint:
        // The result is thrown away: a Paint step only proves that painting does not read the
        // system, which the count below would catch.
        static_cast<void>(setting.On());
        break;
    }
  }
  EXPECT_EQ(setting.On(), GetParam().paintsHighContrast);
  // Painting never asks the system.
  const auto notices = std::count_if(
      GetParam().steps.begin(), GetParam().steps.end(),
      [](Step step) { return step == Step::WindowMade || step == Step::SettingsChanged; });
  // One read per notice. For example, SwitchOffHeardWithTheNotice has one WindowMade and one
  // SettingsChanged, so `asked` must be 2, however many Paint steps and On() calls came between.
  EXPECT_EQ(asked, notices);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, HighContrastSettingTest,
    testing::Values(
        ReadingCase{"OwnColoursBeforeTheWindowIsMade", {Step::SystemOn, Step::Paint}, false},
        ReadingCase{"ReadWhenMade", {Step::SystemOn, Step::WindowMade, Step::Paint}, true},
        ReadingCase{"SwitchUnheardKeepsTheReading",
                    {Step::WindowMade, Step::SystemOn, Step::Paint, Step::Paint},
                    false},
        ReadingCase{"SwitchOnHeardWithTheNotice",
                    {Step::WindowMade, Step::SystemOn, Step::SettingsChanged, Step::Paint},
                    true},
        ReadingCase{"SwitchOffHeardWithTheNotice",
                    {Step::SystemOn, Step::WindowMade, Step::Paint, Step::SystemOff,
                     Step::SettingsChanged, Step::Paint},
                    false},
        ReadingCase{"SwitchedBackBeforeTheNotice",
                    {Step::WindowMade, Step::SystemOn, Step::SystemOff, Step::SettingsChanged},
                    false}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zorvane
