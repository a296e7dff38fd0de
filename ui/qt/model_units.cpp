// Twips to Qt pixels, rounded as the window model rounds them.
#include "ui/qt/model_units.h"

namespace zorvane {

QSize ToPixels(TwipsSize size, Dpi dpi) {
  const PixelSize pixels = TwipsToPixels(size, dpi);
  return QSize(pixels.width, pixels.height);
}

QRect ToPixels(TwipsRect rect, Dpi dpi) { return ToQRect(TwipsToPixels(rect, dpi)); }

}  // namespace zorvane
