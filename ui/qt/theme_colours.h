// The colour rule's colours in Qt: the program's own as they are, the theme's from the palette.
#pragma once

#include <QColor>
#include <QPalette>
#include <variant>

#include "ui/contrast_colours.h"
#include "ui/qt/model_units.h"

namespace zorvane {

// Qt has no high-contrast switch of its own: a high-contrast desktop reaches it as a palette,
// which the theme's colours follow.
inline constexpr bool kQtHighContrast = false;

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
