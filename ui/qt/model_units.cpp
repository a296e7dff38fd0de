// Twips to Qt pixels through the screen's logical DPI.
#include "ui/qt/twips.h"

#include <QScreen>
#include <QWidget>

namespace zorvane {

Dpi ScreenDpi(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) return Dpi{};
  return Dpi{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

QSize ToPixels(TwipsSize size, Dpi dpi) {
  const PixelSize pixels = TwipsToPixels(size, dpi);
  return QSize(pixels.width, pixels.height);
}

QRect ToPixels(TwipsRect rect, Dpi dpi) { return ToQRect(TwipsToPixels(rect, dpi)); }

}  // namespace zorvane
