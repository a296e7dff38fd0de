// The main window as a plain Win32 window: latest prime, Start/Stop/Resume, Report, compact
// mode and the batch size, drawn from the shared window model.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/contrast_colours.h"
#include "ui/form1_controller.h"
#include "ui/form1_edges.h"
#include "ui/form1_view.h"
#include "ui/key_press.h"
#include "ui/win32/accessible_annotations.h"
#include "ui/win32/announcer.h"
#include "ui/win32/dialog_font.h"
#include "ui/win32/tick_timer.h"
#include "ui/window_model.h"

namespace zorvane {

class Form1 final : private Form1View {
 public:
  // Creates the window and its controls and runs Form_Load: the search is reset, the window
  // shown with the focus on Command1. `annotations` outlives the window.
  Form1(HINSTANCE instance, const Form1Edges& edges, AccessibleAnnotations& annotations);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  HWND Handle() const { return window_; }
  HWND Control(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
  // The window itself or one of its controls.
  bool Owns(HWND window) const;
  TickTimer& Timer1() { return timer_; }

  // An Alt shortcut pressed in the window, and the controller's verdict on it.
  ShortcutVerdict Shortcut(char key, KeyPress press) { return controller_->Shortcut(key, press); }
  // Enter pressed in the window, wherever the focus is; a held key's repeats do nothing.
  void Enter(KeyPress press) { controller_->Enter(FocusedControl(), press); }

  void Timer1_Timer();

  void SetWindowOnTop(FormId f, bool bAlwaysOnTop) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Each message the window handles goes to its step below; the rest to DefWindowProcW.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void HandleCommand(int id, int code);
  LRESULT DefaultButtonId() const;
  // WM_DRAWITEM: true when it was Label1's, which Form1 draws.
  bool DrawItem(const DRAWITEMSTRUCT& item) const;
  // WM_SETTINGCHANGE and WM_SYSCOLORCHANGE: high contrast read again, and perhaps a new frame.
  void SettingsChanged();
  void Activate(WPARAM activation);
  // WM_DPICHANGED: the controls laid out for the new scale, the window put where the system
  // suggests, and the mode's size applied.
  void DpiChanged(const RECT& suggested);
  // WM_GETMINMAXINFO: the least size is compact mode's least client area in its frame.
  void AllowCompactSize(MINMAXINFO& limits) const;
  // WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE and WM_TIMER: Timer1's ticks while the window is dragged.
  void DragTicks(UINT message, WPARAM timerId);
  // WM_DESTROY: the annotations cleared while the controls still exist, and the loop ended.
  void Destroyed();

  void CreateControls(HINSTANCE instance);
  void PlaceControls();
  // Label1's size for `caption`, the text it shows.
  void FitLabel1(std::wstring_view caption);
  void PaintLabel1(const DRAWITEMSTRUCT& item) const;
  // In form1_annotations.cpp: the names, descriptions, roles and shortcuts assistive technology
  // reads, and the announcements. ShowFocusCues is there too.
  void AnnotateControls();
  void ClearAnnotations();
  void Check1_Click();

  void SetCaption(ControlId id, std::string_view caption) override;
  void SetVisible(ControlId id, bool visible) override;
  void SetEnabled(ControlId id, bool enabled) override;
  void SetDescription(ControlId id, std::string_view description) override;
  void Announce(std::string_view text) override;
  void SetCheck1Value(CheckValue value) override;
  void ShowFocusCues() override;
  std::optional<ControlId> FocusedControl() const override;
  void SetFocus(ControlId id) override;
  std::string Text1Text() const override;
  void SelectAllOfText1() override;
  std::optional<PixelSize> FrameSize() const override;
  Dpi WindowDpi() const override;
  void SetClientSize(PixelSize client) override;
  void SetListedInSwitchers(bool listed) override;
  bool CanKeepAbove() const override;
  void SetTimerEnabled(bool enabled) override;
  void Show() override;
  void Unload() override;

  TickTimer timer_;
  HWND window_ = nullptr;
  std::array<HWND, kForm1Controls.size()> controls_{};
  DialogFont font_;
  AccessibleAnnotations& annotations_;
  Announcer announcer_;
  // What Label1 shows. Its window text is its accessible name, which stays put while this
  // changes with every tick.
  std::wstring label1Text_;
  HighContrastSetting highContrast_;
  std::unique_ptr<Form1Controller> controller_;
};

}  // namespace zorvane
