// The progress window: a red bar filling a frame with the percentage written over it, or a
// single line of text in its place.
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "ui/twips.h"

class QLabel;

namespace zorvane {

// Borderless, without a taskbar button, never focused; centred on the screen when first shown.
// Geometry read back by the accessors is in twips, like the constants.
class Template final : public QWidget {
 public:
  static constexpr int kClientWidth = 5055;
  static constexpr int kClientHeight = 615;
  // Back, the frame of the bar; Front shares its left edge, top and height.
  static constexpr int kBackLeft = 120;
  static constexpr int kBackTop = 120;
  static constexpr int kBackWidth = 4815;
  static constexpr int kBackHeight = 375;

  // `owner` keeps the window above it and deletes it.
  explicit Template(QWidget* owner = nullptr);

  // 0..100 shows the window with the bar at that percentage (below 0 counts as 0); 101 and
  // above hide it, leaving bar and caption as they were.
  void Progress(std::int16_t Percent);
  // Shows `Message` instead of the bar; with `Reset` hides the window and restores the bar.
  void Msg(const QString& Message, bool Reset);

  float FrontWidth() const { return frontWidth_; }
  bool FrontVisible() const { return frontVisible_; }
  bool BackVisible() const { return backVisible_; }
  QString DisplayCaption() const;
  QRectF DisplayGeometry() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowWindow();
  void WaitUntilExposed();
  void SetCaption(const QString& caption);
  // Centres the label on the bar by the window's own rule: half the sum of the bar's top and
  // height (and left and width), less half the label's size.
  void PlaceDisplay(QSizeF displaySize);
  void MoveDisplay();
  QSizeF DisplaySize() const;
  QRect ToPixels(double left, double top, double width, double height) const;

  QLabel* display_;
  TwipsPerPixel factors_;
  float frontWidth_ = 615.0F;   // the width at design
  double displayLeft_ = 840.0;  // the label's place at design
  double displayTop_ = 240.0;
  bool frontVisible_ = true;
  bool backVisible_ = true;
  bool everShown_ = false;
};

}  // namespace zorvane
