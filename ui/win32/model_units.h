// The window model in Win32's terms: pixel rectangles as RECT, colours as COLORREF.
#pragma once

#include <windows.h>

#include "ui/window_model.h"

namespace zorvane {

inline RECT ToRect(PixelRect pixels) {
  return RECT{pixels.left, pixels.top, pixels.left + pixels.width, pixels.top + pixels.height};
}

inline COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

}  // namespace zorvane
