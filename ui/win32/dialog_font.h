// The system's dialog font at a point size and a screen's DPI, and the size of a text in it.
#pragma once

#include <windows.h>

#include <string_view>

namespace zorvane {

class DialogFont {
 public:
  DialogFont() = default;
  ~DialogFont();
  DialogFont(const DialogFont&) = delete;
  DialogFont& operator=(const DialogFont&) = delete;

  // Makes the font anew, for a window that moved to a screen of another DPI.
  void Create(int pointSize, UINT dpi);
  HFONT Get() const { return font_; }

  // The text's width and height in pixels, as `window` would draw it in this font.
  SIZE Measure(HWND window, std::wstring_view text) const;

 private:
  HFONT font_ = nullptr;
};

}  // namespace zorvane
