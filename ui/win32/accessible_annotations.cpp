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

// UI Automation's RangeValue properties as annotations, which take a VT_R8. MinGW-w64's headers
// name them no more than LiveSetting (below); the values are those of UIAutomationClient.h.
constexpr GUID kRangeValueValueProperty{
    0x131f5d98, 0xc50c, 0x489d, {0xab, 0xe5, 0xae, 0x22, 0x08, 0x98, 0xc5, 0xf7}};
constexpr GUID kRangeValueMinimumProperty{
    0x78cbd3b2, 0x684d, 0x4860, {0xaf, 0x93, 0xd1, 0xf9, 0x5c, 0xb0, 0x22, 0xfd}};
constexpr GUID kRangeValueMaximumProperty{
    0x19319914, 0xf979, 0x4b35, {0xa1, 0xa6, 0xd3, 0x7e, 0x05, 0x43, 0x34, 0x73}};

MSAAPROPID PropertyId(AccessibleNumber property) {
  switch (property) {
    case AccessibleNumber::RangeMinimum:
      return kRangeValueMinimumProperty;
    case AccessibleNumber::RangeMaximum:
      return kRangeValueMaximumProperty;
    case AccessibleNumber::RangeValue:
      break;
  }
  return kRangeValueValueProperty;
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

void SystemAnnotations::SetNumber(HWND window, AccessibleNumber property, double number) {
  if (services_ == nullptr) return;
  VARIANT value{};
  value.vt = VT_R8;
  value.dblVal = number;
  services_->SetHwndProp(window, kClient, CHILDID_SELF, PropertyId(property), value);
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
  const std::array<MSAAPROPID, 9> annotated{PROPID_ACC_NAME,
                                            PROPID_ACC_DESCRIPTION,
                                            PROPID_ACC_KEYBOARDSHORTCUT,
                                            PROPID_ACC_VALUE,
                                            PROPID_ACC_ROLE,
                                            kLiveSettingProperty,
                                            kRangeValueMinimumProperty,
                                            kRangeValueMaximumProperty,
                                            kRangeValueValueProperty};
  services_->ClearHwndProps(window, kClient, CHILDID_SELF, annotated.data(),
                            static_cast<int>(annotated.size()));
}

}  // namespace zorvane
