// PrintWindow into a 32-bit top-down bitmap.
#include "tests/win32/window_capture.h"

namespace zorvane::testing {

// The size comes from the window rectangle, so the frame is included; pixels_ stays empty if the
// section or PrintWindow fails.
WindowCapture::WindowCapture(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  width_ = outer.right - outer.left;
  height_ = outer.bottom - outer.top;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = width_;
  // A negative height makes the bitmap top-down, so row y in memory is row y from the top, as At
  // expects.
  format.bmiHeader.biHeight = -height_;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  if (bits != nullptr && PrintWindow(window, dc, 0) != FALSE) {
    // GDI may batch drawing, so this flushes it before the bits are read.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    pixels_.assign(first, first + static_cast<std::size_t>(width_) * height_);
  }
  // The bitmap is selected out first, since a bitmap still selected into a DC cannot be deleted.
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

COLORREF WindowCapture::At(int x, int y) const {
  if (pixels_.empty()) return CLR_INVALID;
  const std::uint32_t pixel = pixels_.at(static_cast<std::size_t>(y) * width_ + x);
  // Each 32-bit BI_RGB pixel holds red in bits 16 to 23 and blue in the low byte; for example
  // 0x00FF8000 gives RGB(255, 128, 0).
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace zorvane::testing
