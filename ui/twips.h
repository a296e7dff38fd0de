// Twips (1/1440 inch), the unit of every window size and position, converted to pixels.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zorvane {

inline constexpr double kTwipsPerInch = 1440.0;

// Horizontal and vertical twips per pixel: 15 at 96 dots per inch.
struct TwipsPerPixel {
  double x = 15.0;
  double y = 15.0;
};

// The factors of the screen the widget is on, from its logical DPI, so the window grows with
// the desktop's scaling.
TwipsPerPixel ScreenTwipsPerPixel(const QWidget& widget);

// The nearest whole pixel, ties to even. Fractional twips come from the progress bar's width.
int TwipsToPixels(double twips, double twipsPerPixel);

QSize TwipsToPixels(int widthTwips, int heightTwips, TwipsPerPixel factors);
QRect TwipsToPixels(int left, int top, int widthTwips, int heightTwips, TwipsPerPixel factors);

}  // namespace zorvane
