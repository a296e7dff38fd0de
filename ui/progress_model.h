// What the progress window Template shows and where, free of any toolkit: its size, the bar,
// the percentage's text and the rule that centres it. Both front ends draw from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// Percentages above 100 hide the window and leave bar and caption as they were.
inline constexpr bool ProgressHides(std::int16_t Percent) { return Percent > 100; }

// Front's width for a percentage: Back's width divided by 100, then multiplied, kept in single
// precision. Below 0 counts as 0.
float FrontWidth(std::int16_t Percent);

// "37%": the percentage (below 0 counts as 0) and "%", no blank between.
std::string ProgressCaption(std::int16_t Percent);

// Where Display goes for its size in twips: half the sum of the bar's top and height (and left
// and width), less half the label's size, so its centre sits 60 twips left of and above the bar's.
TwipsPoint DisplayPlace(double widthTwips, double heightTwips);

}  // namespace zorvane
