// What the main window's controller asks of a window: the small set of changes each front end
// makes with its own toolkit. Controls are named by their place in the window model.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/window_model.h"

namespace zorvane {

class Form1View {
 public:
  virtual ~Form1View() = default;

  // Command1's and Command2's captions, and Label1's, which widens to fit its caption.
  virtual void SetCaption(ControlId id, std::string_view caption) = 0;
  virtual void SetVisible(ControlId id, bool visible) = 0;
  virtual void SetEnabled(ControlId id, bool enabled) = 0;
  // What assistive technology reads as the control's description; a change is announced.
  virtual void SetDescription(ControlId id, std::string_view description) = 0;
  // Said by a screen reader at once, wherever the focus is, without moving it or changing what
  // any control says of itself.
  virtual void Announce(std::string_view text) = 0;
  // Check1's value, set without raising its click.
  virtual void SetCheck1Value(CheckValue value) = 0;

  // Draws the focused control's focus frame (and the access keys) from now on, however the window
  // was reached: a window opened or activated with the mouse would otherwise hide them until a
  // key is pressed.
  virtual void ShowFocusCues() = 0;
  // The control that has the keyboard focus within the window, if any.
  virtual std::optional<ControlId> FocusedControl() const = 0;
  virtual void SetFocus(ControlId id) = 0;
  // Text1's text, whole.
  virtual std::string Text1Text() const = 0;
  virtual void SelectAllOfText1() = 0;

  // The frame the window system draws around the client area (left and right, top and bottom
  // together) in pixels at WindowDpi(), once it has reported one.
  virtual std::optional<PixelSize> FrameSize() const = 0;
  virtual Dpi WindowDpi() const = 0;
  // The client area's size, kept at its place: the window's corner stays where it is.
  virtual void SetClientSize(PixelSize client) = 0;
  // Whether the taskbar and the window switcher list the window.
  virtual void SetListedInSwitchers(bool listed) = 0;
  // Whether the window system can keep a window above the others.
  virtual bool CanKeepAbove() const = 0;
  // Sets or clears stay-on-top of f without moving, resizing or activating it, and without
  // showing or hiding it: a hidden window stays hidden, and is above the others once shown. The
  // main window's public operation: each front end implements it here, once.
  virtual void SetWindowOnTop(FormId f, bool bAlwaysOnTop) = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;
  virtual void Show() = 0;
  // Closes the window for good: it goes, the progress window it owns with it, and the program's
  // loop ends.
  virtual void Unload() = 0;
};

}  // namespace zorvane
