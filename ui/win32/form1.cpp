// The main window in Win32: its controls made from the window model, its messages turned into calls
// on the controller, and Label1 painted.
#include "ui/win32/form1.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "ui/accessibility_model.h"
#include "ui/win32/model_units.h"
#include "ui/win32/theme_colours.h"
#include "ui/win32/win32_text.h"

namespace zorvane {

namespace {

constexpr wchar_t kForm1Class[] = L"ZorvaneForm1";
// The window kind's title bar. Windows keeps a window out of the taskbar and Alt+Tab only as a
// tool window, which has no minimise box: it is never minimised, so it never needs listing.
static_assert(kForm1Kind.listedWhileShown || !kForm1Kind.minimiseBox,
              "a window left out of the taskbar has no minimise box");
constexpr DWORD kForm1Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN |
                              (kForm1Kind.minimiseBox ? DWORD{WS_MINIMIZEBOX} : 0) |
                              (kForm1Kind.maximiseBox ? DWORD{WS_MAXIMIZEBOX} : 0);
constexpr DWORD kForm1ExStyle =
    (kForm1Kind.listedWhileShown ? 0 : DWORD{WS_EX_TOOLWINDOW}) | WS_EX_CONTROLPARENT;
constexpr int kIconId = 1;
// While the window is dragged the system runs a loop of its own, which never looks at Timer1;
// a plain window timer carries the ticks meanwhile, at the 10 ms it can do.
constexpr UINT_PTR kDragTickTimer = 1;

int ControlWindowId(ControlId id) { return 100 + static_cast<int>(id); }

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

ControlClass ClassOf(const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlKind::Label:
      // Drawn by Form1, so that the text can change without the label's name changing.
      return {L"STATIC", SS_OWNERDRAW, 0};
    case ControlKind::CheckBox:
      return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::PushButton: {
      const DWORD button = spec.id == ControlId::Command1 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      return {L"BUTTON", button | WS_TABSTOP, 0};
    }
    case ControlKind::TextBox:
      return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", 0, 0};
}

// The text box keeps the whole-text selection its focus gave it, also when a click gave the
// focus: the click would otherwise put the caret where it landed.
LRESULT CALLBACK Text1Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           UINT_PTR subclass, DWORD_PTR /*data*/) {
  if (message == WM_LBUTTONDOWN && GetFocus() != window) {
    SetFocus(window);
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, Text1Proc, subclass);
  return DefSubclassProc(window, message, wParam, lParam);
}

void RegisterForm1Class(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconId));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kForm1Class;
  RegisterClassExW(&windowClass);
}

}  // namespace

Form1::Form1(HINSTANCE instance, const Form1Edges& edges, AccessibleAnnotations& annotations)
    : timer_(std::chrono::milliseconds(kTimer1IntervalMilliseconds)),
      annotations_(annotations),
      announcer_(annotations),
      label1Text_(ToWide(Form1Control(ControlId::Label1).caption)),
      highContrast_(HighContrastOn) {
  // Checks the edges before the window is made.
  Form1View& view = *this;
  controller_ = std::make_unique<Form1Controller>(edges, view);
  RegisterForm1Class(instance, WindowProc);
  CreateWindowExW(kForm1ExStyle, kForm1Class, ToWide(kForm1Caption).c_str(), kForm1Style,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                  instance, this);
  highContrast_.WindowMade();
  CreateControls(instance);
  announcer_.Create(window_, instance);
  AnnotateControls();
  PlaceControls();
  controller_->Form_Load();
}

Form1::~Form1() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void Form1::CreateControls(HINSTANCE instance) {
  // Tab follows the order the controls were made in, so the focusable ones come first.
  const auto create = [&](ControlId id) {
    const ControlSpec& spec = Form1Control(id);
    const ControlClass kind = ClassOf(spec);
    const DWORD visible = spec.visible ? WS_VISIBLE : 0;
    // Label1's window text is never shown: it is the name assistive technology reads.
    const std::string_view text =
        id == ControlId::Label1 ? Form1Access(ControlId::Label1).name : spec.caption;
    controls_[static_cast<std::size_t>(id)] = CreateWindowExW(
        kind.exStyle, kind.name, ToWide(text).c_str(), WS_CHILD | visible | kind.style, 0, 0, 0, 0,
        window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlWindowId(id))), instance,
        nullptr);
  };
  for (const ControlId id : Form1TabOrder()) create(id);
  create(ControlId::Label1);
  SetWindowSubclass(Control(ControlId::Text1), Text1Proc, 0, 0);
}

Dpi Form1::WindowDpi() const {
  const double dpi = GetDpiForWindow(window_);
  return {dpi, dpi};
}

void Form1::PlaceControls() {
  const Dpi dpi = WindowDpi();
  font_.Create(kForm1PointSize, static_cast<UINT>(dpi.y));
  RECT outer{0, 0, TwipsToPixels(kForm1Client.width, dpi.x),
             TwipsToPixels(kForm1Client.height, dpi.y)};
  AdjustWindowRectExForDpi(&outer, kForm1Style, FALSE, kForm1ExStyle, static_cast<UINT>(dpi.x));
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (const ControlSpec& spec : kForm1Controls) {
    const HWND control = Control(spec.id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    const PixelRect place = TwipsToPixels(spec.rect, dpi);
    MoveWindow(control, place.left, place.top, place.width, place.height, TRUE);
  }
  // Fonts differ from system to system: the box may widen, up to the window's edge, so that
  // its caption is never clipped. Its width is the box, a gap and the caption.
  const HWND check1 = Control(ControlId::Check1);
  const int box = GetSystemMetricsForDpi(SM_CXMENUCHECK, static_cast<UINT>(dpi.x));
  const int gap = MulDiv(4, static_cast<int>(dpi.x), 96);
  const int captionWidth =
      box + gap + font_.Measure(check1, ToWide(Form1Control(ControlId::Check1).caption)).cx;
  const PixelRect check1Place = TwipsToPixels(Form1Control(ControlId::Check1).rect, dpi);
  SetWindowPos(check1, nullptr, 0, 0, Check1Width(captionWidth, dpi), check1Place.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  FitLabel1(label1Text_);
}

void Form1::FitLabel1(std::wstring_view caption) {
  const HWND label1 = Control(ControlId::Label1);
  const SIZE text = font_.Measure(label1, caption);
  RECT now{};
  GetWindowRect(label1, &now);
  // Moving a window costs more than a whole tick under Wine, and primes of one length are
  // mostly equally wide: only a change of size is passed on.
  if (now.right - now.left == text.cx && now.bottom - now.top == text.cy) return;
  SetWindowPos(label1, nullptr, 0, 0, text.cx, text.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1::PaintLabel1(const DRAWITEMSTRUCT& item) const {
  const LabelColours colours = Label1Colours(highContrast_.On());
  const HGDIOBJ previous = SelectObject(item.hDC, font_.Get());
  SetBkColor(item.hDC, ToColorRef(colours.background));
  SetTextColor(item.hDC, ToColorRef(colours.text));
  // One call fills the background and writes the text, so a tick's repaint does not flicker.
  ExtTextOutW(item.hDC, item.rcItem.left, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem,
              label1Text_.c_str(), static_cast<UINT>(label1Text_.size()), nullptr);
  SelectObject(item.hDC, previous);
}

bool Form1::Owns(HWND window) const {
  return window != nullptr && (window == window_ || IsChild(window_, window) != FALSE);
}

LRESULT CALLBACK Form1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    form->window_ = nullptr;
  }
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT Form1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      HandleCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case DM_GETDEFID:
      return DefaultButtonId();
    case WM_DRAWITEM:
      if (DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
      break;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      SettingsChanged();
      break;
    case WM_THEMECHANGED:
      controller_->FrameChanged();
      break;
    case WM_ACTIVATE:
      Activate(wParam);
      return 0;
    case WM_DPICHANGED:
      DpiChanged(*reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_GETMINMAXINFO:
      AllowCompactSize(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
    case WM_TIMER:
      DragTicks(message, wParam);
      return 0;
    case WM_CLOSE:
      controller_->Form_Unload();
      return 0;
    case WM_DESTROY:
      Destroyed();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void Form1::HandleCommand(int id, int code) {
  // IDOK and IDCANCEL (Enter without a default button, Escape) fall through: Escape does not
  // close this window.
  if (id == ControlWindowId(ControlId::Text1) && code == EN_SETFOCUS) controller_->Text1_GotFocus();
  if (code != BN_CLICKED) return;
  if (id == ControlWindowId(ControlId::Command1)) controller_->Command1_Click();
  if (id == ControlWindowId(ControlId::Command2)) controller_->Command2_Click();
  if (id == ControlWindowId(ControlId::Check1)) Check1_Click();
}

LRESULT Form1::DefaultButtonId() const {
  // The dialog manager asks which button is the default, to frame it as such. Enter itself never
  // reaches the dialog manager: the message loop hands it to the controller's Enter rule.
  const std::optional<ControlId> button = controller_->EnterClicks(FocusedControl());
  if (!button) return 0;
  return MAKELRESULT(ControlWindowId(*button), DC_HASDEFID);
}

bool Form1::DrawItem(const DRAWITEMSTRUCT& item) const {
  if (item.hwndItem != Control(ControlId::Label1)) return false;
  PaintLabel1(item);
  return true;
}

void Form1::SettingsChanged() {
  highContrast_.SettingsChanged();
  InvalidateRect(Control(ControlId::Label1), nullptr, FALSE);
  // A new caption height changes the frame, and the window would keep its outer size.
  controller_->FrameChanged();
}

void Form1::Activate(WPARAM activation) {
  // A plain window, unlike a dialog, forgets its focused control when another window (a message
  // box) takes over.
  if (LOWORD(activation) == WA_INACTIVE) {
    controller_->Deactivated();
  } else {
    controller_->Activated();
  }
}

void Form1::DpiChanged(const RECT& suggested) {
  PlaceControls();
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  controller_->DpiChanged();
}

void Form1::AllowCompactSize(MINMAXINFO& limits) const {
  // The system holds a window with a title bar to a least width of its own (SM_CXMINTRACK, 119 px
  // under Wine 10), which may be wider than compact mode's window. The window has no sizing
  // border: only the program sizes it, and never below this.
  const PixelSize least = TwipsToPixels(kCompactMinimumClient, WindowDpi());
  const PixelSize frame = FrameSize().value_or(PixelSize{});
  limits.ptMinTrackSize = {least.width + frame.width, least.height + frame.height};
}

void Form1::DragTicks(UINT message, WPARAM timerId) {
  if (message == WM_ENTERSIZEMOVE) SetTimer(window_, kDragTickTimer, USER_TIMER_MINIMUM, nullptr);
  if (message == WM_EXITSIZEMOVE) KillTimer(window_, kDragTickTimer);
  if (message == WM_TIMER && timerId == kDragTickTimer && timer_.TakeDueTick(false)) {
    Timer1_Timer();
  }
}

void Form1::Destroyed() {
  // The controls still exist here; the system keeps their annotations until told.
  ClearAnnotations();
  PostQuitMessage(0);
}

void Form1::Timer1_Timer() { controller_->Timer1_Timer(); }

void Form1::Check1_Click() {
  const LRESULT check = SendMessageW(Control(ControlId::Check1), BM_GETCHECK, 0, 0);
  CheckValue value = CheckValue::Grayed;
  if (check == BST_UNCHECKED) value = CheckValue::Unchecked;
  if (check == BST_CHECKED) value = CheckValue::Checked;
  controller_->Check1_Click(value);
}

void Form1::SetWindowOnTop(FormId f, bool bAlwaysOnTop) {
  if (f != FormId::Form1) return;
  SetWindowPos(window_, bAlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form1::SetCaption(ControlId id, std::string_view caption) {
  std::wstring wide = ToWide(caption);
  if (id != ControlId::Label1) {
    SetWindowTextW(Control(id), wide.c_str());
    return;
  }
  // A new window text would be a new accessible name on every tick: Label1 paints its own. The
  // text is converted once per tick, then measured and painted.
  label1Text_ = std::move(wide);
  FitLabel1(label1Text_);
  InvalidateRect(Control(ControlId::Label1), nullptr, FALSE);
}

void Form1::SetVisible(ControlId id, bool visible) {
  ShowWindow(Control(id), visible ? SW_SHOWNA : SW_HIDE);
}

void Form1::SetEnabled(ControlId id, bool enabled) {
  EnableWindow(Control(id), enabled ? TRUE : FALSE);
}

void Form1::SetCheck1Value(CheckValue value) {
  // BM_SETCHECK changes the box without the click notification.
  const WPARAM check = value == CheckValue::Checked ? BST_CHECKED : BST_UNCHECKED;
  SendMessageW(Control(ControlId::Check1), BM_SETCHECK, check, 0);
}

std::optional<ControlId> Form1::FocusedControl() const {
  const HWND focus = GetFocus();
  for (const ControlSpec& spec : kForm1Controls) {
    if (focus != nullptr && Control(spec.id) == focus) return spec.id;
  }
  return std::nullopt;
}

void Form1::SetFocus(ControlId id) { ::SetFocus(Control(id)); }

std::string Form1::Text1Text() const { return WindowTextUtf8(Control(ControlId::Text1)); }

void Form1::SelectAllOfText1() { SendMessageW(Control(ControlId::Text1), EM_SETSEL, 0, -1); }

std::optional<PixelSize> Form1::FrameSize() const {
  RECT outer{};
  RECT client{};
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &client);
  return PixelSize{(outer.right - outer.left) - client.right,
                   (outer.bottom - outer.top) - client.bottom};
}

void Form1::SetClientSize(PixelSize client) {
  const PixelSize frame = FrameSize().value_or(PixelSize{});
  SetWindowPos(window_, nullptr, 0, 0, client.width + frame.width, client.height + frame.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A tool window (kForm1ExStyle) is never minimised, so it never needs listing to be found again.
void Form1::SetListedInSwitchers(bool /*listed*/) {}

bool Form1::CanKeepAbove() const { return true; }

void Form1::SetTimerEnabled(bool enabled) { timer_.SetEnabled(enabled); }

void Form1::Show() { ShowWindow(window_, SW_SHOWNORMAL); }

// The progress window, which this one owns, goes with it; WM_DESTROY ends the loop.
void Form1::Unload() { DestroyWindow(window_); }

}  // namespace zorvane
