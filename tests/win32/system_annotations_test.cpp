// What SystemAnnotations hands the annotation service, for each call and from the real windows,
// recorded by a service of the test's own; and what a screen reader reads back through MSAA with
// the system's service, skipped where that refuses annotations (Wine's is a stub).
#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/win32/form1_fixture.h"
#include "tests/win32/msaa_reader.h"
#include "tests/win32/recording_prop_services.h"
#include "ui/accessibility_model.h"
#include "ui/win32/accessible_annotations.h"
#include "ui/win32/template.h"
#include "ui/win32/win32_text.h"

namespace zorvane {
namespace {

using testing::Form1Parts;
using testing::MsaaObject;
using testing::PropCall;
using testing::RecordingPropServices;

// UI Automation's LiveSetting property, {c12bcd8e-2a8e-4950-8ae7-3625111d58eb}, and its value
// Polite, as UIAutomationClient.h in the Windows SDK gives them.
constexpr GUID kLiveSetting{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
// UI Automation's RangeValue Minimum, Maximum and Value properties, as that header gives them.
constexpr GUID kRangeMinimum{
    0x78cbd3b2, 0x684d, 0x4860, {0xaf, 0x93, 0xd1, 0xf9, 0x5c, 0xb0, 0x22, 0xfd}};
constexpr GUID kRangeMaximum{
    0x19319914, 0xf979, 0x4b35, {0xa1, 0xa6, 0xd3, 0x7e, 0x05, 0x43, 0x34, 0x73}};
constexpr GUID kRangeValue{
    0x131f5d98, 0xc50c, 0x489d, {0xab, 0xe5, 0xae, 0x22, 0x08, 0x98, 0xc5, 0xf7}};

// A handle for calls that never reach a window: SystemAnnotations only passes it on.
const HWND kWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x4d2));

struct ServiceCallCase {
  const char* name;
  std::function<void(AccessibleAnnotations&)> call;
  PropCall sent;
  friend void PrintTo(const ServiceCallCase& c, std::ostream* out) { *out << c.name; }
};

class ServiceCallTest : public ::testing::TestWithParam<ServiceCallCase> {
 protected:
  RecordingPropServices service_;
  SystemAnnotations annotations_{&service_};
};

// Each call is one call on the service, for the window's client area: the right property, and
// the text or number as given.
TEST_P(ServiceCallTest, HandsTheServiceOneCallForTheClientArea) {
  GetParam().call(annotations_);
  EXPECT_EQ(service_.calls, std::vector<PropCall>{GetParam().sent});
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ServiceCallTest,
    ::testing::Values(
        ServiceCallCase{
            "Name",
            [](AccessibleAnnotations& a) { a.SetText(kWindow, AccessibleText::Name, L"Batch"); },
            PropCall::SetsText(kWindow, PROPID_ACC_NAME, L"Batch")},
        ServiceCallCase{"Description",
                        [](AccessibleAnnotations& a) {
                          a.SetText(kWindow, AccessibleText::Description, L"Latest prime: 7");
                        },
                        PropCall::SetsText(kWindow, PROPID_ACC_DESCRIPTION, L"Latest prime: 7")},
        ServiceCallCase{"KeyboardShortcut",
                        [](AccessibleAnnotations& a) {
                          a.SetText(kWindow, AccessibleText::KeyboardShortcut, L"Alt+B");
                        },
                        PropCall::SetsText(kWindow, PROPID_ACC_KEYBOARDSHORTCUT, L"Alt+B")},
        ServiceCallCase{
            "Value",
            [](AccessibleAnnotations& a) { a.SetText(kWindow, AccessibleText::Value, L"37%"); },
            PropCall::SetsText(kWindow, PROPID_ACC_VALUE, L"37%")},
        // Only the one property goes, so that what the control gives by itself shows again.
        ServiceCallCase{
            "EmptyTextClearsItsPropertyAlone",
            [](AccessibleAnnotations& a) { a.SetText(kWindow, AccessibleText::Description, L""); },
            PropCall::Clears(kWindow, {PROPID_ACC_DESCRIPTION})},
        ServiceCallCase{
            "Role", [](AccessibleAnnotations& a) { a.SetRole(kWindow, ROLE_SYSTEM_PROGRESSBAR); },
            PropCall::SetsNumber(kWindow, PROPID_ACC_ROLE, ROLE_SYSTEM_PROGRESSBAR)},
        ServiceCallCase{"PoliteLiveRegion",
                        [](AccessibleAnnotations& a) { a.SetPoliteLiveRegion(kWindow); },
                        PropCall::SetsNumber(kWindow, kLiveSetting, kPolite)},
        ServiceCallCase{"RangeMinimum",
                        [](AccessibleAnnotations& a) {
                          a.SetNumber(kWindow, AccessibleNumber::RangeMinimum, 0.0);
                        },
                        PropCall::SetsReal(kWindow, kRangeMinimum, 0.0)},
        ServiceCallCase{"RangeMaximum",
                        [](AccessibleAnnotations& a) {
                          a.SetNumber(kWindow, AccessibleNumber::RangeMaximum, 100.0);
                        },
                        PropCall::SetsReal(kWindow, kRangeMaximum, 100.0)},
        ServiceCallCase{"RangeValue",
                        [](AccessibleAnnotations& a) {
                          a.SetNumber(kWindow, AccessibleNumber::RangeValue, 37.0);
                        },
                        PropCall::SetsReal(kWindow, kRangeValue, 37.0)},
        // The system keeps annotations by handle: a property left would pass to a new window.
        ServiceCallCase{"ClearTakesEveryPropertyItSets",
                        [](AccessibleAnnotations& a) { a.Clear(kWindow); },
                        PropCall::Clears(kWindow, {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION,
                                                   PROPID_ACC_KEYBOARDSHORTCUT, PROPID_ACC_VALUE,
                                                   PROPID_ACC_ROLE, kLiveSetting, kRangeMinimum,
                                                   kRangeMaximum, kRangeValue})}),
    [](const ::testing::TestParamInfo<ServiceCallCase>& info) { return info.param.name; });

// The real windows through SystemAnnotations: what the service holds for a screen reader.
class ServiceHoldsTest : public ::testing::Test {
 protected:
  HWND Control(ControlId id) const { return parts_.Control(id); }

  // The window the service was told is a live region; null if none or several.
  HWND LiveRegion() const {
    HWND region = nullptr;
    int count = 0;
    for (const PropCall& call : service_.calls) {
      if (call.properties == testing::PropertySet{kLiveSetting} && call.number == kPolite) {
        region = call.window;
        ++count;
      }
    }
    return count == 1 ? region : nullptr;
  }

  RecordingPropServices service_;
  SystemAnnotations annotations_{&service_};
  Form1Parts parts_{&annotations_};
};

TEST_F(ServiceHoldsTest, NamesDescriptionsShortcutsAndRoles) {
  const HWND text1 = Control(ControlId::Text1);
  EXPECT_EQ(service_.Text(text1, PROPID_ACC_NAME), L"Batch size");
  EXPECT_EQ(service_.Text(text1, PROPID_ACC_DESCRIPTION),
            ToWide(Form1Access(ControlId::Text1).description));
  EXPECT_EQ(service_.Text(text1, PROPID_ACC_KEYBOARDSHORTCUT), L"Alt+B");
  // The buttons are named by their captions.
  const HWND command1 = Control(ControlId::Command1);
  EXPECT_EQ(service_.Text(command1, PROPID_ACC_NAME), L"");
  EXPECT_EQ(service_.Text(command1, PROPID_ACC_KEYBOARDSHORTCUT), L"Alt+S");
  EXPECT_EQ(service_.Text(Control(ControlId::Label1), PROPID_ACC_NAME), L"Latest prime");
  EXPECT_EQ(service_.Number(Control(ControlId::Label1), PROPID_ACC_ROLE), ROLE_SYSTEM_STATICTEXT);
}

// The live region is a polite one inside Form1, and an announcement becomes its name.
TEST_F(ServiceHoldsTest, AnnouncementsAreTheLiveRegionsName) {
  const HWND region = LiveRegion();
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(GetParent(region), parts_.form->Handle());
  SendMessageW(Control(ControlId::Command1), BM_CLICK, 0, 0);
  EXPECT_EQ(service_.Text(region, PROPID_ACC_NAME), L"Running");
}

TEST_F(ServiceHoldsTest, TheProgressBarItsValueAndItsRange) {
  Template progress(GetModuleHandleW(nullptr), annotations_);
  progress.SetOwner(parts_.form->Handle());
  progress.Progress(37);
  const HWND bar = progress.Handle();
  EXPECT_EQ(service_.Number(bar, PROPID_ACC_ROLE), ROLE_SYSTEM_PROGRESSBAR);
  EXPECT_EQ(service_.Text(bar, PROPID_ACC_NAME), L"Writing report");
  EXPECT_EQ(service_.Text(bar, PROPID_ACC_VALUE), L"37%");
  EXPECT_EQ(service_.Real(bar, kRangeMinimum), 0.0);
  EXPECT_EQ(service_.Real(bar, kRangeMaximum), 100.0);
  EXPECT_EQ(service_.Real(bar, kRangeValue), 37.0);
  progress.Progress(38);
  EXPECT_EQ(service_.Text(bar, PROPID_ACC_VALUE), L"38%");
  EXPECT_EQ(service_.Real(bar, kRangeValue), 38.0);
}

// Windows that are gone leave nothing with the service for a new window of the same handle.
TEST_F(ServiceHoldsTest, NothingIsLeftOnceTheWindowsAreGone) {
  {
    Template progress(GetModuleHandleW(nullptr), annotations_);
    progress.SetOwner(parts_.form->Handle());
    progress.Progress(50);
  }
  parts_.form.reset();
  EXPECT_TRUE(service_.HoldsNothing());
}

// Whether the service keeps a name set on a window of this process.
bool ServiceKeepsAnnotations() {
  const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  void* services = nullptr;
  HRESULT result = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, &services);
  if (SUCCEEDED(result)) {
    auto* service = static_cast<IAccPropServices*>(services);
    result = service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     PROPID_ACC_NAME, L"probe");
    service->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            &PROPID_ACC_NAME, 1);
    service->Release();
  }
  DestroyWindow(window);
  return result == S_OK;
}

class SystemAnnotationsTest : public ::testing::Test {
 protected:
  HWND Control(ControlId id) const { return parts_.Control(id); }

  // Joins COM before the form is made, and leaves it after.
  SystemAnnotations annotations_;
  Form1Parts parts_{&annotations_};
};

struct NameCase {
  const char* name;
  ControlId id;
  const wchar_t* accessibleName;
  friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }
};

class OwnNameTest : public SystemAnnotationsTest, public ::testing::WithParamInterface<NameCase> {};

// Names that come from the windows' own texts, whatever the service does.
TEST_P(OwnNameTest, ReadsTheNameTheWindowCarries) {
  EXPECT_EQ(MsaaObject(Control(GetParam().id)).Name(), GetParam().accessibleName);
}

INSTANTIATE_TEST_SUITE_P(Controls, OwnNameTest,
                         ::testing::Values(NameCase{"Label1", ControlId::Label1, L"Latest prime"},
                                           NameCase{"Check1", ControlId::Check1, L"Compact mode"},
                                           NameCase{"Command1", ControlId::Command1, L"Start"}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                           return info.param.name;
                         });

TEST_F(SystemAnnotationsTest, ReadsTheAnnotatedNamesDescriptionsAndShortcuts) {
  if (!ServiceKeepsAnnotations()) GTEST_SKIP() << "this system's annotation service is a stub";
  const MsaaObject text1(Control(ControlId::Text1));
  EXPECT_EQ(text1.Name(), L"Batch size");
  EXPECT_EQ(text1.Description(), ToWide(Form1Access(ControlId::Text1).description));
  EXPECT_EQ(text1.KeyboardShortcut(), L"Alt+B");
  EXPECT_EQ(MsaaObject(Control(ControlId::Command1)).KeyboardShortcut(), L"Alt+S");
  EXPECT_EQ(MsaaObject(Control(ControlId::Label1)).Role(), ROLE_SYSTEM_STATICTEXT);
}

TEST_F(SystemAnnotationsTest, ReadsTheProgressBarAndItsValue) {
  if (!ServiceKeepsAnnotations()) GTEST_SKIP() << "this system's annotation service is a stub";
  Template progress(GetModuleHandleW(nullptr), annotations_);
  progress.SetOwner(parts_.form->Handle());
  progress.Progress(37);
  const MsaaObject bar(progress.Handle());
  EXPECT_EQ(bar.Role(), ROLE_SYSTEM_PROGRESSBAR);
  EXPECT_EQ(bar.Name(), L"Writing report");
  EXPECT_EQ(bar.Value(), L"37%");
}

}  // namespace
}  // namespace zorvane
