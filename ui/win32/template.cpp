// The progress window. The report is written on the window's own thread, so every Progress call
// paints the window there and then (UpdateWindow) instead of leaving it to the message loop,
// which does not run until the report is done.
#include "ui/win32/template.h"

#include <oleacc.h>

#include <optional>

#include "ui/accessibility_model.h"
#include "ui/contrast_colours.h"
#include "ui/win32/model_units.h"
#include "ui/win32/theme_colours.h"
#include "ui/win32/win32_text.h"

namespace zorvane {

namespace {

constexpr wchar_t kTemplateClass[] = L"ZorvaneTemplate";

void RegisterTemplateClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kTemplateClass;
  RegisterClassExW(&windowClass);
}

// A monitor's whole area, and the DPI a window there is drawn at.
ScreenArea ScreenAreaOf(HMONITOR monitor, UINT dpi) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(monitor, &info);
  const RECT& area = info.rcMonitor;
  return ScreenArea{PixelRect{area.left, area.top, area.right - area.left, area.bottom - area.top},
                    Dpi{static_cast<double>(dpi), static_cast<double>(dpi)}};
}

void Outline(HDC dc, const RECT& shape, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &shape, brush);
  DeleteObject(brush);
}

}  // namespace

void Template::CreateHidden() {
  // Made just before its first show, so it is measured and placed once, on the screen the
  // progress model picks: the owner's, or without one the primary screen, where a window without
  // an owner or a place of its own would open.
  std::optional<ScreenArea> ownersScreen;
  if (owner_ != nullptr) {
    ownersScreen =
        ScreenAreaOf(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), GetDpiForWindow(owner_));
  }
  const ScreenArea primary =
      ScreenAreaOf(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), GetDpiForSystem());
  const FirstShowLayout layout = FirstShowOn(ownersScreen, primary);
  dpi_ = layout.dpi;
  displayFont_.Create(kDisplayPointSize, static_cast<UINT>(dpi_.y));
  caption_ = ToWide(kDisplayDesignCaption);
  RegisterTemplateClass(instance_, WindowProc);
  const PixelRect& place = layout.place;
  // The title shows nowhere; it names the window for assistive technology.
  CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kTemplateClass,
                  ToWide(kTemplateAccessibleName).c_str(), WS_POPUP, place.left, place.top,
                  place.width, place.height, owner_, nullptr, instance_, this);
  highContrast_.WindowMade();
  annotations_.SetText(window_, AccessibleText::Name, ToWide(kTemplateAccessibleName));
  annotations_.SetRole(window_, ROLE_SYSTEM_PROGRESSBAR);
  annotations_.SetNumber(window_, AccessibleNumber::RangeMinimum, kBarMinimum);
  annotations_.SetNumber(window_, AccessibleNumber::RangeMaximum, kBarMaximum);
}

Template::~Template() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void Template::Progress(std::int16_t Percent) { zorvane::Progress(state_, *this, Percent); }

void Template::Msg(std::string_view Message, bool Reset) {
  zorvane::Msg(state_, *this, Message, Reset);
}

void Template::Show() {
  if (window_ == nullptr) CreateHidden();
  ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void Template::Hide() {
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

void Template::SetCaption(std::string_view caption) { caption_ = ToWide(caption); }

TwipsExtent Template::CaptionSize() const {
  const SIZE pixels = displayFont_.Measure(window_, caption_);
  return TwipsExtent{PixelsToTwips(pixels.cx, dpi_.x), PixelsToTwips(pixels.cy, dpi_.y)};
}

void Template::SetValue(const BarValue& value) {
  annotations_.SetText(window_, AccessibleText::Value, ToWide(value.text));
  annotations_.SetNumber(window_, AccessibleNumber::RangeValue, value.percent);
}

void Template::SendValue() {
  // Sent out of context: a screen reader hears it while the report is still being written.
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

void Template::Repaint() {
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

void Template::Paint(HDC dc) const {
  RECT client{};
  GetClientRect(window_, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const bool highContrast = highContrast_.On();
  for (const PaintStep& step : PaintList(state_, dpi_)) {
    const RECT shape = ToRect(step.rect);
    const COLORREF colour = ToColorRef(TemplateColour(step.colour, highContrast));
    switch (step.kind) {
      case PaintKind::Outline:
        Outline(dc, shape, colour);
        break;
      case PaintKind::Fill: {
        HBRUSH fill = CreateSolidBrush(colour);
        FillRect(dc, &shape, fill);
        DeleteObject(fill);
        break;
      }
      case PaintKind::Caption:
        PaintCaption(dc, step.rect, colour, highContrast);
        break;
    }
  }
}

void Template::PaintCaption(HDC dc, PixelRect place, COLORREF colour, bool highContrast) const {
  const HGDIOBJ previous = SelectObject(dc, displayFont_.Get());
  const std::optional<ThemeColour> backdrop = CaptionBackdrop(highContrast);
  SetBkMode(dc, backdrop ? OPAQUE : TRANSPARENT);
  if (backdrop) SetBkColor(dc, ToColorRef(*backdrop));
  SetTextColor(dc, colour);
  TextOutW(dc, place.left, place.top, caption_.c_str(), static_cast<int>(caption_.size()));
  SelectObject(dc, previous);
}

LRESULT CALLBACK Template::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<Template*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<Template*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND:
      // Paint fills the whole window itself, so the bar does not flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      if (self != nullptr) self->Paint(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      // The theme's colours, and perhaps high contrast, changed.
      if (self != nullptr) self->highContrast_.SettingsChanged();
      InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_DESTROY:
      if (self != nullptr) self->annotations_.Clear(window);
      break;
    case WM_NCDESTROY:
      // Destroyed with its owner: the handle must not be destroyed a second time.
      if (self != nullptr) self->window_ = nullptr;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zorvane
