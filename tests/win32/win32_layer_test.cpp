// The Win32 front end's own pieces that need no window: Notepad's command line, the system's
// reason texts, UTF-8 to UTF-16, Timer1's ticks around Stop, and the theme's colours.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "ui/win32/editor_launcher.h"
#include "ui/win32/theme_colours.h"
#include "ui/win32/tick_timer.h"
#include "ui/win32/win32_text.h"

namespace zorvane {
namespace {

// Each case gives a path and the exact command line expected for it; the name becomes the test's
// suffix through the instantiation's name generator.
struct CommandLineCase {
  const char* name;
  const wchar_t* file;
  const wchar_t* commandLine;
};

class NotepadCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// Blanks in a folder name must not split the path into several arguments.
TEST_P(NotepadCommandLineTest, PassesThePathAsOneQuotedArgument) {
  // The path is built from the wide string, so non-ASCII characters reach NotepadCommandLine
  // without any narrow conversion.
  EXPECT_EQ(NotepadCommandLine(std::filesystem::path(GetParam().file)),
            std::wstring(GetParam().commandLine));
}

// In every case the expected line is "notepad " followed by the unchanged path in double quotes,
// whether the path is plain, has a blank, has non-ASCII letters or is a UNC share.
INSTANTIATE_TEST_SUITE_P(
    Paths, NotepadCommandLineTest,
    testing::Values(CommandLineCase{"Plain", L"C:\\Reports\\Primes.txt",
                                    L"notepad \"C:\\Reports\\Primes.txt\""},
                    CommandLineCase{"Blank", L"C:\\My Reports\\Primes.txt",
                                    L"notepad \"C:\\My Reports\\Primes.txt\""},
                    CommandLineCase{"NonAscii", L"C:\\Rapports d\u2019\u00e9t\u00e9\\Primes.txt",
                                    L"notepad \"C:\\Rapports d\u2019\u00e9t\u00e9\\Primes.txt\""},
                    CommandLineCase{"Network", L"\\\\server\\share\\Primes.txt",
                                    L"notepad \"\\\\server\\share\\Primes.txt\""}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

// ERROR_FILE_NOT_FOUND has a system message, so the result must be that message with any trailing
// CR or LF removed, not the "error " fallback.
TEST(SystemReasonTextTest, GivesTheSystemSentenceWithoutItsLineBreak) {
  const std::string reason = SystemReasonText(ERROR_FILE_NOT_FOUND);
  ASSERT_FALSE(reason.empty());
  EXPECT_NE(reason.back(), '\n');
  EXPECT_NE(reason.back(), '\r');
  EXPECT_EQ(reason.find("error "), std::string::npos) << reason;
}

// 0x2000FFFF is 536936447 in decimal; without a system message the text is "error " followed by
// the code in decimal.
TEST(SystemReasonTextTest, NamesTheCodeTheSystemHasNoTextFor) {
  EXPECT_EQ(SystemReasonText(0x2000FFFF), "error 536936447");
}

TEST(ToWideTest, KeepsEveryCharacterOfUtf8) {
  EXPECT_EQ(ToWide("Could not write C:\\D\u00e9j\u00e0 vu\\Primes.txt"),
            L"Could not write C:\\D\u00e9j\u00e0 vu\\Primes.txt");
  // A character above U+FFFF takes four UTF-8 bytes and a surrogate pair of two UTF-16 units, so
  // this checks that pairs are produced.
  EXPECT_EQ(ToWide("\U0001F600"), L"\U0001F600");
  EXPECT_EQ(ToWide(""), L"");
}

// A tick that fell due just before Stop must not run a batch after it.
TEST(TickTimerTest, NoTickIsDueAfterStop) {
  // A 1 ms period and a 30 ms sleep make sure ticks have fallen due before the timer is disabled.
  TickTimer timer(std::chrono::milliseconds(1));
  timer.SetEnabled(true);
  Sleep(30);
  timer.SetEnabled(false);
  // Both argument values are checked, so neither path through TakeDueTick may report a tick after
  // disabling.
  EXPECT_FALSE(timer.TakeDueTick(false));
  EXPECT_FALSE(timer.TakeDueTick(true));
}

TEST(TickTimerTest, TicksOnceEnabled) {
  TickTimer timer(std::chrono::milliseconds(1));
  EXPECT_FALSE(timer.TakeDueTick(false));
  timer.SetEnabled(true);
  const DWORD start = GetTickCount();
  bool ticked = false;
  // The loop waits up to 5 s in 100 ms slices on the timer's handle; the unsigned subtraction
  // stays right across GetTickCount wrapping.
  while (!ticked && GetTickCount() - start < 5000) {
    ticked = WaitForSingleObject(timer.Handle(), 100) == WAIT_OBJECT_0;
  }
  EXPECT_TRUE(ticked);
}

struct ColourCase {
  const char* name;
  ThemeColour colour;
  COLORREF painted;
  friend void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }
};

class ThemeColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ThemeColourTest, PaintsTheModelsOwnOrTheSystemsColour) {
  EXPECT_EQ(ToColorRef(GetParam().colour), GetParam().painted);
}

// The system colours are read with GetSysColor when the cases are built, so the expectation
// follows the running system's settings.
INSTANTIATE_TEST_SUITE_P(
    Colours, ThemeColourTest,
    testing::Values(ColourCase{"Own", Rgb{255, 0, 0}, RGB(255, 0, 0)},
                    ColourCase{"Window", SystemColour::Window, GetSysColor(COLOR_WINDOW)},
                    ColourCase{"WindowText", SystemColour::WindowText,
                               GetSysColor(COLOR_WINDOWTEXT)},
                    ColourCase{"Highlight", SystemColour::Highlight, GetSysColor(COLOR_HIGHLIGHT)}),
    [](const testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zorvane
