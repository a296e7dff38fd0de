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

// Borderless, without a taskbar button, never focused; made hidden, and sized for and centred on
// its owner's screen when first shown (ui/progress_model.h's FirstShowOn).
class Template final : public QWidget, public ProgressSink, private ProgressView {
 public:
  Template();

  // The main window, which this one stays above while shown: its transient parent. Set before the
  // first Progress.
  void SetOwner(QWidget& owner);

  // 0..100 shows the window with the bar at that percentage (below 0 counts as 0); 101 and
  // above hide it, leaving bar and caption as they were.
  void Progress(std::int16_t Percent) override;
  // Shows `Message` instead of the bar; with `Reset` hides the window and restores the bar.
  void Msg(const QString& Message, bool Reset);

  // The bar's value and its text as assistive technology reads them.
  const BarValue& Value() const { return state_.value; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Show() override;
  void Hide() override;
  void SetCaption(std::string_view caption) override;
  TwipsExtent CaptionSize() const override;
  void SetValue(const BarValue& value) override;
  void SendValue() override;
  void Repaint() override;

  void PlaceOnFirstShow();
  void WaitUntilExposed();
  void MoveDisplay();

  QLabel* display_ = nullptr;
  QPointer<QWidget> owner_;
  Dpi dpi_;
  ProgressState state_;
  bool everShown_ = false;
  HighContrastSetting highContrast_;
};

}  // namespace zorvane
