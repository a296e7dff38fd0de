// What the progress window Template shows and where, free of any toolkit: its size, the bar,
// the percentage's text, the rule that centres it, and the steps of Progress and Msg. Both front
// ends draw from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window_model.h"

namespace zorvane {

inline constexpr TwipsSize kTemplateClient{5055, 615};
// Back, the frame of the bar; Front shares its left edge, top and height.
inline constexpr TwipsRect kBackRect{120, 120, 4815, 375};
inline constexpr Rgb kFrontFill{255, 0, 0};
inline constexpr int kDisplayPointSize = 12;

// Front's width and Display's place and caption when the window is made.
inline constexpr float kFrontDesignWidth = 615.0F;
inline constexpr std::string_view kDisplayDesignCaption = "X %";

struct TwipsPoint {
  double left = 0.0;
  double top = 0.0;
};
inline constexpr TwipsPoint kDisplayDesignPlace{840.0, 240.0};

// A size the toolkit measured, in twips, unrounded.
struct TwipsExtent {
  double width = 0.0;
  double height = 0.0;
};

// Percentages above 100 hide the window and leave bar and caption as they were.
inline constexpr bool ProgressHides(std::int16_t Percent) { return Percent > 100; }

// Front's width for a percentage: Back's width divided by 100, then multiplied, rounded to single
// precision once, for the result (the float nearest the exact width). Below 0 counts as 0.
float FrontWidth(std::int16_t Percent);

// "37%": the percentage (below 0 counts as 0) and "%", no blank between.
std::string ProgressCaption(std::int16_t Percent);

// Where Display goes for its size in twips: half the sum of the bar's top and height (and left
// and width), less half the label's size, so its centre sits 60 twips left of and above the bar's.
TwipsPoint DisplayPlace(double widthTwips, double heightTwips);

// Front in pixels for its width in twips: Back's left edge, top and height, rounded as the rest.
PixelRect FrontPixels(float frontWidth, Dpi dpi);

// A window of `window` pixels centred on a screen's area (in pixels).
PixelRect CentredPlace(PixelRect screen, PixelSize window);

// A screen as the window system describes it: its area in pixels and its DPI.
struct ScreenArea {
  PixelRect area;
  Dpi dpi;
};

// How the window is laid out when first shown: the DPI it is measured and drawn at from then on,
// and its place, the size included.
struct FirstShowLayout {
  Dpi dpi;
  PixelRect place;
  friend bool operator==(const FirstShowLayout&, const FirstShowLayout&) = default;
};

// The window takes the screen of its owner (the main window), or its own when it has none, at
// its first show rather than when it is made: the main window may have been moved to another
// screen in between. It is sized for that screen's DPI and centred on it.
FirstShowLayout FirstShowOn(const std::optional<ScreenArea>& ownersScreen,
                            const ScreenArea& ownScreen);

// The bar as assistive technology reads it: a value in a range of kBarMinimum to kBarMaximum, and
// the text said for it, which is what the window shows: the percentage's caption ("37%") after
// Progress, or the message Msg shows in place of the bar. Msg leaves the number as it was.
inline constexpr std::int16_t kBarMinimum = 0;
inline constexpr std::int16_t kBarMaximum = 100;
struct BarValue {
  std::int16_t percent = kBarMinimum;
  std::string text = "0%";
  friend bool operator==(const BarValue&, const BarValue&) = default;
};

// The bar's value is sent to assistive technology when it first shows and then once per
// quarter: the report is written on the program's one thread, so every value sent meanwhile
// reaches a screen reader in one burst afterwards, and a hundred of them would hold up the
// question that follows.
inline constexpr std::int16_t kValueSentEvery = 25;

// Whether the bar's value `Percent` (0..100) is sent, after `sent` was the last one sent since the
// window was shown: the first value, each one in a new quarter, and so always 100. At most five
// per report, however long it takes.
bool SendsValue(std::optional<std::int16_t> sent, std::int16_t Percent);

// What the window shows between calls; the view paints from it.
struct ProgressState {
  float frontWidth = kFrontDesignWidth;
  TwipsPoint displayPlace = kDisplayDesignPlace;
  // Back and Front, shown or hidden together.
  bool barVisible = true;
  // What assistive technology reads of the bar, and the percentage last sent to it since the
  // window was shown.
  BarValue value;
  std::optional<std::int16_t> valueSent;
};

// One thing the window paints: a 1-pixel outline inside `rect`, `rect` filled, or the caption
// with its top-left corner at `rect`'s.
enum class PaintKind { Outline, Fill, Caption };
// The window's text colour follows the desktop's theme; the bar's own colours are fixed.
enum class PaintColour { WindowText, FrontFill, Black };
struct PaintStep {
  PaintKind kind;
  PixelRect rect;
  PaintColour colour;
  friend bool operator==(const PaintStep&, const PaintStep&) = default;
};

// The steps that paint the window for `state`, in order over its plain background: with the bar
// shown, Back's outline and, once Front is wider than nothing, Front filled and outlined; then
// the caption at its place.
std::vector<PaintStep> PaintList(const ProgressState& state, Dpi dpi);

// What Progress and Msg change on the progress window.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  // Shows the window if hidden, without taking the focus, ready to be painted on return.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Display's caption; Display sizes itself to it.
  virtual void SetCaption(std::string_view caption) = 0;
  // Display's size for its caption now.
  virtual TwipsExtent CaptionSize() const = 0;
  // The bar's value and its text as assistive technology reads them when it asks, in the range
  // kBarMinimum..kBarMaximum; nothing is sent.
  virtual void SetValue(const BarValue& value) = 0;
  // Tells assistive technology that the value has changed, at once; Progress calls it only as
  // SendsValue allows.
  virtual void SendValue() = 0;
  // Paints the state there and then: the bar if visible, Display at its place.
  virtual void Repaint() = 0;
};

// 0..100 shows the window with the bar at that percentage (below 0 counts as 0) and Display
// centred by its new caption, and sends the value as SendsValue says; 101 and above hide it,
// leaving bar, caption and value as they were.
void Progress(ProgressState& state, ProgressView& view, std::int16_t Percent);

// Shows `Message` in place of the bar, Display placed by the size of the caption it had before,
// and the message as the value's text, not sent; with `Reset`, hides the window and brings the
// bar back, leaving the caption and the value as they were.
void Msg(ProgressState& state, ProgressView& view, std::string_view Message, bool Reset);

}  // namespace zorvane
