// The progress window as a borderless Win32 popup: the bar and its percentage, drawn from the
// shared progress model, and a progress bar with its value and range to assistive technology. It
// never takes the focus.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "report/progress_sink.h"
#include "ui/contrast_colours.h"
#include "ui/progress_model.h"
#include "ui/win32/accessible_annotations.h"
#include "ui/win32/dialog_font.h"
#include "ui/win32/theme_colours.h"

namespace zorvane {

class Template final : public ProgressSink, private ProgressView {
 public:
  // The window is made hidden on the first call that shows it. `annotations` outlives it.
  Template(HINSTANCE instance, AccessibleAnnotations& annotations)
      : instance_(instance), annotations_(annotations), highContrast_(HighContrastOn) {}
  ~Template() override;
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  // 0..100 shows the bar and repaints it before returning, 101 and above hide the window.
  void Progress(std::int16_t Percent) override;
  // Shows `Message` in place of the bar; with `Reset`, hides the window and brings the bar back.
  void Msg(std::string_view Message, bool Reset);

  // The main window, which keeps this one above itself and destroys it with itself. Set before
  // the first Progress: the window is sized for and centred on the owner's screen when first
  // shown (ui/progress_model.h's FirstShowOn).
  void SetOwner(HWND owner) { owner_ = owner; }

  // Null until the window has been made.
  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void CreateHidden();
  void Paint(HDC dc) const;
  void PaintCaption(HDC dc, PixelRect place, COLORREF colour, bool highContrast) const;

  // Shown without taking the focus; made on the first show.
  void Show() override;
  void Hide() override;
  void SetCaption(std::string_view caption) override;
  TwipsExtent CaptionSize() const override;
  // The value assistive technology reads, and its change sent at once.
  void SetValue(const BarValue& value) override;
  void SendValue() override;
  // Paints the window there and then (UpdateWindow).
  void Repaint() override;

  HINSTANCE instance_;
  AccessibleAnnotations& annotations_;
  HWND owner_ = nullptr;
  HWND window_ = nullptr;
  Dpi dpi_;
  DialogFont displayFont_;
  ProgressState state_;
  std::wstring caption_;
  HighContrastSetting highContrast_;
};

}  // namespace zorvane
