// What a screen reader reads through MSAA from a window of this process: the standard object of
// its client area, with the annotations the system's service adds to it.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace zorvane::testing {

// Joins the test's thread to a single-threaded apartment, as the program's does.
class ComApartment {
 public:
  ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (joined_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool joined_;
};

class MsaaObject {
 public:
  explicit MsaaObject(HWND window) {
    void* object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible, &object))) {
      object_ = static_cast<IAccessible*>(object);
    }
  }
  ~MsaaObject() {
    if (object_ != nullptr) object_->Release();
  }
  MsaaObject(const MsaaObject&) = delete;
  MsaaObject& operator=(const MsaaObject&) = delete;

  bool Found() const { return object_ != nullptr; }

  // Empty where the object has none.
  std::wstring Name() const { return Read(&IAccessible::get_accName); }
  std::wstring Description() const { return Read(&IAccessible::get_accDescription); }
  std::wstring KeyboardShortcut() const { return Read(&IAccessible::get_accKeyboardShortcut); }
  std::wstring Value() const { return Read(&IAccessible::get_accValue); }
  LONG Role() const {
    VARIANT role{};
    if (object_ == nullptr || object_->get_accRole(Self(), &role) != S_OK) return 0;
    return role.vt == VT_I4 ? role.lVal : 0;
  }
  HRESULT DoDefaultAction() const {
    return object_ == nullptr ? E_FAIL : object_->accDoDefaultAction(Self());
  }

 private:
  static VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  std::wstring Read(HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) const {
    BSTR text = nullptr;
    if (object_ == nullptr || (object_->*getter)(Self(), &text) != S_OK || text == nullptr) {
      return {};
    }
    std::wstring copy(text, SysStringLen(text));
    SysFreeString(text);
    return copy;
  }

  IAccessible* object_ = nullptr;
};

}  // namespace zorvane::testing
