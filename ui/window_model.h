// What the main window shows and where, free of any toolkit: the controls of Form1 as one table
// in twips, its sizes, compact mode and the twips-to-pixels rounding. Both front ends draw from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvane {

inline constexpr double kTwipsPerInch = 1440.0;

struct TwipsSize {
  int width = 0;
  int height = 0;
};

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The screen's dots per inch, horizontally and vertically (96 at 100 % scaling).
struct Dpi {
  double x = 96.0;
  double y = 96.0;
  friend bool operator==(const Dpi&, const Dpi&) = default;
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// The nearest whole pixel, ties to even, as the window system rounds a twips quotient.
// Fractional twips come from the progress bar's width.
int TwipsToPixels(double twips, double dotsPerInch);
PixelSize TwipsToPixels(TwipsSize size, Dpi dpi);
PixelRect TwipsToPixels(TwipsRect rect, Dpi dpi);
// A length the toolkit measured in pixels, in twips, unrounded.
double PixelsToTwips(double pixels, double dotsPerInch);

enum class ControlKind { Label, CheckBox, PushButton, TextBox };
// The main window's controls keep their short numbered names throughout the program:
//   Label1    the red label that shows the latest prime
//   Check1    the "Compact mode" check box
//   Command1  the Start / Stop / Resume button
//   Command2  the Report button, shown while the search is stopped
//   Text1     the batch size: how many primes each timer tick finds
// Timer1 is the search's 1 ms timer, and Template the progress window shown while a report is
// written (ui/progress_model.h).
enum class ControlId { Label1, Check1, Command1, Command2, Text1 };
// The main window as its view's window-wide operations name it (SetWindowOnTop's `f`). The
// progress window, Template, is driven through its progress sink alone.
enum class FormId { Form1 };

struct ControlSpec {
  ControlId id;
  std::string_view name;
  ControlKind kind;
  TwipsRect rect;
  int tabPosition;           // Tab moves in ascending order; the label takes no focus
  std::string_view caption;  // the initial caption, or the initial text of the text box
  bool visible;              // at start-up
};

inline constexpr std::string_view kForm1Caption = "Zorvane 4";
// The font the twips layout was drawn for; larger captions would be clipped.
inline constexpr int kForm1PointSize = 8;
// What kind of window Form1 is, which each front end maps onto its window system: a title bar
// with a close box only, and listed in the taskbar and the window switchers only while it is
// minimised, which only a window manager that offers minimising anyway lets happen.
struct WindowKind {
  bool minimiseBox = false;
  bool maximiseBox = false;
  bool listedWhileShown = false;
};
inline constexpr WindowKind kForm1Kind{
    .minimiseBox = false, .maximiseBox = false, .listedWhileShown = false};
// The whole layout; the window system's frame goes around it.
inline constexpr TwipsSize kForm1Client{3015, 1470};
// Compact mode's outer size as drawn, frame included: the top-left corner with Label1 and the
// left end of Check1. It was drawn for a thin frame of 120 x 390 twips.
inline constexpr TwipsSize kCompactOuterSize{1770, 810};
// What that outer size held inside the frame it was drawn for (110 x 28 pixels at 96 dpi):
// Label1 ends 315 twips down and Check1 375, so compact mode's client area is never smaller.
inline constexpr TwipsSize kCompactMinimumClient{1650, 420};
inline constexpr Rgb kLabel1Background{255, 0, 0};
// Dark on the red in any theme: 5.25:1, enough for small text.
inline constexpr Rgb kLabel1Text{0, 0, 0};
inline constexpr int kTimer1IntervalMilliseconds = 1;

// Form1's controls, in the order they are created.
inline constexpr std::array<ControlSpec, 5> kForm1Controls{{
    {ControlId::Label1,
     "Label1",
     ControlKind::Label,
     {120, 120, 960, 195},
     0,
     "Prime number",
     true},
    {ControlId::Check1,
     "Check1",
     ControlKind::CheckBox,
     {1440, 120, 1455, 255},
     4,
     "Compact mode",
     true},
    {ControlId::Command1,
     "Command1",
     ControlKind::PushButton,
     {120, 480, 855, 495},
     1,
     "Start",
     true},
    {ControlId::Command2,
     "Command2",
     ControlKind::PushButton,
     {1080, 480, 855, 495},
     2,
     "Report",
     false},
    {ControlId::Text1,
     "Text1",
     ControlKind::TextBox,
     {120, 1080, 2775, 285},
     3,
     "1000   (Speed/Lag)",
     true},
}};

const ControlSpec& Form1Control(ControlId id);

// The controls that take the focus, in tab order: Command1, Command2, Text1, Check1.
std::array<ControlId, 4> Form1TabOrder();

// The value of the compact-mode box as the toolkit reads it. A greyed box is one a click never
// gives; what it means is CompactModeFor's and Check1Toggled's to say.
enum class CheckValue { Unchecked, Checked, Grayed };

// What the box's value asks of the window: cut down to compact mode or whole, and kept above the
// others or not. A greyed box asks for no change of size or controls (`compact` is empty), yet
// keeps the window above, as every value but unchecked does.
struct CompactModeRequest {
  std::optional<bool> compact;
  bool onTop = false;
};
CompactModeRequest CompactModeFor(CheckValue value);
// The value Alt+C gives the box: a greyed box reads as unchecked and becomes checked.
CheckValue Check1Toggled(CheckValue value);

// The client area the window gets for the box's value, inside a frame of `frame` pixels (left
// and right, top and bottom together) at `dpi`, or none where the value asks for no size.
// Unchecked, the whole layout, so the round trip gives back the window as it started. Checked, the
// drawn outer size less the frame, but never below kCompactMinimumClient: a thicker frame grows the
// window instead of cutting its content. With no frame reported yet none is taken off; the size is
// applied again once the window system reports one.
std::optional<PixelSize> Form1ClientSize(CheckValue value, std::optional<PixelSize> frame, Dpi dpi);
// Whether a control stays in view in compact mode: the label and the box's left end. The others
// leave the tab order and what assistive technology sees as shown.
bool CompactModeKeeps(ControlId id);

// How wide Check1 may be: its table width, widened to fit its caption (`captionWidth` pixels,
// as the toolkit measures it) but never past the client area's right edge.
int Check1Width(int captionWidth, Dpi dpi);

}  // namespace zorvane
