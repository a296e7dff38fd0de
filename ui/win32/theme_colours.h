// The theme's colours in Win32's terms: whether a high-contrast theme is on, and a colour of the
// model or the theme as a COLORREF.
#pragma once

#include <windows.h>

#include "ui/contrast_colours.h"

namespace zorvane {

// Asks the system on each call: the reading a window's HighContrastSetting takes when it is made
// and on WM_SETTINGCHANGE and WM_SYSCOLORCHANGE.
bool HighContrastOn();

COLORREF ToColorRef(const ThemeColour& colour);

}  // namespace zorvane
