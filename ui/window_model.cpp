// Form1's table lookups, its sizes in and out of compact mode and the twips-to-pixels rounding,
// without a toolkit.
#include "ui/window_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorvane {

// At 96 dpi a pixel is 15 twips, so 120 twips gives 8 pixels, and 37.5 twips gives 2.5, which
// rounds to 2.
int TwipsToPixels(double twips, double dotsPerInch) {
  const double twipsPerPixel = kTwipsPerInch / dotsPerInch;
  // nearbyint rounds in the default mode, which sends ties to the even neighbour.
  return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

// Unrounded inverse: 8 pixels at 96 dpi gives 120.0 twips.
double PixelsToTwips(double pixels, double dotsPerInch) {
  return pixels * (kTwipsPerInch / dotsPerInch);
}

PixelSize TwipsToPixels(TwipsSize size, Dpi dpi) {
  return PixelSize{TwipsToPixels(size.width, dpi.x), TwipsToPixels(size.height, dpi.y)};
}

// Each field rounds on its own, so left plus width can differ by one pixel from the rounded right
// edge.
PixelRect TwipsToPixels(TwipsRect rect, Dpi dpi) {
  return PixelRect{TwipsToPixels(rect.left, dpi.x), TwipsToPixels(rect.top, dpi.y),
                   TwipsToPixels(rect.width, dpi.x), TwipsToPixels(rect.height, dpi.y)};
}

const ControlSpec& Form1Control(ControlId id) {
  const auto found = std::find_if(kForm1Controls.begin(), kForm1Controls.end(),
                                  [id](const ControlSpec& control) { return control.id == id; });
  // An id missing from the table throws instead of returning a dangling reference.
  if (found == kForm1Controls.end()) throw std::out_of_range("no such control on Form1");
  return *found;
}

std::array<ControlId, 4> Form1TabOrder() {
  // Fails the build if the number of focusable controls stops matching the fixed array of four,
  // which copy_if fills exactly.
  static_assert(std::count_if(kForm1Controls.begin(), kForm1Controls.end(),
                              [](const ControlSpec& control) {
                                return control.kind != ControlKind::Label;
                              }) == 4,
                "the tab order holds every control that takes the focus");
  std::array<ControlSpec, 4> focusable{};
  std::copy_if(kForm1Controls.begin(), kForm1Controls.end(), focusable.begin(),
               [](const ControlSpec& control) { return control.kind != ControlKind::Label; });
  // Tab positions 1 to 4 give Command1, Command2, Text1, Check1.
  std::sort(focusable.begin(), focusable.end(), [](const ControlSpec& a, const ControlSpec& b) {
    return a.tabPosition < b.tabPosition;
  });
  std::array<ControlId, 4> order{};
  std::transform(focusable.begin(), focusable.end(), order.begin(),
                 [](const ControlSpec& control) { return control.id; });
  return order;
}

CompactModeRequest CompactModeFor(CheckValue value) {
  switch (value) {
    case CheckValue::Unchecked:
      return {false, false};
    case CheckValue::Checked:
      return {true, true};
    case CheckValue::Grayed:
      break;
  }
  // Grayed lands here: no size change, but kept on top.
  return {std::nullopt, true};
}

CheckValue Check1Toggled(CheckValue value) {
  // Unchecked and Grayed both become Checked.
  return value == CheckValue::Checked ? CheckValue::Unchecked : CheckValue::Checked;
}

std::optional<PixelSize> Form1ClientSize(CheckValue value, std::optional<PixelSize> frame,
                                         Dpi dpi) {
  const std::optional<bool> compact = CompactModeFor(value).compact;
  if (!compact) return std::nullopt;
  if (!*compact) return TwipsToPixels(kForm1Client, dpi);
  // In pixels, so that a thin frame keeps exactly the drawn outer size at any scale.
  const PixelSize drawn = TwipsToPixels(kCompactOuterSize, dpi);
  const PixelSize least = TwipsToPixels(kCompactMinimumClient, dpi);
  const PixelSize taken = frame.value_or(PixelSize{});
  return PixelSize{std::max(drawn.width - taken.width, least.width),
                   std::max(drawn.height - taken.height, least.height)};
}

bool CompactModeKeeps(ControlId id) { return id == ControlId::Label1 || id == ControlId::Check1; }

int Check1Width(int captionWidth, Dpi dpi) {
  const PixelRect table = TwipsToPixels(Form1Control(ControlId::Check1).rect, dpi);
  // At 96 dpi the box starts at 96 pixels and is 97 wide in the table, and the client area is 201
  // wide, leaving 105. A 120-pixel caption is held to 105, and an 80-pixel caption is raised to
  // 97.
  const int room = TwipsToPixels(kForm1Client.width, dpi.x) - table.left;
  // Never narrower than the table, even on a screen where the room would be smaller.
  return std::max(table.width, std::min(captionWidth, room));
}

}  // namespace zorvane
