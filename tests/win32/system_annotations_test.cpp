// What a screen reader reads from the real windows with the system's annotation service, read
// back through MSAA in this process. Where the service refuses annotations (Wine's is a stub),
// the annotated texts are skipped, not taken for granted.
#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <ostream>
#include <string>

#include "tests/win32/form1_fixture.h"
#include "tests/win32/msaa_reader.h"
#include "ui/accessibility_model.h"
#include "ui/win32/accessible_annotations.h"
#include "ui/win32/template.h"
#include "ui/win32/win32_text.h"

namespace zorvane {
namespace {

using testing::Form1Parts;
using testing::MsaaObject;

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
