// The progress window's bar width, caption and label placement, and its two calls, without a
// toolkit.
#include "ui/progress_model.h"

#include <algorithm>

namespace zorvane {

namespace {

// Below 0 counts as 0. There is no upper clamp, because Progress hides anything above 100 before
// it gets here.
std::int16_t ShownPercent(std::int16_t Percent) { return std::max<std::int16_t>(Percent, 0); }

// Centres Display by the size its caption has at the moment of the call. The order matters: after
// SetCaption it centres the new text, before it the old.
TwipsPoint PlaceFor(const ProgressView& view) {
  const TwipsExtent size = view.CaptionSize();
  return DisplayPlace(size.width, size.height);
}

}  // namespace

// For 37: 4815 / 100.0 = 48.15, times 37 gives 1781.55. That is rounded to float only once, at the
// end.
float FrontWidth(std::int16_t Percent) {
  // Divide, then multiply, in double; only the result is rounded to single precision.
  return static_cast<float>(kBackRect.width / 100.0 * ShownPercent(Percent));
}

std::string ProgressCaption(std::int16_t Percent) {
  return std::to_string(ShownPercent(Percent)) + "%";
}

// For a caption 600 by 300 twips: left = (4815 + 120) / 2 - 300 = 2167.5, top = (375 + 120) / 2 -
// 150 = 97.5.
TwipsPoint DisplayPlace(double widthTwips, double heightTwips) {
  return TwipsPoint{(kBackRect.width + kBackRect.left) / 2.0 - widthTwips / 2.0,
                    (kBackRect.height + kBackRect.top) / 2.0 - heightTwips / 2.0};
}

PixelRect FrontPixels(float frontWidth, Dpi dpi) {
  return PixelRect{TwipsToPixels(kBackRect.left, dpi.x), TwipsToPixels(kBackRect.top, dpi.y),
                   TwipsToPixels(frontWidth, dpi.x), TwipsToPixels(kBackRect.height, dpi.y)};
}

PixelRect CentredPlace(PixelRect screen, PixelSize window) {
  return PixelRect{screen.left + (screen.width - window.width) / 2,
                   screen.top + (screen.height - window.height) / 2, window.width, window.height};
}

FirstShowLayout FirstShowOn(const std::optional<ScreenArea>& ownersScreen,
                            const ScreenArea& ownScreen) {
  // The owner's screen wins whenever there is one.
  const ScreenArea& screen = ownersScreen ? *ownersScreen : ownScreen;
  return FirstShowLayout{screen.dpi,
                         CentredPlace(screen.area, TwipsToPixels(kTemplateClient, screen.dpi))};
}

std::vector<PaintStep> PaintList(const ProgressState& state, Dpi dpi) {
  std::vector<PaintStep> steps;
  if (state.barVisible) {
    steps.push_back({PaintKind::Outline, TwipsToPixels(kBackRect, dpi), PaintColour::WindowText});
    const PixelRect front = FrontPixels(state.frontWidth, dpi);
    // At 0% Front is zero pixels wide, so only Back's outline is painted.
    if (front.width > 0) {
      steps.push_back({PaintKind::Fill, front, PaintColour::FrontFill});
      steps.push_back({PaintKind::Outline, front, PaintColour::Black});
    }
  }
  // A caption step uses only the rect's top-left corner, so width and height stay 0.
  const PixelRect caption{TwipsToPixels(state.displayPlace.left, dpi.x),
                          TwipsToPixels(state.displayPlace.top, dpi.y), 0, 0};
  steps.push_back({PaintKind::Caption, caption, PaintColour::WindowText});
  return steps;
}

bool SendsValue(std::optional<std::int16_t> sent, std::int16_t Percent) {
  // Compares quarters by integer division. After 24, 25 sends (0 vs 1), but after 26, 49 does not
  // (1 vs 1). 100 is the only value in quarter 4, so it is always sent.
  return !sent || *sent / kValueSentEvery != Percent / kValueSentEvery;
}

void Progress(ProgressState& state, ProgressView& view, std::int16_t Percent) {
  if (ProgressHides(Percent)) {
    view.Hide();
    // Cleared so that the first value after the next show is sent.
    state.valueSent.reset();
    return;
  }
  view.Show();
  state.frontWidth = FrontWidth(Percent);
  // The new caption is set before PlaceFor, so Display is centred by the new text's size.
  view.SetCaption(ProgressCaption(Percent));
  state.displayPlace = PlaceFor(view);
  const std::int16_t shown = ShownPercent(Percent);
  // Built from the clamped value, so a negative percentage is read as "0%".
  state.value = BarValue{shown, ProgressCaption(shown)};
  view.SetValue(state.value);
  if (SendsValue(state.valueSent, shown)) {
    state.valueSent = shown;
    view.SendValue();
  }
  view.Repaint();
}

void Msg(ProgressState& state, ProgressView& view, std::string_view Message, bool Reset) {
  if (Reset) {
    view.Hide();
    // The window is hidden and the bar restored; the caption and the value are kept.
    state.barVisible = true;
    state.valueSent.reset();
    return;
  }
  view.Show();
  state.barVisible = false;
  // Placed by the size of the previous caption, then given the message.
  state.displayPlace = PlaceFor(view);
  view.SetCaption(Message);
  // Only the text changes; the percent stays and SendValue is not called.
  state.value.text = Message;
  view.SetValue(state.value);
  view.Repaint();
}

}  // namespace zorvane
