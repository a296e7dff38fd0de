// The progress window's bar width, caption and label placement, without a toolkit.
#include "ui/progress_model.h"

#include <algorithm>

namespace zorvane {

namespace {

std::int16_t ShownPercent(std::int16_t Percent) { return std::max<std::int16_t>(Percent, 0); }

}  // namespace

float FrontWidth(std::int16_t Percent) {
  // Divide, then multiply, and keep single precision, as the bar always has.
  return static_cast<float>(kBackRect.width / 100.0 * ShownPercent(Percent));
}

std::string ProgressCaption(std::int16_t Percent) {
  return std::to_string(ShownPercent(Percent)) + "%";
}

TwipsPoint DisplayPlace(double widthTwips, double heightTwips) {
  return TwipsPoint{(kBackRect.width + kBackRect.left) / 2.0 - widthTwips / 2.0,
                    (kBackRect.height + kBackRect.top) / 2.0 - heightTwips / 2.0};
}

}  // namespace zorvane
