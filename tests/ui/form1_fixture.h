// A main window for the Qt tests on the offscreen platform: fake edges that decline every report,
// a small table, the window made active, and its controls found by name.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "report/progress_sink.h"
#include "tests/fake_clock.h"
#include "tests/fake_dialogs.h"
#include "tests/fake_editor.h"
#include "tests/small_table.h"
#include "ui/qt/form1.h"

namespace zorvane::testing {

class Form1Fixture {
 public:
  FakeClock clock;
  DecliningDialogs dialogs;
  SilentProgress progress;
  FakeEditor editor;

  // The fakes above, the current folder and a table of `tableSlots`; a test swaps in its own.
  Form1Edges Edges(std::int32_t tableSlots = kSmallTableSlots) {
    return Form1Edges{.clock = &clock,
                      .dialogs = &dialogs,
                      .progress = &progress,
                      .editor = &editor,
                      .workingFolder = std::filesystem::current_path(),
                      .tableSlots = tableSlots};
  }

  // A new window, active; the one before it closes first.
  Form1& Make(std::int32_t tableSlots = kSmallTableSlots) { return Make(Edges(tableSlots)); }
  Form1& Make(const Form1Edges& edges) {
    form_.reset();
    dialogs.asked = 0;
    form_ = std::make_unique<Form1>(edges);
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) qFatal("the window never became active");
    return *form_;
  }
  void Close() { form_.reset(); }

  Form1& Form() const { return *form_; }
  // One tick of Timer1, as the timer gives it: its timeout signal. A tick while the timer is off
  // does nothing.
  void Tick() const {
    if (!QMetaObject::invokeMethod(&Control<QTimer>("Timer1"), "timeout")) qFatal("no tick");
  }
  template <typename T>
  T& Control(const char* name) const {
    T* control = form_->findChild<T*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return *control;
  }

 private:
  std::unique_ptr<Form1> form_;
};

}  // namespace zorvane::testing
