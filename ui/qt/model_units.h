// The window model in Qt's terms: pixel sizes and rectangles as QSize and QRect, twips turned into
// them at a DPI, colours as QColor.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include "ui/window_model.h"

namespace zorvane {

inline QRect ToQRect(PixelRect pixels) {
  return QRect(pixels.left, pixels.top, pixels.width, pixels.height);
}

QSize ToPixels(TwipsSize size, Dpi dpi);
QRect ToPixels(TwipsRect rect, Dpi dpi);

inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace zorvane
