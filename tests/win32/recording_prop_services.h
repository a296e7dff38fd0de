// An annotation service for tests, in place of the system's IAccPropServices (which Wine only
// stubs): records each call made on it and keeps what it was given, as the system's keeps it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zorvane::testing {

// GUIDs in a fixed order, so that a set of them compares equal whatever order they came in.
struct GuidLess {
  // Compares the GUIDs' bytes in memory order. This gives an order that is consistent but has no
  // meaning, and two ids count as one only when all sizeof(GUID) bytes match, so a PropertySet
  // holds each property once.
  bool operator()(const GUID& a, const GUID& b) const {
    return std::memcmp(&a, &b, sizeof(GUID)) < 0;
  }
};
using PropertySet = std::set<MSAAPROPID, GuidLess>;

// One call on the service. A text comes from SetHwndPropStr; a VARIANT from SetHwndProp, of
// which the type and a VT_I4's or VT_R8's number are kept; a clearing names every property it
// clears.
struct PropCall {
  // Other marks a call to a method the recorder does not model (see Unused). PrintTo's names are
  // indexed by this order.
  enum class Kind { SetText, SetVariant, Clear, Other };
  Kind kind = Kind::Other;
  HWND window = nullptr;
  DWORD object = 0;
  DWORD child = 0;
  PropertySet properties{};
  std::wstring text{};
  VARTYPE type = VT_EMPTY;
  LONG number = 0;
  double real = 0.0;
  // Every field takes part, unused ones included. An expected call must carry the same zero
  // defaults that the recording methods leave: for example, real 0.0 for a VT_I4 set.
  friend bool operator==(const PropCall&, const PropCall&) = default;

  // The calls as made on the window's client area, the object a screen reader meets for it.
  static PropCall SetsText(HWND window, const MSAAPROPID& property, std::wstring text) {
    // These builders make the calls a test expects to find in `calls`. kClient and CHILDID_SELF
    // are also the only object and child that Held looks up.
    return {.kind = Kind::SetText,
            .window = window,
            .object = kClient,
            .child = CHILDID_SELF,
            .properties = {property},
            .text = std::move(text)};
  }
  // real stays 0.0, as SetHwndProp records it for a VT_I4 value.
  static PropCall SetsNumber(HWND window, const MSAAPROPID& property, LONG number) {
    return {.kind = Kind::SetVariant,
            .window = window,
            .object = kClient,
            .child = CHILDID_SELF,
            .properties = {property},
            .type = VT_I4,
            .number = number};
  }
  // number stays 0, as SetHwndProp records it for a VT_R8 value.
  static PropCall SetsReal(HWND window, const MSAAPROPID& property, double real) {
    return {.kind = Kind::SetVariant,
            .window = window,
            .object = kClient,
            .child = CHILDID_SELF,
            .properties = {property},
            .type = VT_R8,
            .real = real};
  }
  // Taking a set means the order in which the program passes the ids to ClearHwndProps does not
  // affect equality.
  static PropCall Clears(HWND window, PropertySet properties) {
    return {.kind = Kind::Clear,
            .window = window,
            .object = kClient,
            .child = CHILDID_SELF,
            .properties = std::move(properties)};
  }
  // OBJID_CLIENT is a negative LONG, while the service's object parameter is a DWORD. So it is
  // kept cast, and PrintTo casts it back to show it signed.
  static constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

  // Shown in gtest's failure messages. Each property is printed only by its Data1 in hex, and
  // std::dec then puts the stream back for the numbers after it.
  friend void PrintTo(const PropCall& call, std::ostream* out) {
    static constexpr const char* kKinds[] = {"SetText", "SetVariant", "Clear", "Other"};
    *out << kKinds[static_cast<int>(call.kind)] << " window " << call.window << " object "
         << static_cast<LONG>(call.object) << " child " << call.child << " properties";
    for (const MSAAPROPID& property : call.properties) *out << " " << std::hex << property.Data1;
    *out << std::dec << " text " << ::testing::PrintToString(call.text) << " type " << call.type
         << " number " << call.number << " real " << call.real;
  }
};

// Keeps two views of what it is given. `calls` lists every call in order. held_ keeps, per window,
// object, child and property, the latest set that no clearing has removed since.
class RecordingPropServices final : public IAccPropServices {
 public:
  std::vector<PropCall> calls;

  // What the client area of `window` holds for `property`: the last text or number set and not
  // cleared since; empty, or none, otherwise.
  std::wstring Text(HWND window, const MSAAPROPID& property) const {
    // A later number set under the same key replaces a text, so Text then gives empty.
    const PropCall* set = Held(window, property);
    return set != nullptr && set->kind == PropCall::Kind::SetText ? set->text : std::wstring();
  }
  std::optional<LONG> Number(HWND window, const MSAAPROPID& property) const {
    const PropCall* set = Held(window, property);
    // The stored type must be VT_I4: a property last set with a VT_R8 gives none here, and the
    // reverse holds in Real.
    if (set == nullptr || set->kind != PropCall::Kind::SetVariant || set->type != VT_I4) return {};
    return set->number;
  }
  std::optional<double> Real(HWND window, const MSAAPROPID& property) const {
    const PropCall* set = Held(window, property);
    if (set == nullptr || set->kind != PropCall::Kind::SetVariant || set->type != VT_R8) return {};
    return set->real;
  }
  // Whether every annotation set has been cleared again.
  bool HoldsNothing() const { return held_.empty(); }

  // Only IUnknown and IAccPropServices are answered; any other id gives a null pointer and
  // E_NOINTERFACE.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id != IID_IUnknown && id != IID_IAccPropServices) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<IAccPropServices*>(this);
    return S_OK;
  }
  // The test owns the service; references change nothing.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  // Never deletes, so the service can live as a plain member or stack object, as long as it
  // outlives the program's use of it.
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE SetHwndProp(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                                        VARIANT value) override {
    // Only a VT_I4's or VT_R8's number is kept. Any other VARIANT keeps only its type, with number
    // and real left at zero.
    const LONG number = value.vt == VT_I4 ? value.lVal : 0;
    const double real = value.vt == VT_R8 ? value.dblVal : 0.0;
    Keep({.kind = PropCall::Kind::SetVariant,
          .window = window,
          .object = object,
          .child = child,
          .properties = {property},
          .type = value.vt,
          .number = number,
          .real = real});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND window, DWORD object, DWORD child,
                                           MSAAPROPID property, LPCWSTR text) override {
    // The text is copied into the record, so the caller's string is not referred to after the
    // call.
    Keep({.kind = PropCall::Kind::SetText,
          .window = window,
          .object = object,
          .child = child,
          .properties = {property},
          .text = text});
    return S_OK;
  }
  // Builds the set from properties[0..count): a count of 0 clears nothing and records an empty
  // set. The call is recorded even when nothing it names was held.
  HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND window, DWORD object, DWORD child,
                                           const MSAAPROPID* properties, int count) override {
    const PropCall call{.kind = PropCall::Kind::Clear,
                        .window = window,
                        .object = object,
                        .child = child,
                        .properties = {properties, properties + count}};
    for (const MSAAPROPID& property : call.properties) {
      // Only the exact window, object and child named lose the property; the same property on
      // another object or child stays held.
      held_.erase({window, object, child, property});
    }
    calls.push_back(call);
    return S_OK;
  }

  // Nothing in the program calls these: each is recorded as Other.
  HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int,
                                          IAccPropServer*, AnnoScope) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int,
                                              IAccPropServer*, AnnoScope) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*,
                                                        DWORD*) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int,
                                               IAccPropServer*, AnnoScope) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
    return Unused();
  }
  HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*,
                                                         DWORD*) override {
    return Unused();
  }

 private:
  // Orders by window, object and child first, then by the property's bytes, so all properties of
  // one place sit together.
  struct Key {
    HWND window;
    DWORD object;
    DWORD child;
    MSAAPROPID property;
    bool operator<(const Key& other) const {
      const auto place = [](const Key& key) { return std::tie(key.window, key.object, key.child); };
      if (place(*this) != place(other)) return place(*this) < place(other);
      return GuidLess{}(property, other.property);
    }
  };

  void Keep(const PropCall& call) {
    // Each set call carries exactly one property, so begin() is it. A later set of the same key
    // overwrites this one, whatever its kind.
    held_[{call.window, call.object, call.child, *call.properties.begin()}] = call;
    calls.push_back(call);
  }
  const PropCall* Held(HWND window, const MSAAPROPID& property) const {
    // Looks up only the client object itself. Sets made on another object or child appear in
    // `calls`, but Text, Number and Real never return them.
    const auto found = held_.find({window, PropCall::kClient, CHILDID_SELF, property});
    return found == held_.end() ? nullptr : &found->second;
  }
  HRESULT Unused() {
    // A default PropCall (Other, null window) goes into the log, so a test that compares `calls`
    // with what it expects also catches any of these calls.
    calls.push_back(PropCall{});
    return E_NOTIMPL;
  }

  // Empty exactly when every kept set has been cleared; HoldsNothing reports that.
  std::map<Key, PropCall> held_;
};

}  // namespace zorvane::testing
