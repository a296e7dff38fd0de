// A window's pixels as it paints them, asked of the window itself (PrintWindow), so that no other
// window on the screen can cover them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace zorvane::testing {

class WindowCapture {
 public:
  explicit WindowCapture(HWND window);

  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF At(int x, int y) const;
  bool operator==(const WindowCapture&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  // Top row first, each pixel 0x00RRGGBB.
  std::vector<std::uint32_t> pixels_;
};

// Near black: each channel below a quarter.
inline bool IsDark(COLORREF colour) {
  return GetRValue(colour) < 64 && GetGValue(colour) < 64 && GetBValue(colour) < 64;
}

}  // namespace zorvane::testing
