// The main window: latest prime, Start/Stop/Resume, Report, compact mode and the batch size.
#pragma once

// The core's headers come before Qt's, which defines `slots` as a macro.
#include "run/clock.h"
#include "run/run_control.h"
#include "search/search_state.h"
#include "ui/form1_edges.h"
#include "ui/window_model.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace zorvane {

class SelectAllLineEdit;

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
  QWidget* CreateControl(const ControlSpec& spec);
  void PlaceControls();
  void SetTabOrder();
  void ConnectControls();
  void Form_Load();
  void Form_Unload();
  void SetOuterSize(TwipsSize outer);
  QWidget& Control(ControlId id) const;

  Clock& clock_;
  ReportDialogs& dialogs_;
  ProgressSink& progress_;
  EditorLauncher& editor_;
  const std::filesystem::path workingFolder_;
  std::unique_ptr<SearchState> state_;

  QLabel* Label1 = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  SelectAllLineEdit* Text1 = nullptr;
  QTimer* Timer1 = nullptr;
  // The same controls by their place in the model.
  std::array<QWidget*, kForm1Controls.size()> controls_{};
};

}  // namespace zorvane
