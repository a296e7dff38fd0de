// Dynamic annotation through IAccPropServices. A refusal is not an error the user could act on:
// the control then reads as the system describes it.
#include "ui/win32/accessible_annotations.h"

#include <oleacc.h>

#include <array>
#include <string>

namespace zorvane {

namespace {

MSAAPROPID PropertyId(AccessibleText property) {
  switch (property) {
    case AccessibleText::Name:
      return PROPID_ACC_NAME;
    case AccessibleText::Description:
      return PROPID_ACC_DESCRIPTION;
    case AccessibleText::KeyboardShortcut:
      return PROPID_ACC_KEYBOARDSHORTCUT;
    case AccessibleText::Value:
      break;
  }
  return PROPID_ACC_VALUE;
}

// The window's client area is the object a screen reader meets for a control.
constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

// UI Automation's LiveSetting property as an annotation, and its value Polite. MinGW-w64's
// headers name neither (UIAutomationClient.h in the Windows SDK does): the values are those
// of that header.
constexpr GUID kLiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

}  // namespace

SystemAnnotations::SystemAnnotations() {
  // S_FALSE (already joined) must be balanced too; a thread in another apartment cannot join.
  comJoined_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  void* services = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, &services))) {
    services_ = static_cast<IAccPropServices*>(services);
  }
}

SystemAnnotations::SystemAnnotations(IAccPropServices* services) : services_(services) {
  if (services_ != nullptr) services_->AddRef();
}

SystemAnnotations::~SystemAnnotations() {
  if (services_ != nullptr) services_->Release();
  if (comJoined_) CoUninitialize();
}

void SystemAnnotations::SetText(HWND window, AccessibleText property, std::wstring_view text) {
  if (services_ == nullptr) return;
  const MSAAPROPID id = PropertyId(property);
  if (text.empty()) {
    services_->ClearHwndProps(window, kClient, CHILDID_SELF, &id, 1);
    return;
  }
  services_->SetHwndPropStr(window, kClient, CHILDID_SELF, id, std::wstring(text).c_str());
}

void SystemAnnotations::SetRole(HWND window, LONG role) {
  if (services_ == nullptr) return;
  VARIANT value{};
  value.vt = VT_I4;
  value.lVal = role;
  services_->SetHwndProp(window, kClient, CHILDID_SELF, PROPID_ACC_ROLE, value);
}

void SystemAnnotations::SetPoliteLiveRegion(HWND window) {
  if (services_ == nullptr) return;
  VARIANT value{};
  value.vt = VT_I4;
  value.lVal = kPolite;
  services_->SetHwndProp(window, kClient, CHILDID_SELF, kLiveSettingProperty, value);
}

void SystemAnnotations::Clear(HWND window) {
  if (services_ == nullptr) return;
  // Every property this program sets.
  const std::array<MSAAPROPID, 6> annotated{
      PROPID_ACC_NAME,  PROPID_ACC_DESCRIPTION, PROPID_ACC_KEYBOARDSHORTCUT,
      PROPID_ACC_VALUE, PROPID_ACC_ROLE,        kLiveSettingProperty};
  services_->ClearHwndProps(window, kClient, CHILDID_SELF, annotated.data(),
                            static_cast<int>(annotated.size()));
}

}  // namespace zorvane
