// The main window wires its controls to the search and run control; the logic stays in the core.
#include "ui/qt/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "report/report_command.h"
#include "search/search_batch.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/select_all_line_edit.h"
#include "ui/qt/twips.h"
#include "ui/qt/window_system.h"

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

}  // namespace

Form1::Form1(const Form1Edges& edges, QWidget* parent)
    : QWidget(parent),
      clock_(Required(edges.clock, "a clock")),
      dialogs_(Required(edges.dialogs, "message boxes")),
      progress_(Required(edges.progress, "a progress window")),
      editor_(Required(edges.editor, "an editor launcher")),
      workingFolder_(edges.workingFolder),
      state_(std::make_unique<SearchState>(edges.tableSlots)) {
  setObjectName("Form1");
  setWindowTitle(ToQString(kForm1Caption));
  // A thin tool-window title bar with only a close box.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Qt::Tool turns this off, and then the close box would not end the program.
  setAttribute(Qt::WA_QuitOnClose, true);
  // The twips layout was drawn for an 8-point dialog font; larger captions would be clipped.
  QFont dialogFont = font();
  dialogFont.setPointSize(8);
  setFont(dialogFont);
  CreateControls();
  PlaceControls();
  ConnectControls();
  Form_Load();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  for (const ControlSpec& spec : kForm1Controls) {
    QWidget* control = CreateControl(spec);
    control->setObjectName(ToQString(spec.name));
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
      QPalette background = Label1->palette();
      background.setColor(QPalette::Window, ToQColor(kLabel1Background));
      Label1->setPalette(background);
      Label1->setAutoFillBackground(true);
      return Label1;
    }
    case ControlId::Check1:
      Check1 = new QCheckBox(caption, this);
      return Check1;
    case ControlId::Command1:
      Command1 = new QPushButton(caption, this);
      Command1->setDefault(true);
      return Command1;
    case ControlId::Command2:
      Command2 = new QPushButton(caption, this);
      // Enter on a focused Report clicks Report, as on the desktop it imitates.
      Command2->setAutoDefault(true);
      return Command2;
    case ControlId::Text1:
      Text1 = new SelectAllLineEdit(this);
      Text1->setText(caption);
      return Text1;
  }
  throw std::invalid_argument("unknown control on Form1");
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
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Check1, &QCheckBox::clicked, this, &Form1::Check1_Click);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
  connect(Text1, &SelectAllLineEdit::gotFocus, this, &Form1::Text1_GotFocus);
}

void Form1::Form_Load() {
  ResetSearch(*state_);
  Command1->setFocus();
  SkipTaskbar(*this);
  show();
  // Some window managers do not focus a skip-taskbar window by themselves.
  activateWindow();
}

void Form1::Form_Unload() {
  // Ends every loop, so the process exits with every window, the progress window included.
  QCoreApplication::exit(0);
}

void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  Form_Unload();
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // Outside a dialog Qt has no default button: Enter that no control took clicks Command1.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (Command1->isEnabled()) Command1->click();
  event->accept();
}

void Form1::Command1_Click() { zorvane::Command1_Click(*state_, *this, clock_); }

void Form1::Command2_Click() {
  zorvane::Command2_Click(*state_, dialogs_, progress_, editor_, workingFolder_);
}

void Form1::Timer1_Timer() {
  zorvane::Timer1_Timer(*state_, *this, clock_, Text1->text().toStdString());
}

void Form1::Text1_GotFocus() { Text1->selectAll(); }

void Form1::Check1_Click() {
  const CheckValue value = ToCheckValue(Check1->checkState());
  if (const std::optional<TwipsSize> outer = CompactModeOuterSize(value)) SetOuterSize(*outer);
  SetWindowOnTop(this, CompactModeOnTop(value));
}

void Form1::SetOuterSize(TwipsSize outerTwips) {
  const QSize outer = ToPixels(outerTwips, ScreenDpi(*this));
  // The frame is the window manager's; its margins are what it reports for this window now.
  const QSize frame = frameGeometry().size() - geometry().size();
  setFixedSize(outer - frame);
}

void Form1::SetWindowOnTop(QWidget* f, bool bAlwaysOnTop) {
  if (f != nullptr) SetStaysOnTop(*f, bAlwaysOnTop);
}

void Form1::SetCommand1Caption(std::string_view caption) { Command1->setText(ToQString(caption)); }

void Form1::SetCommand2Caption(std::string_view caption) { Command2->setText(ToQString(caption)); }

void Form1::SetCommand1Enabled(bool enabled) { Command1->setEnabled(enabled); }

void Form1::SetLabel1Caption(std::string_view caption) {
  Label1->setText(ToQString(caption));
  Label1->adjustSize();
}

void Form1::SetCommand2Visible(bool visible) { Command2->setVisible(visible); }

void Form1::SetTimerEnabled(bool enabled) {
  if (enabled) {
    Timer1->start();
  } else {
    Timer1->stop();
  }
}

}  // namespace zorvane
