// Which colours Label1 and the progress window paint with: the program's own, or under a
// high-contrast theme the theme's, which the user picked to be readable.
#pragma once

#include <optional>
#include <variant>

#include "ui/progress_model.h"
#include "ui/window_model.h"

namespace zorvane {

// A colour of the user's theme; each toolkit reads its value.
enum class SystemColour { Window, WindowText, Highlight };

// The program's own colour, or the theme's.
using ThemeColour = std::variant<Rgb, SystemColour>;

struct LabelColours {
  ThemeColour background;
  ThemeColour text;
};

// Black on red, or the theme's text on the theme's window colour.
inline LabelColours Label1Colours(bool highContrast) {
  if (highContrast) return {SystemColour::Window, SystemColour::WindowText};
  return {kLabel1Background, kLabel1Text};
}

// A colour of the progress window's paint list. Under high contrast the filled part of the bar
// takes the theme's highlight and every line its text colour.
inline ThemeColour TemplateColour(PaintColour colour, bool highContrast) {
  switch (colour) {
    case PaintColour::WindowText:
      return SystemColour::WindowText;
    case PaintColour::FrontFill:
      if (highContrast) return SystemColour::Highlight;
      return kFrontFill;
    case PaintColour::Black:
      break;
  }
  if (highContrast) return SystemColour::WindowText;
  return Rgb{0, 0, 0};
}

// What the percentage is written on: nothing (the bar shows through), or under high contrast the
// theme's window colour, since its text colour need not be readable on its highlight.
inline std::optional<ThemeColour> CaptionBackdrop(bool highContrast) {
  if (highContrast) return SystemColour::Window;
  return std::nullopt;
}

}  // namespace zorvane
