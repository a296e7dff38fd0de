// The window model in Win32's terms: pixel rectangles as RECT, colours as COLORREF.
#pragma once

#include <windows.h>

#include "ui/window_model.h"

namespace zorvane {

inline RECT ToRect(PixelRect pixels) {
  return RECT{pixels.left, pixels.top, pixels.left + pixels.width, pixels.top + pixels.height};
}

}  // namespace zorvane
