// The progress window: a red bar filling a frame with the percentage written over it, or a
// single line of text in its place.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string_view>

#include "report/progress_sink.h"
#include "ui/contrast_colours.h"
#include "ui/progress_model.h"

class QLabel;

namespace zorvane {

// Borderless, without a taskbar button, never focused; made hidden, and centred on the screen
// when first shown.
class Template final : public QWidget, public ProgressSink, private ProgressView {
 public:
  Template();

  // The window it stays above while shown (the main window); its transient parent.
  void KeepAbove(QWidget& owner);

  // 0..100 shows the window with the bar at that percentage (below 0 counts as 0); 101 and
  // above hide it, leaving bar and caption as they were.
  void Progress(std::int16_t Percent) override;
  // Shows `Message` instead of the bar; with `Reset` hides the window and restores the bar.
  void Msg(const QString& Message, bool Reset);

  // The caption and the bar's percentage as assistive technology reads them.
  QString DisplayCaption() const;
  std::int16_t Value() const { return value_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Show() override;
  void Hide() override;
  void SetCaption(std::string_view caption) override;
  TwipsExtent CaptionSize() const override;
  void SetValue(std::int16_t Percent) override;
  void SendValue() override;
  void Repaint() override;

  void PlaceOnFirstShow();
  void WaitUntilExposed();
  void MoveDisplay();

  QLabel* display_ = nullptr;
  QPointer<QWidget> owner_;
  Dpi dpi_;
  ProgressState state_;
  std::int16_t value_ = 0;
  bool everShown_ = false;
  HighContrastSetting highContrast_;
};

}  // namespace zorvane
