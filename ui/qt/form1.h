// The main window in Qt: latest prime, Start/Stop/Resume, Report, compact mode and the batch
// size. It creates the controls, turns their events into calls on the controller and draws.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/contrast_colours.h"
#include "ui/form1_controller.h"
#include "ui/form1_edges.h"
#include "ui/form1_view.h"
#include "ui/window_model.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QMoveEvent;
class QPushButton;
class QTimer;

namespace zorvane {

class Announcer;
class KeyRepeatWatch;
class SelectAllLineEdit;

class Form1 final : public QWidget, private Form1View {
  Q_OBJECT

 public:
  // Builds the controls and runs Form_Load: the search is reset and the window shown.
  explicit Form1(const Form1Edges& edges, QWidget* parent = nullptr);
  ~Form1() override;

  void SetWindowOnTop(FormId f, bool bAlwaysOnTop) override;

  // Which of the window's controls `widget` is, if any.
  std::optional<ControlId> ControlOf(const QWidget* widget) const;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
  // The controls' key presses: the Alt shortcuts, and Space held on a button.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ColourLabel1();
  QWidget* CreateControl(const ControlSpec& spec);
  void PlaceControls();
  void SetTabOrder();
  void ConnectControls();
  // Alt and a shortcut's letter, pressed anywhere in the window: true when taken.
  bool TakeShortcut(const QKeyEvent& event);
  void Timer1_Timer();
  void Check1_Click();
  QWidget& Control(ControlId id) const;

  void SetCaption(ControlId id, std::string_view caption) override;
  void SetVisible(ControlId id, bool visible) override;
  void SetEnabled(ControlId id, bool enabled) override;
  void SetDescription(ControlId id, std::string_view description) override;
  void Announce(std::string_view text) override;
  void SetCheck1Value(CheckValue value) override;
  void ShowFocusCues() override;
  std::optional<ControlId> FocusedControl() const override;
  void SetFocus(ControlId id) override;
  std::string Text1Text() const override;
  void SelectAllOfText1() override;
  std::optional<PixelSize> FrameSize() const override;
  Dpi WindowDpi() const override;
  void SetClientSize(PixelSize client) override;
  void SetListedInSwitchers(bool listed) override;
  bool CanKeepAbove() const override;
  void SetTimerEnabled(bool enabled) override;
  void Show() override;
  void Unload() override;

  QLabel* Label1 = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  SelectAllLineEdit* Text1 = nullptr;
  QTimer* Timer1 = nullptr;
  // The same controls by their place in the model.
  std::array<QWidget*, kForm1Controls.size()> controls_{};
  std::unique_ptr<Announcer> announcer_;
  KeyRepeatWatch* keys_ = nullptr;
  HighContrastSetting highContrast_;
  std::unique_ptr<Form1Controller> controller_;
};

}  // namespace zorvane
