// The progress window: a red bar filling a frame with the percentage written over it, or a
// single line of text in its place.
#pragma once

// The core's headers come before Qt's, which defines `slots` as a macro.
#include "report/progress_sink.h"
#include "ui/progress_model.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;

namespace zorvane {

// Borderless, without a taskbar button, never focused; made hidden, and centred on the screen
// when first shown. Geometry read back by the accessors is in twips, like the model.
class Template final : public QWidget, public ProgressSink {
 public:
  Template();

  // The window it stays above while shown (the main window); its transient parent.
  void KeepAbove(QWidget& owner);

  // 0..100 shows the window with the bar at that percentage (below 0 counts as 0); 101 and
  // above hide it, leaving bar and caption as they were.
  void Progress(std::int16_t Percent) override;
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
  void PlaceOnFirstShow();
  void WaitUntilExposed();
  void SetCaption(const QString& caption);
  void PlaceDisplay(QSizeF displaySize);
  void MoveDisplay();
  QSizeF DisplaySize() const;
  QRect ToPixels(double left, double top, double width, double height) const;

  QLabel* display_;
  QPointer<QWidget> owner_;
  Dpi dpi_;
  float frontWidth_ = kFrontDesignWidth;
  TwipsPoint displayPlace_ = kDisplayDesignPlace;
  bool frontVisible_ = true;
  bool backVisible_ = true;
  bool everShown_ = false;
};

}  // namespace zorvane
