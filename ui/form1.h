// The main window: latest prime, Start/Stop/Resume, Report, compact mode and the batch size.
#pragma once

// The core's headers come before Qt's, which defines `slots` as a macro.
#include "report/report_edges.h"
#include "run/clock.h"
#include "run/run_control.h"
#include "search/search_state.h"
#include "ui/lazy_template.h"

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string_view>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace zorvane {

class SelectAllLineEdit;

// What the window takes from outside, gathered so that new edges leave callers alone.
struct Form1Edges {
  Clock* clock = nullptr;  // required; outlives the window
  std::int32_t tableSlots = kPrimeTableSlots;
  // The report's message boxes and editor; when null the window makes the real ones. Tests pass
  // fakes so that no box blocks them. Both outlive the window.
  ReportDialogs* dialogs = nullptr;
  EditorLauncher* editor = nullptr;
};

class Form1 final : public QWidget, public RunView {
  Q_OBJECT

 public:
  // Builds the controls and runs Form_Load: the search is reset and the window shown.
  explicit Form1(const Form1Edges& edges, QWidget* parent = nullptr);
  ~Form1() override;

  // Sets or clears stay-on-top of f without moving, resizing or activating it.
  void SetWindowOnTop(QWidget* f, bool bAlwaysOnTop);

  SearchState& State() { return *state_; }

  void SetCommand1Caption(std::string_view caption) override;
  void SetCommand2Caption(std::string_view caption) override;
  void SetCommand2Visible(bool visible) override;
  void SetTimerEnabled(bool enabled) override;
  void SetCommand1Enabled(bool enabled) override;
  void SetLabel1Caption(std::string_view caption) override;

 public slots:
  void Command1_Click();
  void Command2_Click();
  void Check1_Click();
  void Timer1_Timer();
  void Text1_GotFocus();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void PlaceControls();
  void ConnectControls();
  void Form_Load();
  void Form_Unload();
  void SetOuterSize(int widthTwips, int heightTwips);

  Clock& clock_;
  std::unique_ptr<SearchState> state_;
  // The real edges, made only when the caller passed none.
  std::unique_ptr<ReportDialogs> ownDialogs_;
  std::unique_ptr<EditorLauncher> ownEditor_;
  ReportDialogs& dialogs_;
  EditorLauncher& editor_;
  // The one progress window, a child of this one, so it closes with the program.
  LazyTemplate progressWindow_;

  QLabel* Label1 = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  SelectAllLineEdit* Text1 = nullptr;
  QTimer* Timer1 = nullptr;
};

}  // namespace zorvane
