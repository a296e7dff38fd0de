// Twips to pixels through the screen's logical DPI.
#include "ui/twips.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zorvane {

TwipsPerPixel ScreenTwipsPerPixel(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) return TwipsPerPixel{};
  return TwipsPerPixel{kTwipsPerInch / screen->logicalDotsPerInchX(),
                       kTwipsPerInch / screen->logicalDotsPerInchY()};
}

int TwipsToPixels(double twips, double twipsPerPixel) {
  // nearbyint rounds in the default mode, which sends ties to the even neighbour.
  return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

QSize TwipsToPixels(int widthTwips, int heightTwips, TwipsPerPixel factors) {
  return QSize(TwipsToPixels(widthTwips, factors.x), TwipsToPixels(heightTwips, factors.y));
}

QRect TwipsToPixels(int left, int top, int widthTwips, int heightTwips, TwipsPerPixel factors) {
  return QRect(QPoint(TwipsToPixels(left, factors.x), TwipsToPixels(top, factors.y)),
               TwipsToPixels(widthTwips, heightTwips, factors));
}

}  // namespace zorvane
