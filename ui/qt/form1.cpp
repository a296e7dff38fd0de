// The main window's controls in Qt, wired to the controller that holds its rules.
#include "ui/qt/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <cstddef>
#include <stdexcept>

#include "ui/accessibility_model.h"
#include "ui/qt/accessible_factory.h"
#include "ui/qt/announcer.h"
#include "ui/qt/key_repeat.h"
#include "ui/qt/model_units.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/select_all_line_edit.h"
#include "ui/qt/theme_colours.h"
#include "ui/qt/window_system.h"
#include "ui/qt/x11_window_hints.h"

namespace zorvane {

namespace {

CheckValue ToCheckValue(Qt::CheckState state) {
  switch (state) {
    case Qt::Unchecked:
      return CheckValue::Unchecked;
    case Qt::Checked:
      return CheckValue::Checked;
    case Qt::PartiallyChecked:
      break;
  }
  return CheckValue::Grayed;
}

// The window kind's title bar. A plain window rather than Qt::Tool: a tool window's type (utility)
// keeps it out of KDE's taskbar and Alt+Tab even while it is minimised, and KWin offers
// minimising all the same; Qt would write that type again on every flag change. The taskbar and
// the switchers are left to SetListedInSwitchers.
Qt::WindowFlags Form1Flags() {
  Qt::WindowFlags flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (kForm1Kind.minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  if (kForm1Kind.maximiseBox) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The name and description a screen reader gives the control, where its caption is not enough.
void Describe(QWidget& control, ControlId id) {
  const ControlAccess& access = Form1Access(id);
  if (!access.name.empty()) control.setAccessibleName(ToQString(access.name));
  control.setAccessibleDescription(ToQString(access.description));
}

}  // namespace

Form1::Form1(const Form1Edges& edges, QWidget* parent)
    : QWidget(parent), highContrast_(HighContrastOn) {
  InstallAccessibleFactory();
  keys_ = new KeyRepeatWatch(this);
  // Checks the edges before a single control is made.
  Form1View& view = *this;
  controller_ = std::make_unique<Form1Controller>(edges, view);
  setObjectName("Form1");
  setWindowTitle(ToQString(kForm1Caption));
  setWindowFlags(Form1Flags());
  QFont dialogFont = font();
  dialogFont.setPointSize(kForm1PointSize);
  setFont(dialogFont);
  highContrast_.WindowMade();
  CreateControls();
  PlaceControls();
  ConnectControls();
  announcer_ = std::make_unique<Announcer>(*this);
  controller_->Form_Load();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  for (const ControlSpec& spec : kForm1Controls) {
    QWidget* control = CreateControl(spec);
    control->setObjectName(ToQString(spec.name));
    Describe(*control, spec.id);
    control->installEventFilter(this);
    if (!spec.visible) control->hide();
    controls_.at(static_cast<std::size_t>(spec.id)) = control;
  }
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(kTimer1IntervalMilliseconds);
}

QWidget* Form1::CreateControl(const ControlSpec& spec) {
  const QString caption = ToQString(spec.caption);
  switch (spec.id) {
    case ControlId::Label1: {
      Label1 = new QLabel(caption, this);
      ColourLabel1();
      Label1->setAutoFillBackground(true);
      return Label1;
    }
    case ControlId::Check1:
      Check1 = new QCheckBox(caption, this);
      return Check1;
    case ControlId::Command1:
      // Not Qt's default button: the style would frame it as focused all the time. Enter that
      // no control takes reaches Command1 through the window's Enter rule instead.
      Command1 = new QPushButton(caption, this);
      return Command1;
    case ControlId::Command2:
      // Not an auto-default button either: Enter on a focused Report goes through the window's
      // Enter rule too, which clicks Report and lets a held key click it only once.
      Command2 = new QPushButton(caption, this);
      return Command2;
    case ControlId::Text1:
      Text1 = new SelectAllLineEdit(this);
      Text1->setText(caption);
      return Text1;
  }
  throw std::invalid_argument("unknown control on Form1");
}

// Both colours are set: a dark theme's light text would be hard to read on the red.
void Form1::ColourLabel1() {
  QPalette colours = Label1->palette();
  const LabelColours label1 = Label1Colours(highContrast_.On());
  colours.setColor(QPalette::Window, ToQColor(label1.background, palette()));
  colours.setColor(QPalette::WindowText, ToQColor(label1.text, palette()));
  Label1->setPalette(colours);
}

void Form1::PlaceControls() {
  const Dpi dpi = ScreenDpi(*this);
  setFixedSize(ToPixels(kForm1Client, dpi));
  for (const ControlSpec& spec : kForm1Controls) {
    Control(spec.id).setGeometry(ToPixels(spec.rect, dpi));
  }
  Label1->adjustSize();
  // Fonts differ from desktop to desktop: the box may widen, up to the window's edge, so that
  // its caption is never clipped.
  Check1->resize(Check1Width(Check1->sizeHint().width(), dpi), Check1->height());
  SetTabOrder();
}

void Form1::SetTabOrder() {
  const std::array<ControlId, 4> order = Form1TabOrder();
  for (std::size_t next = 1; next < order.size(); ++next) {
    setTabOrder(&Control(order.at(next - 1)), &Control(order.at(next)));
  }
}

QWidget& Form1::Control(ControlId id) const { return *controls_.at(static_cast<std::size_t>(id)); }

void Form1::ConnectControls() {
  Form1Controller* controller = controller_.get();
  connect(Command1, &QPushButton::clicked, this, [controller] { controller->Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [controller] { controller->Command2_Click(); });
  // Toggled, not clicked: the accessible Toggle action changes the box without a click.
  connect(Check1, &QCheckBox::toggled, this, &Form1::Check1_Click);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
  connect(Text1, &SelectAllLineEdit::gotFocus, this,
          [controller] { controller->Text1_GotFocus(); });
}

// Taken on the way to the control with the focus, before the text box could type the letter, and
// on the window itself, so each works while compact mode hides its control. Qt's shortcuts
// would hide whether the press was a held key's repeat; the controller decides that, and what is
// taken and heard.
bool Form1::TakeShortcut(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers =
      event.modifiers() & ~Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers != Qt::AltModifier || event.key() < Qt::Key_A || event.key() > Qt::Key_Z) {
    return false;
  }
  const auto key = static_cast<char>('A' + (event.key() - Qt::Key_A));
  // Another letter goes on without its press counted: the watch grants each press one action.
  if (!ShortcutControl(key)) return false;
  const ShortcutVerdict verdict = controller_->Shortcut(key, keys_->Take(event));
  if (Warns(verdict)) QApplication::beep();
  return Taken(verdict);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (TakeShortcut(key)) return true;
  // A button or the box clicks when Space is let go; a repeat's press, swallowed, leaves it up,
  // so that the repeat's release clicks nothing.
  const bool space = key.key() == Qt::Key_Space || key.key() == Qt::Key_Select;
  if (space && qobject_cast<QAbstractButton*>(watched) != nullptr) return !Acts(keys_->Take(key));
  return QWidget::eventFilter(watched, event);
}

void Form1::Timer1_Timer() { controller_->Timer1_Timer(); }

void Form1::Check1_Click() { controller_->Check1_Click(ToCheckValue(Check1->checkState())); }

void Form1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) controller_->Minimised(isMinimized());
  if (event->type() == QEvent::ThemeChange) {
    highContrast_.SettingsChanged();
    ColourLabel1();
  }
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      controller_->Activated();
    } else {
      controller_->Deactivated();
    }
  }
  QWidget::changeEvent(event);
}

// The window manager moves the window into its frame once it has one: its first frame extents
// are known by then.
void Form1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  controller_->FrameChanged();
}

// A later change of the frame (another theme) comes without a move; the new extents are read
// once Qt has taken them.
bool Form1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  if (IsFrameExtentsChange(*this, eventType, message)) {
    Form1Controller* controller = controller_.get();
    QMetaObject::invokeMethod(
        this, [controller] { controller->FrameChanged(); }, Qt::QueuedConnection);
  }
  return QWidget::nativeEvent(eventType, message, result);
}

void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  controller_->Form_Unload();
}

void Form1::keyPressEvent(QKeyEvent* event) {
  if (TakeShortcut(*event)) {
    event->accept();
    return;
  }
  // Outside a dialog Qt has no default button: Enter that no control took goes to the rule.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  controller_->Enter(FocusedControl(), keys_->Take(*event));
  event->accept();
}

void Form1::SetWindowOnTop(FormId f, bool bAlwaysOnTop) {
  if (f == FormId::Form1) SetStaysOnTop(*this, bAlwaysOnTop);
}

void Form1::SetCaption(ControlId id, std::string_view caption) {
  const QString text = ToQString(caption);
  if (id == ControlId::Label1) {
    Label1->setText(text);
    Label1->adjustSize();
  } else {
    // The two push buttons: the controller sets no other caption.
    static_cast<QAbstractButton&>(Control(id)).setText(text);
  }
}

void Form1::SetVisible(ControlId id, bool visible) { Control(id).setVisible(visible); }

void Form1::SetEnabled(ControlId id, bool enabled) { Control(id).setEnabled(enabled); }

void Form1::SetDescription(ControlId id, std::string_view description) {
  Control(id).setAccessibleDescription(ToQString(description));
}

void Form1::Announce(std::string_view text) { announcer_->Announce(ToQString(text)); }

void Form1::SetCheck1Value(CheckValue value) {
  const QSignalBlocker quiet(Check1);
  Check1->setCheckState(value == CheckValue::Checked ? Qt::Checked : Qt::Unchecked);
}

// Styles draw the focus only once the keyboard has moved it, and again not after a click inside.
void Form1::ShowFocusCues() {
  setAttribute(Qt::WA_KeyboardFocusChange);
  if (QWidget* focused = focusWidget()) focused->update();
}

std::optional<ControlId> Form1::ControlOf(const QWidget* widget) const {
  for (const ControlSpec& spec : kForm1Controls) {
    if (controls_.at(static_cast<std::size_t>(spec.id)) == widget) return spec.id;
  }
  return std::nullopt;
}

std::optional<ControlId> Form1::FocusedControl() const { return ControlOf(focusWidget()); }

void Form1::SetFocus(ControlId id) { Control(id).setFocus(); }

std::string Form1::Text1Text() const { return Text1->text().toStdString(); }

void Form1::SelectAllOfText1() { Text1->selectAll(); }

std::optional<PixelSize> Form1::FrameSize() const {
  const QWindow* handle = windowHandle();
  if (handle == nullptr) return std::nullopt;
  // Read from the window system each time: frameGeometry() lags behind until the next move.
  const QMargins margins = handle->frameMargins();
  // None until the window manager has said what it draws (X11: _NET_FRAME_EXTENTS).
  if (margins.isNull()) return std::nullopt;
  return PixelSize{margins.left() + margins.right(), margins.top() + margins.bottom()};
}

Dpi Form1::WindowDpi() const { return ScreenDpi(*this); }

void Form1::SetClientSize(PixelSize client) { setFixedSize(client.width, client.height); }

void Form1::SetListedInSwitchers(bool listed) { zorvane::SetListedInSwitchers(*this, listed); }

bool Form1::CanKeepAbove() const { return zorvane::CanKeepAbove(); }

void Form1::SetTimerEnabled(bool enabled) {
  if (enabled) {
    Timer1->start();
  } else {
    Timer1->stop();
  }
}

void Form1::Show() {
  show();
  // Some window managers do not focus a skip-taskbar window by themselves.
  activateWindow();
}

// Ends every loop, so the process exits with every window, the progress window included.
void Form1::Unload() { QCoreApplication::exit(0); }

}  // namespace zorvane
