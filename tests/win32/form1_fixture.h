// A real Form1 in the test's process, as main makes it but with fake edges: a hand-set clock,
// message boxes that decline the report, no progress window and no editor. Its annotations are
// recorded.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "report/progress_sink.h"
#include "tests/fake_clock.h"
#include "tests/fake_dialogs.h"
#include "tests/fake_editor.h"
#include "tests/win32/recording_annotations.h"
#include "ui/win32/form1.h"
#include "ui/win32/message_loop.h"

namespace zorvane::testing {

// Room for every prime a test finds, far below the program's table.
constexpr std::int32_t kTestTableSlots = 1'000'000;

struct Form1Parts {
  FakeClock clock;
  DecliningDialogs dialogs;
  SilentProgress progress;
  FakeEditor editor;
  RecordingAnnotations annotations;
  std::unique_ptr<Form1> form;

  // With `system` (the system's service), or else `annotations`.
  explicit Form1Parts(AccessibleAnnotations* system = nullptr) {
    form = std::make_unique<Form1>(GetModuleHandleW(nullptr),
                                   Form1Edges{.clock = &clock,
                                              .dialogs = &dialogs,
                                              .progress = &progress,
                                              .editor = &editor,
                                              .workingFolder = std::filesystem::current_path(),
                                              .tableSlots = kTestTableSlots},
                                   system != nullptr ? *system : annotations);
  }

  HWND Control(ControlId id) const { return form->Control(id); }

  // Hands `message` to the window as the program's loop would.
  std::function<void(MSG&)> Loop() {
    return [this](MSG& message) { HandleMessage(*form, message); };
  }
};

}  // namespace zorvane::testing
