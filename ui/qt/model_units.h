// The window model in Qt's terms: the screen's DPI, pixel sizes as QSize and QRect, colours.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include "ui/window_model.h"

class QWidget;

namespace zorvane {

// The logical DPI of the screen the widget is on, so the window grows with the desktop's scaling.
Dpi ScreenDpi(const QWidget& widget);

inline QRect ToQRect(PixelRect pixels) {
  return QRect(pixels.left, pixels.top, pixels.width, pixels.height);
}

QSize ToPixels(TwipsSize size, Dpi dpi);
QRect ToPixels(TwipsRect rect, Dpi dpi);

inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace zorvane
