// The colour rule's colours in Qt: the program's own as they are, the theme's from the palette.
#pragma once

#include <QColor>
#include <QPalette>
#include <variant>

#include "ui/contrast_colours.h"
#include "ui/qt/model_units.h"

namespace zorvane {

// The reading a window's HighContrastSetting takes: always off. Qt 6.4 has no high-contrast
// query (QStyleHints has none; 6.5 adds colorScheme(), which says only light or dark, and 6.10
// QAccessibilityHints::contrastPreference()), and on Linux nothing else tells the program. A
// high-contrast desktop reaches Qt 6.4 as a palette, which the theme's colours follow; Label1 and
// the bar keep the program's own.
inline bool HighContrastOn() { return false; }

inline QColor ToQColor(const ThemeColour& colour, const QPalette& palette) {
  if (const Rgb* own = std::get_if<Rgb>(&colour)) return ToQColor(*own);
  switch (std::get<SystemColour>(colour)) {
    case SystemColour::Window:
      return palette.color(QPalette::Window);
    case SystemColour::WindowText:
      return palette.color(QPalette::WindowText);
    case SystemColour::Highlight:
      break;
  }
  return palette.color(QPalette::Highlight);
}

}  // namespace zorvane
