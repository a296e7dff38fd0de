// The main window's rules through a fake view: start-up and closing, Enter and the Alt shortcuts
// (held keys included), compact mode, the tick after a stop, the frame the window system reports,
// where the focus goes when controls are hidden, disabled or the window reactivated, and what
// assistive technology is told. What a test checks, it reads from what the view was told to show.
#include "ui/form1_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/fake_clock.h"
#include "tests/fake_dialogs.h"
#include "tests/fake_editor.h"
#include "tests/small_table.h"

namespace zorvane {
namespace {

using testing::DecliningDialogs;

// Keeps what a window would show and records the calls that matter to the rules.
class FakeView final : public Form1View {
 public:
  std::array<std::string, kForm1Controls.size()> captions{};
  std::array<bool, kForm1Controls.size()> visible{};
  std::array<bool, kForm1Controls.size()> enabled{};
  std::optional<ControlId> focus;
  std::string text1 = "1000   (Speed/Lag)";
  bool text1Selected = false;
  std::array<std::string, kForm1Controls.size()> descriptions{};
  // Every description change, as "<control>: <text>".
  std::vector<std::string> told;
  std::vector<std::string> announced;
  std::optional<CheckValue> check1;
  // What the window system reports, and every client size the rule asked for.
  std::optional<PixelSize> frame;
  Dpi dpi;
  bool canKeepAbove = true;
  std::vector<PixelSize> clientSizes;
  std::optional<bool> onTop;
  bool timer = false;
  // "focus:<control>", "listed:<yes|no>", "show", "cues" (focus cues shown), "timer:<on|off>"
  // and "unload", in the order they came.
  std::vector<std::string> order;

  FakeView() {
    for (const ControlSpec& spec : kForm1Controls) {
      captions.at(Index(spec.id)) = spec.caption;
      visible.at(Index(spec.id)) = spec.visible;
      enabled.at(Index(spec.id)) = true;
    }
  }
  static std::size_t Index(ControlId id) { return static_cast<std::size_t>(id); }
  const std::string& Caption(ControlId id) const { return captions.at(Index(id)); }

  void SetCaption(ControlId id, std::string_view caption) override {
    captions.at(Index(id)) = caption;
  }
  void SetVisible(ControlId id, bool shown) override {
    // A real window drops the focus of a control it hides; the rule must have moved it first.
    if (!shown && focus == id) focus.reset();
    visible.at(Index(id)) = shown;
  }
  void SetEnabled(ControlId id, bool on) override {
    if (!on && focus == id) focus.reset();
    enabled.at(Index(id)) = on;
  }
  void SetDescription(ControlId id, std::string_view text) override {
    descriptions.at(Index(id)) = text;
    told.push_back(std::string(Form1Control(id).name) + ": " + std::string(text));
  }
  void Announce(std::string_view text) override { announced.emplace_back(text); }
  void SetCheck1Value(CheckValue value) override { check1 = value; }
  const std::string& Description(ControlId id) const { return descriptions.at(Index(id)); }
  bool Visible(ControlId id) const { return visible.at(Index(id)); }
  bool Enabled(ControlId id) const { return enabled.at(Index(id)); }
  // Whether the window would let the focus reach the control: shown, enabled and not a label.
  bool Reachable(ControlId id) const {
    return Form1Control(id).kind != ControlKind::Label && Visible(id) && Enabled(id);
  }
  std::optional<ControlId> FocusedControl() const override { return focus; }
  void SetFocus(ControlId id) override {
    focus = id;
    order.push_back("focus:" + std::string(Form1Control(id).name));
  }
  std::string Text1Text() const override { return text1; }
  void SelectAllOfText1() override { text1Selected = true; }
  std::optional<PixelSize> FrameSize() const override { return frame; }
  Dpi WindowDpi() const override { return dpi; }
  void SetClientSize(PixelSize client) override { clientSizes.push_back(client); }
  void SetListedInSwitchers(bool listed) override {
    order.push_back(listed ? "listed:yes" : "listed:no");
  }
  bool CanKeepAbove() const override { return canKeepAbove; }
  void SetWindowOnTop(FormId f, bool bAlwaysOnTop) override {
    if (f == FormId::Form1) onTop = bAlwaysOnTop;
  }
  void ShowFocusCues() override { order.emplace_back("cues"); }
  void SetTimerEnabled(bool on) override {
    timer = on;
    order.push_back(on ? "timer:on" : "timer:off");
  }
  void Show() override { order.push_back("show"); }
  void Unload() override { order.push_back("unload"); }
};

class Form1ControllerTest : public ::testing::Test {
 protected:
  explicit Form1ControllerTest(std::int32_t slots = testing::kSmallTableSlots)
      : controller_(Edges(slots), view_) {
    controller_.Form_Load();
  }

  // The fakes below as the window's edges, also for a controller on a view of a test's own.
  Form1Edges Edges(std::int32_t slots = testing::kSmallTableSlots) {
    return Form1Edges{.clock = &clock_,
                      .dialogs = &dialogs_,
                      .progress = &progress_,
                      .editor = &editor_,
                      .workingFolder = std::filesystem::current_path(),
                      .tableSlots = slots};
  }

  // Start, then the given number of ticks of the view's batch.
  void StartAndTick(int ticks) {
    controller_.Command1_Click();
    for (int tick = 0; tick < ticks; ++tick) controller_.Timer1_Timer();
  }

  testing::FakeClock clock_;
  DecliningDialogs dialogs_;
  SilentProgress progress_;
  testing::FakeEditor editor_;
  FakeView view_;
  Form1Controller controller_;
};

TEST_F(Form1ControllerTest, LoadResetsTheSearchAndFocusesCommand1BeforeShowing) {
  // Left out of the taskbar and the switchers from the start; the focus frame shows at once.
  EXPECT_EQ(view_.order, (std::vector<std::string>{"listed:no", "focus:Command1", "show", "cues"}));
  EXPECT_FALSE(view_.timer);
  // The search starts from the first odd prime.
  view_.text1 = "1";
  StartAndTick(1);
  EXPECT_EQ(view_.Caption(ControlId::Label1), "3");
}

// Closing turns Timer1 off before the window goes, so that no tick comes in between.
TEST_F(Form1ControllerTest, UnloadTurnsTimer1OffFirst) {
  StartAndTick(0);
  view_.order.clear();
  controller_.Form_Unload();
  EXPECT_EQ(view_.order, (std::vector<std::string>{"timer:off", "unload"}));
}

TEST_F(Form1ControllerTest, TickSearchesTheBatchTypedInText1) {
  view_.text1 = "12(";
  StartAndTick(1);
  // 41 is the twelfth odd prime.
  EXPECT_EQ(view_.Caption(ControlId::Label1), "41");
}

// A tick already queued when Timer1 was turned off, by a Stop or by closing the window.
struct QueuedTickCase {
  const char* name;
  void (*turnOff)(Form1Controller&);
};

class QueuedTickTest : public Form1ControllerTest,
                       public ::testing::WithParamInterface<QueuedTickCase> {};

TEST_P(QueuedTickTest, TickAfterTimer1WentOffChangesNothing) {
  view_.text1 = "5";
  StartAndTick(1);
  GetParam().turnOff(controller_);
  ASSERT_FALSE(view_.timer);
  controller_.Timer1_Timer();
  EXPECT_EQ(view_.Caption(ControlId::Label1), "13");
}

INSTANTIATE_TEST_SUITE_P(
    TurnedOff, QueuedTickTest,
    ::testing::Values(
        QueuedTickCase{"Stop", [](Form1Controller& controller) { controller.Command1_Click(); }},
        QueuedTickCase{"Unload", [](Form1Controller& controller) { controller.Form_Unload(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1ControllerTest, FocusSelectsAllOfText1) {
  controller_.Text1_GotFocus();
  EXPECT_TRUE(view_.text1Selected);
}

struct Check1ClickCase {
  const char* name;
  CheckValue value;
  std::optional<PixelSize> client;
  bool onTop;
  bool cutOff;
};

class Check1ClickTest : public Form1ControllerTest,
                        public ::testing::WithParamInterface<Check1ClickCase> {};

TEST_P(Check1ClickTest, BoxValueSetsClientSizeControlsAndStayOnTop) {
  view_.focus = ControlId::Text1;
  controller_.Check1_Click(GetParam().value);
  EXPECT_EQ(view_.Visible(ControlId::Text1), !GetParam().cutOff);
  EXPECT_EQ(view_.Reachable(ControlId::Text1), !GetParam().cutOff);
  EXPECT_EQ(view_.focus, GetParam().cutOff ? ControlId::Check1 : ControlId::Text1);
  ASSERT_EQ(view_.clientSizes.size(), GetParam().client ? 1U : 0U);
  if (GetParam().client) {
    EXPECT_EQ(view_.clientSizes.back(), *GetParam().client);
  }
  EXPECT_EQ(view_.onTop, GetParam().onTop);
}

// No frame reported: compact mode's client area is the whole drawn outer size. A greyed box
// leaves size and controls as they are.
INSTANTIATE_TEST_SUITE_P(Values, Check1ClickTest,
                         ::testing::Values(Check1ClickCase{"checked", CheckValue::Checked,
                                                           PixelSize{118, 54}, true, true},
                                           Check1ClickCase{"unchecked", CheckValue::Unchecked,
                                                           PixelSize{201, 98}, false, false},
                                           Check1ClickCase{"grayed", CheckValue::Grayed,
                                                           std::nullopt, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frames window systems draw, as they report them (left and right, top and bottom
// together), and the client areas compact mode and the full size ask for inside them.
struct FrameCase {
  const char* name;
  std::optional<PixelSize> frame;
  Dpi dpi;
  PixelSize compact;
  PixelSize full;
};

class FrameTest : public Form1ControllerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, CompactModeKeepsItsContentWholeAndTheRoundTripGivesBackTheStart) {
  view_.frame = GetParam().frame;
  view_.dpi = GetParam().dpi;
  controller_.Check1_Click(CheckValue::Checked);
  controller_.Check1_Click(CheckValue::Unchecked);
  EXPECT_EQ(view_.clientSizes, (std::vector<PixelSize>{GetParam().compact, GetParam().full}));
}

constexpr Dpi kAt96{96.0, 96.0};
constexpr Dpi kAt192{192.0, 192.0};

INSTANTIATE_TEST_SUITE_P(
    WindowSystems, FrameTest,
    ::testing::Values(
        // A frame as thin as the one the sizes were drawn for keeps the outer 118 x 54.
        FrameCase{"openbox", PixelSize{2, 21}, kAt96, {116, 33}, {201, 98}},
        FrameCase{"WindowsToolWindowUnderWine", PixelSize{6, 22}, kAt96, {112, 32}, {201, 98}},
        // Thicker title bars grow the window to the least client area, 110 x 28 pixels.
        FrameCase{"mutter", PixelSize{0, 35}, kAt96, {118, 28}, {201, 98}},
        FrameCase{"mutterNormalWindow", PixelSize{0, 37}, kAt96, {118, 28}, {201, 98}},
        // KWin then keeps the client at least as high as its title bar, 41 pixels.
        FrameCase{"KWinBreeze", PixelSize{0, 41}, kAt96, {118, 28}, {201, 98}},
        FrameCase{"TwiceTheScale", PixelSize{0, 70}, kAt192, {236, 56}, {402, 196}},
        // Qt at Xft.dpi 192 counts in logical pixels at 96 dpi: mutter's 35 are 18 of them.
        FrameCase{"mutterAtTwiceTheScaleInQt", PixelSize{0, 18}, kAt96, {118, 36}, {201, 98}},
        FrameCase{"NoneReportedYet", std::nullopt, kAt96, {118, 54}, {201, 98}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1ControllerTest, FrameReportedLateIsAppliedThen) {
  controller_.Check1_Click(CheckValue::Checked);
  view_.frame = PixelSize{0, 35};
  controller_.FrameChanged();
  EXPECT_EQ(view_.clientSizes, (std::vector<PixelSize>{{118, 54}, {118, 28}}));
  // A thinner theme later: the drawn outer size again.
  view_.frame = PixelSize{2, 21};
  controller_.FrameChanged();
  EXPECT_EQ(view_.clientSizes.back(), (PixelSize{116, 33}));
  // In full size the client area stays the layout's, whatever the frame.
  controller_.Check1_Click(CheckValue::Unchecked);
  view_.frame = PixelSize{0, 41};
  controller_.FrameChanged();
  EXPECT_EQ(view_.clientSizes.back(), (PixelSize{201, 98}));
}

// A settings or theme message that leaves the frame as it was moves nothing; only a frame that
// differs from the last one the size was applied for applies it again.
TEST_F(Form1ControllerTest, FrameChangeAppliesTheSizeOnlyForAFrameThatDiffers) {
  view_.frame = PixelSize{2, 21};
  controller_.Check1_Click(CheckValue::Checked);
  ASSERT_EQ(view_.clientSizes.size(), 1U);
  controller_.FrameChanged();
  controller_.FrameChanged();
  EXPECT_EQ(view_.clientSizes.size(), 1U);
  view_.frame = PixelSize{0, 35};
  controller_.FrameChanged();
  controller_.FrameChanged();
  EXPECT_EQ(view_.clientSizes, (std::vector<PixelSize>{{116, 33}, {118, 28}}));
}

// The frame the window had when it was loaded counts as applied: the layout was made for it.
TEST_F(Form1ControllerTest, FrameKnownAtLoadIsNotAppliedAgain) {
  FakeView framed;
  framed.frame = PixelSize{6, 22};
  Form1Controller controller(Edges(), framed);
  controller.Form_Load();
  controller.FrameChanged();
  EXPECT_TRUE(framed.clientSizes.empty());
  framed.frame = PixelSize{6, 30};
  controller.FrameChanged();
  EXPECT_EQ(framed.clientSizes, (std::vector<PixelSize>{{201, 98}}));
}

TEST_F(Form1ControllerTest, ScaleChangeAppliesTheSizeOfTheMode) {
  view_.dpi = kAt192;
  controller_.DpiChanged();
  EXPECT_EQ(view_.clientSizes.back(), (PixelSize{402, 196}));
  controller_.Check1_Click(CheckValue::Checked);
  view_.dpi = kAt96;
  controller_.DpiChanged();
  EXPECT_EQ(view_.clientSizes.back(), (PixelSize{118, 54}));
}

// Where a window manager lets the user minimise it anyway, the desktop lists it until it is back.
TEST_F(Form1ControllerTest, MinimisedWindowIsListedUntilItIsBack) {
  view_.order.clear();
  controller_.Minimised(true);
  controller_.Minimised(false);
  EXPECT_EQ(view_.order, (std::vector<std::string>{"listed:yes", "listed:no"}));
}

TEST_F(Form1ControllerTest, Check1SaysWhatCompactModeDoesOnThisWindowSystem) {
  // Where the window can be kept above, the model's description, set by the front end, stays.
  EXPECT_TRUE(view_.told.empty());
  FakeView wayland;
  wayland.canKeepAbove = false;
  Form1Controller controller(Edges(), wayland);
  controller.Form_Load();
  EXPECT_EQ(wayland.Description(ControlId::Check1), kCheck1DescriptionWithoutAbove);
  EXPECT_EQ(wayland.Description(ControlId::Check1).find("above"), std::string::npos);
}

// Which button Enter clicks for the focused control, running and stopped.
struct EnterCase {
  const char* name;
  std::optional<ControlId> focus;
  bool stopped;  // Report is shown only while stopped
  std::optional<ControlId> clicks;
};

class EnterRuleTest : public Form1ControllerTest,
                      public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterRuleTest, EnterClicksReportWhenFocusedOtherwiseCommand1) {
  StartAndTick(0);
  if (GetParam().stopped) controller_.Command1_Click();
  EXPECT_EQ(controller_.EnterClicks(GetParam().focus), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EnterRuleTest,
    ::testing::Values(EnterCase{"Command1", ControlId::Command1, false, ControlId::Command1},
                      EnterCase{"Text1", ControlId::Text1, false, ControlId::Command1},
                      EnterCase{"Check1", ControlId::Check1, true, ControlId::Command1},
                      EnterCase{"nothing", std::nullopt, true, ControlId::Command1},
                      EnterCase{"Report", ControlId::Command2, true, ControlId::Command2},
                      // A Report the window has hidden cannot be the one Enter means.
                      EnterCase{"hidden_Report", ControlId::Command2, false, ControlId::Command1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1ControllerTest, EnterWalksStartStopResumeAndAsksForTheReport) {
  const std::string captions[] = {"Stop", "Resume", "Stop"};
  for (const std::string& caption : captions) {
    controller_.Enter(ControlId::Text1, KeyPress::Fresh);
    EXPECT_EQ(view_.Caption(ControlId::Command1), caption);
  }
  controller_.Enter(ControlId::Text1, KeyPress::Fresh);
  controller_.Enter(ControlId::Command2, KeyPress::Fresh);
  EXPECT_EQ(dialogs_.asked, 1);
  EXPECT_EQ(view_.Caption(ControlId::Command1), "Resume");
}

class FullTableTest : public Form1ControllerTest {
 protected:
  FullTableTest() : Form1ControllerTest(11) {}  // room for ten primes: 3 .. 31
};

TEST_F(FullTableTest, FocusLeavesCommand1ForReportAndEnterClicksNothing) {
  view_.focus = ControlId::Command1;
  StartAndTick(1);
  EXPECT_EQ(view_.Caption(ControlId::Label1), "31");
  EXPECT_FALSE(view_.enabled.at(FakeView::Index(ControlId::Command1)));
  EXPECT_EQ(view_.focus, ControlId::Command2);
  EXPECT_EQ(controller_.EnterClicks(ControlId::Text1), std::nullopt);
  controller_.Enter(ControlId::Text1, KeyPress::Fresh);
  EXPECT_EQ(view_.Caption(ControlId::Command1), "Resume");
  EXPECT_FALSE(view_.timer);
}

TEST_F(FullTableTest, FocusElsewhereStaysWhenTheTableFills) {
  view_.focus = ControlId::Text1;
  StartAndTick(1);
  EXPECT_EQ(view_.focus, ControlId::Text1);
}

TEST_F(Form1ControllerTest, FocusedReportHidByResumeHandsOnToText1) {
  StartAndTick(0);
  controller_.Command1_Click();
  view_.focus = ControlId::Command2;
  controller_.Command1_Click();
  EXPECT_FALSE(view_.visible.at(FakeView::Index(ControlId::Command2)));
  EXPECT_EQ(view_.focus, ControlId::Text1);
}

// The focus a message box took is given back on activation, or to the first control that can
// take it when the remembered one was hidden meanwhile.
struct ActivationCase {
  const char* name;
  ControlId focusedBefore;
  bool resumeWhileInactive;
  ControlId focusedAfter;
};

class ActivationTest : public Form1ControllerTest,
                       public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, ReactivationGivesTheFocusBack) {
  StartAndTick(0);
  controller_.Command1_Click();
  view_.focus = GetParam().focusedBefore;
  controller_.Deactivated();
  view_.focus.reset();
  if (GetParam().resumeWhileInactive) controller_.Command1_Click();
  controller_.Activated();
  EXPECT_EQ(view_.focus, GetParam().focusedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ActivationTest,
    ::testing::Values(ActivationCase{"Report_kept", ControlId::Command2, false,
                                     ControlId::Command2},
                      ActivationCase{"Text1_kept", ControlId::Text1, true, ControlId::Text1},
                      ActivationCase{"hidden_Report_to_Command1", ControlId::Command2, true,
                                     ControlId::Command1}),
    [](const auto& info) { return std::string(info.param.name); });

// Reached with the mouse or the keyboard, the window shows where its focus is once the focus is
// back in place; losing the activation changes nothing.
TEST_F(Form1ControllerTest, FocusFrameShowsOnEveryActivation) {
  for (const ControlId focused : {ControlId::Command1, ControlId::Text1}) {
    view_.focus = focused;
    view_.order.clear();
    controller_.Deactivated();
    EXPECT_TRUE(view_.order.empty());
    view_.focus.reset();
    controller_.Activated();
    EXPECT_EQ(view_.order, (std::vector<std::string>{
                               "focus:" + std::string(Form1Control(focused).name), "cues"}));
  }
}

TEST_F(Form1ControllerTest, CompactModeCutsOffAllButTheLabelAndTheBox) {
  StartAndTick(0);
  view_.focus = ControlId::Text1;
  controller_.Check1_Click(CheckValue::Checked);
  EXPECT_EQ(view_.focus, ControlId::Check1);
  for (const ControlId id : {ControlId::Command1, ControlId::Command2, ControlId::Text1}) {
    EXPECT_FALSE(view_.Visible(id)) << Form1Control(id).name;
    EXPECT_FALSE(view_.Reachable(id)) << Form1Control(id).name;
  }
  EXPECT_TRUE(view_.Visible(ControlId::Label1));
  EXPECT_TRUE(view_.Reachable(ControlId::Check1));
  // Enter still stops the run; the Report it shows stays cut off until the full size.
  controller_.Enter(ControlId::Check1, KeyPress::Fresh);
  EXPECT_EQ(view_.Caption(ControlId::Command1), "Resume");
  EXPECT_FALSE(view_.timer);
  EXPECT_FALSE(view_.Visible(ControlId::Command2));
  controller_.Check1_Click(CheckValue::Unchecked);
  for (const ControlId id : {ControlId::Command1, ControlId::Command2, ControlId::Text1}) {
    EXPECT_TRUE(view_.Visible(id)) << Form1Control(id).name;
  }
  EXPECT_EQ(view_.focus, ControlId::Check1);
}

// What each Alt shortcut does, running, stopped and in compact mode.
struct ShortcutCase {
  const char* name;
  char key;
  bool stopped;
  bool compact;
  ShortcutVerdict verdict;
  const char* command1After;  // Command1's caption afterwards
  std::optional<ControlId> focusAfter;
  int reportsAsked;
};

class ShortcutTest : public Form1ControllerTest,
                     public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutTest, AltKeyDoesWhatItsControlDoes) {
  const ShortcutCase& shortcut = GetParam();
  StartAndTick(0);
  if (shortcut.stopped) controller_.Command1_Click();
  if (shortcut.compact) controller_.Check1_Click(CheckValue::Checked);
  view_.focus = shortcut.compact ? ControlId::Check1 : ControlId::Command1;
  EXPECT_EQ(controller_.Shortcut(shortcut.key, KeyPress::Fresh), shortcut.verdict);
  EXPECT_EQ(view_.Caption(ControlId::Command1), shortcut.command1After);
  EXPECT_EQ(view_.focus, shortcut.focusAfter);
  EXPECT_EQ(dialogs_.asked, shortcut.reportsAsked);
}

constexpr ShortcutVerdict kActed = ShortcutVerdict::Acted;
constexpr ShortcutVerdict kRefused = ShortcutVerdict::Refused;

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    ::testing::Values(
        ShortcutCase{"S_stops", 'S', false, false, kActed, "Resume", ControlId::Command1, 0},
        ShortcutCase{"s_resumes", 's', true, false, kActed, "Stop", ControlId::Command1, 0},
        ShortcutCase{"S_in_compact_mode", 'S', false, true, kActed, "Resume", ControlId::Check1, 0},
        ShortcutCase{"R_asks_for_the_report", 'R', true, false, kActed, "Resume",
                     ControlId::Command1, 1},
        ShortcutCase{"R_while_running", 'R', false, false, kRefused, "Stop", ControlId::Command1,
                     0},
        ShortcutCase{"R_in_compact_mode", 'r', true, true, kActed, "Resume", ControlId::Check1, 1},
        ShortcutCase{"B_focuses_Text1", 'B', false, false, kActed, "Stop", ControlId::Text1, 0},
        ShortcutCase{"B_in_compact_mode", 'b', false, true, kRefused, "Stop", ControlId::Check1, 0},
        ShortcutCase{"other_key", 'X', false, false, ShortcutVerdict::NotOurs, "Stop",
                     ControlId::Command1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What each front end does with a verdict: every one but NotOurs keeps the key from the toolkit,
// and only a refusal is heard, as the access key of a disabled control is on Windows.
struct VerdictCase {
  const char* name;
  ShortcutVerdict verdict;
  bool taken;
  bool warns;
};

class VerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, OnlyARefusalWarnsAndOnlyAKeyNotOursGoesOn) {
  EXPECT_EQ(Taken(GetParam().verdict), GetParam().taken);
  EXPECT_EQ(Warns(GetParam().verdict), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictTest,
    ::testing::Values(VerdictCase{"Acted", ShortcutVerdict::Acted, true, false},
                      VerdictCase{"Swallowed", ShortcutVerdict::Swallowed, true, false},
                      VerdictCase{"Refused", ShortcutVerdict::Refused, true, true},
                      VerdictCase{"NotOurs", ShortcutVerdict::NotOurs, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1ControllerTest, AltCTogglesTheBoxAsAClickWould) {
  EXPECT_EQ(controller_.Shortcut('C', KeyPress::Fresh), ShortcutVerdict::Acted);
  EXPECT_EQ(view_.check1, CheckValue::Checked);
  EXPECT_EQ(view_.clientSizes.back().width, 118);
  EXPECT_EQ(view_.onTop, true);
  EXPECT_EQ(controller_.Shortcut('c', KeyPress::Fresh), ShortcutVerdict::Acted);
  EXPECT_EQ(view_.check1, CheckValue::Unchecked);
  EXPECT_EQ(view_.clientSizes.back().width, 201);
  EXPECT_EQ(view_.onTop, false);
}

TEST_F(Form1ControllerTest, LatestPrimeIsToldAFewTimesASecondWhileRunning) {
  view_.text1 = "1";
  StartAndTick(0);
  view_.told.clear();
  // A second and a half of ticks, one every millisecond.
  for (int tick = 0; tick < 1500; ++tick) {
    clock_.moment = tick / 1000.0;
    controller_.Timer1_Timer();
  }
  const auto labelTold = std::count_if(view_.told.begin(), view_.told.end(), [](const auto& told) {
    return told.rfind("Label1: ", 0) == 0;
  });
  EXPECT_EQ(labelTold, 6);
  EXPECT_NE(view_.Description(ControlId::Label1), view_.Caption(ControlId::Label1));
  // Stop passes the newest prime on at once, inside the interval.
  controller_.Command1_Click();
  EXPECT_EQ(view_.Description(ControlId::Label1), view_.Caption(ControlId::Label1));
}

// Announced wherever the focus is, or with none: the focused control's description stays its own.
struct AnnouncementCase {
  const char* name;
  std::optional<ControlId> focus;
};

class AnnouncementTest : public Form1ControllerTest,
                         public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(AnnouncementTest, StartStopAndResumeAreAnnouncedWithoutTouchingDescriptions) {
  view_.text1 = "5";
  view_.focus = GetParam().focus;
  StartAndTick(1);
  controller_.Command1_Click();
  controller_.Command1_Click();
  EXPECT_EQ(view_.announced,
            (std::vector<std::string>{"Running", "Stopped. Latest prime: 13", "Running"}));
  // Only the label's own description, the latest prime, has changed.
  for (const std::string& told : view_.told) EXPECT_EQ(told.rfind("Label1: ", 0), 0U) << told;
  for (const ControlAccess& access : kForm1Access) {
    if (access.id == ControlId::Label1) continue;
    EXPECT_EQ(view_.Description(access.id), "") << Form1Control(access.id).name;
  }
  EXPECT_EQ(view_.Description(ControlId::Label1), "13");
}

INSTANTIATE_TEST_SUITE_P(Focus, AnnouncementTest,
                         ::testing::Values(AnnouncementCase{"Command1", ControlId::Command1},
                                           AnnouncementCase{"Text1", ControlId::Text1},
                                           AnnouncementCase{"nothing", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullTableTest, TheEndOfTheSearchIsAnnounced) {
  view_.focus = ControlId::Command1;
  StartAndTick(1);
  EXPECT_EQ(view_.focus, ControlId::Command2);
  EXPECT_EQ(view_.announced,
            (std::vector<std::string>{"Running",
                                      "Search finished: the table is full. Latest prime: 31"}));
  EXPECT_EQ(view_.Description(ControlId::Command2), "");
  EXPECT_EQ(view_.Description(ControlId::Label1), "31");
}

TEST_F(FullTableTest, AltSIsRefusedOnceTheTableIsFull) {
  StartAndTick(1);
  const std::size_t announcements = view_.announced.size();
  EXPECT_EQ(controller_.Shortcut('S', KeyPress::Fresh), ShortcutVerdict::Refused);
  EXPECT_EQ(view_.Caption(ControlId::Command1), "Resume");
  EXPECT_FALSE(view_.timer);
  EXPECT_EQ(view_.announced.size(), announcements);
}

// A key held down: its first press acts, every repeat is taken and does nothing.
struct HeldKeyCase {
  const char* name;
  bool stoppedFirst;
  std::optional<ControlId> focus;
  char shortcut;           // '\0' for Enter
  ShortcutVerdict fresh;   // what Shortcut answers for the first press
  ShortcutVerdict repeat;  // and for each repeat
  const char* command1After;
  int reportsAsked;
  std::optional<CheckValue> check1After;
};

constexpr ShortcutVerdict kSwallowed = ShortcutVerdict::Swallowed;
constexpr ShortcutVerdict kNotOurs = ShortcutVerdict::NotOurs;

class HeldKeyTest : public Form1ControllerTest,
                    public ::testing::WithParamInterface<HeldKeyCase> {};

TEST_P(HeldKeyTest, ActsOnceHoweverLongItIsHeld) {
  const HeldKeyCase& held = GetParam();
  if (held.stoppedFirst) {
    StartAndTick(0);
    controller_.Command1_Click();
  }
  view_.focus = held.focus;
  view_.announced.clear();
  for (const KeyPress press :
       {KeyPress::Fresh, KeyPress::Repeat, KeyPress::Repeat, KeyPress::Repeat}) {
    if (held.shortcut == '\0') {
      controller_.Enter(view_.focus, press);
    } else if (press == KeyPress::Repeat) {
      EXPECT_EQ(controller_.Shortcut(held.shortcut, press), held.repeat);
    } else {
      EXPECT_EQ(controller_.Shortcut(held.shortcut, press), held.fresh);
    }
  }
  EXPECT_EQ(view_.Caption(ControlId::Command1), held.command1After);
  EXPECT_EQ(dialogs_.asked, held.reportsAsked);
  EXPECT_EQ(view_.check1, held.check1After);
  // Start/Stop/Resume is heard once, not once per repeat.
  EXPECT_LE(view_.announced.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKeyTest,
    ::testing::Values(HeldKeyCase{"Enter_starts_once", false, ControlId::Command1, '\0', kActed,
                                  kSwallowed, "Stop", 0, std::nullopt},
                      HeldKeyCase{"Enter_resumes_once", true, ControlId::Text1, '\0', kActed,
                                  kSwallowed, "Stop", 0, std::nullopt},
                      HeldKeyCase{"Enter_on_Report_asks_once", true, ControlId::Command2, '\0',
                                  kActed, kSwallowed, "Resume", 1, std::nullopt},
                      HeldKeyCase{"AltS_starts_once", false, ControlId::Command1, 'S', kActed,
                                  kSwallowed, "Stop", 0, std::nullopt},
                      HeldKeyCase{"AltR_asks_once", true, ControlId::Command1, 'r', kActed,
                                  kSwallowed, "Resume", 1, std::nullopt},
                      HeldKeyCase{"AltC_toggles_once", false, ControlId::Command1, 'C', kActed,
                                  kSwallowed, "Start", 0, CheckValue::Checked},
                      // Not available before a stop: the first press is refused, the repeats are
                      // swallowed without a warning each.
                      HeldKeyCase{"AltR_before_a_stop", false, ControlId::Command1, 'R', kRefused,
                                  kSwallowed, "Start", 0, std::nullopt},
                      HeldKeyCase{"AltX_is_no_shortcut", false, ControlId::Command1, 'X', kNotOurs,
                                  kNotOurs, "Start", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Form1ControllerEdges, MissingEdgeIsRefusedByName) {
  testing::FakeClock clock;
  DecliningDialogs dialogs;
  SilentProgress progress;
  testing::FakeEditor editor;
  FakeView view;
  const Form1Edges full{.clock = &clock,
                        .dialogs = &dialogs,
                        .progress = &progress,
                        .editor = &editor,
                        .workingFolder = std::filesystem::current_path()};
  struct Case {
    Form1Edges edges;
    const char* message;
  };
  Case cases[] = {{full, "Form1 needs a clock"},
                  {full, "Form1 needs message boxes"},
                  {full, "Form1 needs a progress window"},
                  {full, "Form1 needs an editor launcher"}};
  cases[0].edges.clock = nullptr;
  cases[1].edges.dialogs = nullptr;
  cases[2].edges.progress = nullptr;
  cases[3].edges.editor = nullptr;
  for (const Case& missing : cases) {
    try {
      Form1Controller controller(missing.edges, view);
      ADD_FAILURE() << "accepted edges without " << missing.message;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), missing.message);
    }
  }
}

}  // namespace
}  // namespace zorvane
