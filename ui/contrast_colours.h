// Which colours Label1 and the progress window paint with: the program's own, or under a
// high-contrast theme the theme's, which the user picked to be readable; and when a window reads
// that setting.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <variant>

#include "ui/progress_model.h"
#include "ui/window_model.h"

namespace zorvane {

// Whether a high-contrast theme is on, as every window knows it: read when the window is made
// and again each time the system says its theme or settings changed, never while painting, so
// that a paint is quick and every part of a window paints with the same answer.
class HighContrastSetting {
 public:
  // `read` asks the system; the front end supplies it.
  explicit HighContrastSetting(std::function<bool()> read) : read_(std::move(read)) {}

  void WindowMade() { Read(); }
  void SettingsChanged() { Read(); }
  // Off until the window is made.
  bool On() const { return on_; }

 private:
  void Read() { on_ = read_(); }

  std::function<bool()> read_;
  bool on_ = false;
};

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
