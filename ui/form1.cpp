// The main window wires its controls to the search and run control; the logic stays in the core.
#include "ui/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "report/report_command.h"
#include "search/search_batch.h"
#include "ui/editor_launcher.h"
#include "ui/message_box_dialogs.h"
#include "ui/qt_text.h"
#include "ui/select_all_line_edit.h"
#include "ui/twips.h"
#include "ui/window_system.h"

namespace zorvane {

namespace {

// Sizes in twips: the client area, and the outer sizes (frame included) of the two modes.
constexpr int kClientWidth = 3015;
constexpr int kClientHeight = 1470;
constexpr int kFullOuterWidth = 3135;
constexpr int kFullOuterHeight = 1860;
constexpr int kCompactOuterWidth = 1770;
constexpr int kCompactOuterHeight = 810;

Clock& RequiredClock(Clock* clock) {
  if (clock == nullptr) throw std::invalid_argument("Form1 needs a clock");
  return *clock;
}

// The caller's edge when it gave one, else the real one made into `own`.
template <typename Edge, typename Real, typename... Args>
Edge& EdgeOrReal(Edge* given, std::unique_ptr<Edge>& own, Args&&... args) {
  if (given != nullptr) return *given;
  own = std::make_unique<Real>(std::forward<Args>(args)...);
  return *own;
}

// The report goes where the program was started, as a bare file name would. Should that folder
// have gone, "." lets the writer fail with a message instead of a throw out of a slot.
std::filesystem::path WorkingFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : folder;
}

}  // namespace

Form1::Form1(const Form1Edges& edges, QWidget* parent)
    : QWidget(parent),
      clock_(RequiredClock(edges.clock)),
      state_(std::make_unique<SearchState>(edges.tableSlots)),
      dialogs_(EdgeOrReal<ReportDialogs, MessageBoxDialogs>(edges.dialogs, ownDialogs_, *this)),
      editor_(EdgeOrReal<EditorLauncher, XdgEditorLauncher>(edges.editor, ownEditor_)),
      progressWindow_(*this) {
  setObjectName("Form1");
  setWindowTitle("Zorvane 4");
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
  Label1 = new QLabel("Prime number", this);
  Label1->setObjectName("Label1");
  QPalette red = Label1->palette();
  red.setColor(QPalette::Window, QColor(255, 0, 0));
  Label1->setPalette(red);
  Label1->setAutoFillBackground(true);
  Check1 = new QCheckBox("Compact mode", this);
  Check1->setObjectName("Check1");
  Command1 = new QPushButton("Start", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  Command2 = new QPushButton("Report", this);
  Command2->setObjectName("Command2");
  // Enter on a focused Report clicks Report, as on the desktop it imitates.
  Command2->setAutoDefault(true);
  Command2->hide();
  Text1 = new SelectAllLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setText("1000   (Speed/Lag)");
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1);
}

void Form1::PlaceControls() {
  const TwipsPerPixel factors = ScreenTwipsPerPixel(*this);
  setFixedSize(TwipsToPixels(kClientWidth, kClientHeight, factors));
  Label1->move(TwipsToPixels(120, 120, 960, 195, factors).topLeft());
  Label1->adjustSize();
  // Fonts differ from desktop to desktop: the box may widen, up to the window's edge, so that
  // its caption is never clipped.
  QRect check1 = TwipsToPixels(1440, 120, 1455, 255, factors);
  check1.setWidth(std::clamp(Check1->sizeHint().width(), check1.width(), width() - check1.left()));
  Check1->setGeometry(check1);
  Command1->setGeometry(TwipsToPixels(120, 480, 855, 495, factors));
  Command2->setGeometry(TwipsToPixels(1080, 480, 855, 495, factors));
  Text1->setGeometry(TwipsToPixels(120, 1080, 2775, 285, factors));
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Text1);
  setTabOrder(Text1, Check1);
}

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
  zorvane::Command2_Click(*state_, dialogs_, progressWindow_, editor_, WorkingFolder());
}

void Form1::Timer1_Timer() {
  zorvane::Timer1_Timer(*state_, *this, clock_, Text1->text().toStdString());
}

void Form1::Text1_GotFocus() { Text1->selectAll(); }

void Form1::Check1_Click() {
  const Qt::CheckState value = Check1->checkState();
  if (value == Qt::Unchecked) SetOuterSize(kFullOuterWidth, kFullOuterHeight);
  if (value == Qt::Checked) SetOuterSize(kCompactOuterWidth, kCompactOuterHeight);
  SetWindowOnTop(this, value != Qt::Unchecked);
}

void Form1::SetOuterSize(int widthTwips, int heightTwips) {
  const QSize outer = TwipsToPixels(widthTwips, heightTwips, ScreenTwipsPerPixel(*this));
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
