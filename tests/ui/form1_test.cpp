// Qt Test tests of the main window on the offscreen platform, with a fake clock and small tables.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <stdexcept>

#include "tests/ui/form1_fixture.h"
#include "ui/qt/form1.h"
#include "ui/qt/model_units.h"
#include "ui/qt/window_system.h"

namespace zorvane {

using testing::Form1Fixture;

// Each test gets a fresh form from init with the fixture's defaults, and cleanup closes it again.
class Form1Test : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { fixture_.Make(); }
  void cleanup() { fixture_.Close(); }

  void RefusesToStartWithoutAnEdge_data();
  void RefusesToStartWithoutAnEdge();
  void StartsWithTheInitialControls();
  void ControlsStandAtTheirTwipsPositions_data();
  void ControlsStandAtTheirTwipsPositions();
  void Label1TextStaysBlackOnTheRedInADarkTheme();
  void ClicksWalkStartStopResume();
  void TickSearchesTheTypedBatchAndShowsTheLatestPrime_data();
  void TickSearchesTheTypedBatchAndShowsTheLatestPrime();
  void FullTableStopsAndCannotBeResumed();
  void EnterClicksCommand1FromAnyControlButReport_data();
  void EnterClicksCommand1FromAnyControlButReport();
  void TabOrderSkipsHiddenReport();
  void FocusSelectsTheWholeText_data();
  void FocusSelectsTheWholeText();
  void CompactModeRoundTripGivesBackTheStartWindowInPlace();
  void StayOnTopLeavesAHiddenWindowHidden();
  // Last: closing ends the application's event loops, as it ends the program's.
  void ClosingTurnsTimer1Off();

 private:
  Form1& Form() const { return fixture_.Form(); }
  template <typename T>
  T& Control(const char* name) const {
    return fixture_.Control<T>(name);
  }
  // Clicking Command1 switches the run between running and stopped.
  void Click() { Control<QPushButton>("Command1").click(); }
  // In these tests Timer1 is active exactly while a search is running.
  bool TimerActive() { return Control<QTimer>("Timer1").isActive(); }

  Form1Fixture fixture_;
};

void Form1Test::RefusesToStartWithoutAnEdge_data() {
  // Which of the four edges a row sets to null, by index.
  QTest::addColumn<int>("missing");
  QTest::newRow("clock") << 0;
  QTest::newRow("message boxes") << 1;
  QTest::newRow("progress window") << 2;
  QTest::newRow("editor launcher") << 3;
}

void Form1Test::RefusesToStartWithoutAnEdge() {
  QFETCH(int, missing);
  Form1Edges edges = fixture_.Edges();
  if (missing == 0) edges.clock = nullptr;
  if (missing == 1) edges.dialogs = nullptr;
  if (missing == 2) edges.progress = nullptr;
  if (missing == 3) edges.editor = nullptr;
  // Constructing Form1 with any one of them missing throws std::invalid_argument.
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Form1{edges});
}

void Form1Test::StartsWithTheInitialControls() {
  QCOMPARE(Form().windowTitle(), QString("Zorvane 4"));
  QVERIFY(Form().isVisible());
  // A plain window, which a window manager that offers minimising lists in its taskbar then.
  QCOMPARE(Form().windowType(), Qt::Window);
  QVERIFY(Form().windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!Form().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!Form().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // With WA_QuitOnClose set, closing this window can end the application, which
  // ClosingTurnsTimer1Off relies on.
  QVERIFY(Form().testAttribute(Qt::WA_QuitOnClose));
  QCOMPARE(Control<QLabel>("Label1").text(), QString("Prime number"));
  // The red background and black text are on the label's own palette, as
  // Label1TextStaysBlackOnTheRedInADarkTheme checks under another application palette.
  QCOMPARE(Control<QLabel>("Label1").palette().color(QPalette::Window), QColor(255, 0, 0));
  QCOMPARE(Control<QLabel>("Label1").palette().color(QPalette::WindowText), QColor(0, 0, 0));
  QCOMPARE(Control<QCheckBox>("Check1").text(), QString("Compact mode"));
  QVERIFY(!Control<QCheckBox>("Check1").isChecked());
  QCOMPARE(Control<QPushButton>("Command1").text(), QString("Start"));
  // Enter clicks it through the window's Enter rule; as Qt's default button it would always look
  // focused.
  QVERIFY(!Control<QPushButton>("Command1").isDefault());
  QVERIFY(Control<QPushButton>("Command2").isHidden());
  QCOMPARE(Control<QLineEdit>("Text1").text(), QString("1000   (Speed/Lag)"));
  // A 1 ms interval, inactive until Start.
  QCOMPARE(Control<QTimer>("Timer1").interval(), 1);
  QVERIFY(!TimerActive());
  // Focus begins on Command1, so Enter and Tab start from there.
  QCOMPARE(QApplication::focusWidget(), &Control<QPushButton>("Command1"));
}

void Form1Test::ControlsStandAtTheirTwipsPositions_data() {
  QTest::addColumn<QString>("name");
  // Rectangles in twips as left, top, width and height; the Form1 row is its client area.
  QTest::addColumn<QRect>("twips");
  // Only Check1 may grow beyond its twips width to fit its caption.
  QTest::addColumn<bool>("widensForCaption");
  QTest::newRow("Check1") << "Check1" << QRect(1440, 120, 1455, 255) << true;
  QTest::newRow("Command1") << "Command1" << QRect(120, 480, 855, 495) << false;
  QTest::newRow("Command2") << "Command2" << QRect(1080, 480, 855, 495) << false;
  QTest::newRow("Text1") << "Text1" << QRect(120, 1080, 2775, 285) << false;
  QTest::newRow("client area") << "Form1" << QRect(0, 0, 3015, 1470) << false;
}

void Form1Test::ControlsStandAtTheirTwipsPositions() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  QFETCH(bool, widensForCaption);
  // Twips are 1/1440 inch, so the conversion needs the form's screen DPI; a left edge of 1440
  // twips is one inch in from the client area's left side.
  const QRect expected = ToPixels(
      TwipsRect{twips.left(), twips.top(), twips.width(), twips.height()}, ScreenDpi(Form()));
  const QWidget* widget = name == "Form1" ? &Form() : Form().findChild<QWidget*>(name);
  QVERIFY(widget != nullptr);
  // The form is checked by rect, its client area from 0,0; the children by geometry, which is
  // relative to the form.
  const QRect actual = name == "Form1" ? widget->rect() : widget->geometry();
  if (!widensForCaption) {
    QCOMPARE(actual, expected);
    return;
  }
  // Check1 keeps its twips position and height but may be wider.
  QCOMPARE(actual.topLeft(), expected.topLeft());
  QCOMPARE(actual.height(), expected.height());
  QVERIFY(actual.width() >= expected.width());
  // It is either wide enough for its size hint or cut off at the form's last pixel column.
  QVERIFY(actual.width() >= widget->sizeHint().width() || actual.right() == Form().width() - 1);
  // It never reaches past the form's right edge.
  QVERIFY(actual.right() < Form().width());
}

void Form1Test::Label1TextStaysBlackOnTheRedInADarkTheme() {
  // Kept so the application palette can be restored.
  const QPalette before = QApplication::palette();
  QPalette dark = before;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, Qt::white);
  QApplication::setPalette(dark);
  QLabel& label = Control<QLabel>("Label1");
  const QColor text = label.palette().color(QPalette::WindowText);
  // Renders the label while the dark palette is in force.
  const QImage pixels = label.grab().toImage();
  // Restored before any check, since a failing QCOMPARE returns from the test and would leave the
  // dark palette for later tests.
  QApplication::setPalette(before);
  QCOMPARE(text, QColor(0, 0, 0));
  // Glyphs blend black into the red; white text would leave green and blue in them.
  bool drawn = false;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const QColor pixel = pixels.pixelColor(x, y);
      // Every pixel must keep green and blue below 64: the red fill and the black glyphs let only
      // red vary.
      QVERIFY2(pixel.green() < 64 && pixel.blue() < 64, "light text on the red");
      // A pixel with red below 128 can only be part of a glyph, which proves that text was drawn
      // at all.
      drawn = drawn || pixel.red() < 128;
    }
  }
  QVERIFY(drawn);
}

void Form1Test::ClicksWalkStartStopResume() {
  struct Step {
    const char* command1;
    bool command2Visible;
    bool timerActive;
  };
  // Start, Stop, Resume, Stop: Command2 shows only while the run is stopped, and Timer1 is active
  // only while it runs.
  const Step steps[] = {{"Stop", false, true},
                        {"Resume", true, false},
                        {"Stop", false, true},
                        {"Resume", true, false}};
  // The time the walk took is read from the report, in form1_report_test.
  for (const Step& step : steps) {
    Click();
    QCOMPARE(Control<QPushButton>("Command1").text(), QString(step.command1));
    QCOMPARE(Control<QPushButton>("Command2").isVisible(), step.command2Visible);
    QCOMPARE(Control<QPushButton>("Command2").text(), QString("Report"));
    QCOMPARE(TimerActive(), step.timerActive);
  }
  // No tick ran, so Label1 keeps its caption.
  QCOMPARE(Control<QLabel>("Label1").text(), QString("Prime number"));
}

void Form1Test::TickSearchesTheTypedBatchAndShowsTheLatestPrime_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("latest");  // the prime Label1 shows, 0 when none was found
  // How a text reads as a number is batch_size_test's; these show that Text1's text is read.
  QTest::newRow("default text: 1,000 primes") << "1000   (Speed/Lag)" << 7927;
  // A text with no number gives a batch with no primes, and the label shows 0.
  QTest::newRow("letters: none") << "abc" << 0;
}

void Form1Test::TickSearchesTheTypedBatchAndShowsTheLatestPrime() {
  QFETCH(QString, text);
  QFETCH(int, latest);
  // The run is started before the text changes, so the batch is read at the tick, not at Start.
  Click();
  Control<QLineEdit>("Text1").setText(text);
  fixture_.Tick();
  QCOMPARE(Control<QLabel>("Label1").text(), QString::number(latest));
  // The label sizes itself to the prime it shows.
  QCOMPARE(Control<QLabel>("Label1").size(), Control<QLabel>("Label1").sizeHint());
}

void Form1Test::FullTableStopsAndCannotBeResumed() {
  // Replaces init's form with one whose table has 11 slots.
  fixture_.Make(11);  // room for ten primes: 3 .. 31
  Click();
  // One tick of the default 1,000 fills the table and stops the run by itself.
  fixture_.Tick();
  QCOMPARE(Control<QLabel>("Label1").text(), QString("31"));
  QCOMPARE(Control<QPushButton>("Command1").text(), QString("Resume"));
  // Command1 is disabled, so neither a click nor Enter can resume.
  QVERIFY(!Control<QPushButton>("Command1").isEnabled());
  QVERIFY(Control<QPushButton>("Command2").isVisible());
  QVERIFY(!TimerActive());
  // Enter must not resume a full table.
  QTest::keyClick(&Control<QLineEdit>("Text1"), Qt::Key_Return);
  QCOMPARE(Control<QPushButton>("Command1").text(), QString("Resume"));
  QVERIFY(!TimerActive());
}

void Form1Test::EnterClicksCommand1FromAnyControlButReport_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  // Return and keypad Enter are both treated as Enter.
  QTest::newRow("Return in Text1") << "Text1" << int(Qt::Key_Return);
  QTest::newRow("keypad Enter in Text1") << "Text1" << int(Qt::Key_Enter);
  QTest::newRow("Return on Check1") << "Check1" << int(Qt::Key_Return);
  QTest::newRow("Return on Command1") << "Command1" << int(Qt::Key_Return);
}

void Form1Test::EnterClicksCommand1FromAnyControlButReport() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QWidget* target = Form().findChild<QWidget*>(focus);
  target->setFocus();
  // The first press starts the run and the second stops it.
  QTest::keyClick(target, Qt::Key(key));
  QCOMPARE(Control<QPushButton>("Command1").text(), QString("Stop"));
  QTest::keyClick(target, Qt::Key(key));
  QCOMPARE(Control<QPushButton>("Command1").text(), QString("Resume"));
  // Return on Check1 clicks Command1 and does not toggle the box.
  QVERIFY(!Control<QCheckBox>("Check1").isChecked());
  // With Report focused, Enter belongs to Report and leaves the run alone.
  Control<QPushButton>("Command2").setFocus();
  // Report is visible now, since the run is stopped.
  QTest::keyClick(&Control<QPushButton>("Command2"), Qt::Key(key));
  // The fixture's dialogs count the questions asked; here Report asked one.
  QCOMPARE(fixture_.dialogs.asked, 1);
  QCOMPARE(Control<QPushButton>("Command1").text(), QString("Resume"));
}

void Form1Test::TabOrderSkipsHiddenReport() {
  // Focuses Command1 and records the focus through four Tab presses, so a wrap back to Command1
  // shows up as a repeat.
  const auto chain = [this] {
    QStringList names;
    Control<QPushButton>("Command1").setFocus();
    for (int i = 0; i < 4; ++i) {
      names << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
  };
  // Report is hidden before any run, so the chain has three stops and wraps.
  QCOMPARE(chain(), QStringList({"Command1", "Text1", "Check1", "Command1"}));
  Click();
  Click();
  // After Start and Stop, Report is visible and comes right after Command1 in the order.
  QCOMPARE(chain(), QStringList({"Command1", "Command2", "Text1", "Check1"}));
}

void Form1Test::FocusSelectsTheWholeText_data() {
  QTest::addColumn<bool>("byMouse");
  QTest::newRow("tab") << false;
  QTest::newRow("mouse click") << true;
}

void Form1Test::FocusSelectsTheWholeText() {
  QFETCH(bool, byMouse);
  auto* text1 = &Control<QLineEdit>("Text1");
  text1->setText("250   typed");
  if (byMouse) {
    // A click a third of the way in would normally only place the cursor; the whole text must
    // still be selected.
    QTest::mouseClick(text1, Qt::LeftButton, {}, QPoint(text1->width() / 3, text1->height() / 2));
  } else {
    Control<QPushButton>("Command1").setFocus();
    // Tab from Command1 reaches Text1 first, as TabOrderSkipsHiddenReport shows.
    QTest::keyClick(&Control<QPushButton>("Command1"), Qt::Key_Tab);
  }
  QCOMPARE(QApplication::focusWidget(), text1);
  QCOMPARE(text1->selectionStart(), 0);
  QCOMPARE(text1->selectedText(), text1->text());
  // Typing replaces the whole text.
  QTest::keyClicks(text1, "7");
  QCOMPARE(text1->text(), QString("7"));
}

// The offscreen platform reports no frame: compact mode's client area is the drawn outer size.
void Form1Test::CompactModeRoundTripGivesBackTheStartWindowInPlace() {
  auto* check1 = &Control<QCheckBox>("Check1");
  const QPoint topLeft = Form().frameGeometry().topLeft();
  const QSize start = Form().frameGeometry().size();
  QCOMPARE(Form().size(), ToPixels(kForm1Client, ScreenDpi(Form())));
  // The native window handle is checked at each step: switching stay-on-top must not recreate the
  // window.
  const WId id = Form().winId();
  Click();  // the search keeps running in both modes
  struct Step {
    bool checked;
    QSize outer;
  };
  // Checking shrinks the window to kCompactOuterSize; unchecking must give back the exact starting
  // outer size.
  const Step steps[] = {{true, ToPixels(kCompactOuterSize, ScreenDpi(Form()))}, {false, start}};
  for (const Step& step : steps) {
    // On the box's left end, which compact mode keeps in view.
    QTest::mouseClick(check1, Qt::LeftButton, {}, QPoint(6, check1->height() / 2));
    QCOMPARE(check1->isChecked(), step.checked);
    QCOMPARE(Form().frameGeometry().size(), step.outer);
    QCOMPARE(Form().frameGeometry().topLeft(), topLeft);
    // The native window's flags and the widget's flags must agree.
    QCOMPARE(Form().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), step.checked);
    QCOMPARE(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint), step.checked);
    QCOMPARE(Form().winId(), id);
    QVERIFY(Form().isVisible());
    // The search keeps running through both mode changes.
    QVERIFY(TimerActive());
    // Focus stays on Check1 after the click.
    QCOMPARE(QApplication::focusWidget(), check1);
  }
}

// SetWindowOnTop changes the stacking only: a hidden window stays hidden until it is shown, and
// is above the others then.
void Form1Test::StayOnTopLeavesAHiddenWindowHidden() {
  Form().hide();
  // Called on a hidden window, this sets the flag without showing it.
  Form().SetWindowOnTop(FormId::Form1, true);
  QVERIFY(!Form().isVisible());
  QVERIFY(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  Form().show();
  // Once shown, the native window carries the flag.
  QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  QVERIFY(Form().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  Form().hide();
  // Cleared while hidden; the native window still exists and loses the flag.
  Form().SetWindowOnTop(FormId::Form1, false);
  QVERIFY(!Form().isVisible());
  QVERIFY(!Form().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// Form_Unload turns Timer1 off before the window goes, so no tick comes while it is closing.
void Form1Test::ClosingTurnsTimer1Off() {
  Click();
  QVERIFY(TimerActive());
  // close returns true when the window accepted being closed.
  QVERIFY(Form().close());
  QVERIFY(!TimerActive());
}

}  // namespace zorvane

QTEST_MAIN(zorvane::Form1Test)
#include "form1_test.moc"
