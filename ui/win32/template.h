// The progress window as a borderless Win32 popup: the bar and its percentage, drawn from the
// shared progress model. It never takes the focus.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "report/progress_sink.h"
#include "ui/progress_model.h"
#include "ui/win32/dialog_font.h"

namespace zorvane {

class Template final : public ProgressSink {
 public:
  // Created hidden; `owner` (the main window) keeps it above itself and destroys it with itself.
  Template(HINSTANCE instance, HWND owner);
  ~Template() override;
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  // 0..100 shows the bar and repaints it before returning, 101 and above hide the window.
  void Progress(std::int16_t Percent) override;
  // Shows `Message` in place of the bar; with `Reset`, hides the window and brings the bar back.
  void Msg(std::string_view Message, bool Reset);

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc) const;
  void ShowWithoutActivating();
  void PlaceDisplay();
  void RepaintNow();

  HWND window_ = nullptr;
  Dpi dpi_;
  DialogFont displayFont_;
  float frontWidth_ = kFrontDesignWidth;
  std::wstring caption_;
  TwipsPoint displayPlace_ = kDisplayDesignPlace;
  bool barVisible_ = true;
  bool everShown_ = false;
};

// The one progress window, created the first time the report command reports progress.
class LazyTemplate final : public ProgressSink {
 public:
  LazyTemplate(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {}

  void Progress(std::int16_t Percent) override { Get().Progress(Percent); }
  Template& Get();

 private:
  HINSTANCE instance_;
  HWND owner_;
  std::unique_ptr<Template> window_;
};

}  // namespace zorvane
