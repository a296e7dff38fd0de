// The high-contrast setting and the system's colours.
#include "ui/win32/theme_colours.h"

#include "ui/win32/model_units.h"

namespace zorvane {

namespace {

// Maps a system colour to its GetSysColor index; Highlight, and any value outside the enum, falls
// through to COLOR_HIGHLIGHT, so the switch needs no default.
int SystemColourIndex(SystemColour colour) {
  switch (colour) {
    case SystemColour::Window:
      return COLOR_WINDOW;
    case SystemColour::WindowText:
      return COLOR_WINDOWTEXT;
    case SystemColour::Highlight:
      break;
  }
  return COLOR_HIGHLIGHT;
}

}  // namespace

bool HighContrastOn() {
  HIGHCONTRASTW settings{};
  settings.cbSize = sizeof(settings);
  // A failed query reads as off, as does a successful one without the on flag.
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(settings), &settings, 0) != FALSE &&
         (settings.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

COLORREF ToColorRef(const ThemeColour& colour) {
  // Only an Rgb is fixed; a SystemColour is read from the system on each call.
  if (const Rgb* own = std::get_if<Rgb>(&colour)) return ToColorRef(*own);
  return GetSysColor(SystemColourIndex(std::get<SystemColour>(colour)));
}

}  // namespace zorvane
