// Qt Test tests of the main window from the keyboard alone: the Alt shortcuts, in full and in
// compact mode and wherever the focus is, held keys that act once, and a focus that can be seen
// on every control in Qt's Fusion style.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QtTest>

#include "tests/ui/form1_fixture.h"
#include "ui/qt/model_units.h"
#include "ui/qt/window_system.h"

namespace zorvane {

class Form1KeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
  void init() { fixture_.Make(); }
  void cleanup() { fixture_.Close(); }

  void AltShortcutsReachTheirActions_data();
  void AltShortcutsReachTheirActions();
  void AltKeyIsKeptFromTheToolkitUnlessItIsNotOurs_data();
  void AltKeyIsKeptFromTheToolkitUnlessItIsNotOurs();
  void HeldKeyActsOnce_data();
  void HeldKeyActsOnce();
  void FocusIsDrawnOnEveryControl_data();
  void FocusIsDrawnOnEveryControl();

 private:
  void Alt(char key) { QTest::keyClick(&fixture_.Form(), key, Qt::AltModifier); }
  // A press and release where the focus is, as the window system sends them, marked as a held
  // key's repeat or not.
  static void Press(int key, Qt::KeyboardModifiers modifiers, bool repeat) {
    QWidget* target = QApplication::focusWidget();
    const QString text = key == Qt::Key_Return ? QString("\r") : QString(QChar(key).toLower());
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, repeat);
    QApplication::sendEvent(target, &release);
  }
  testing::Form1Fixture fixture_;
};

void Form1KeyboardTest::AltShortcutsReachTheirActions_data() {
  QTest::addColumn<QString>("keys");  // pressed with Alt, one after the other
  QTest::addColumn<QString>("command1");
  QTest::addColumn<bool>("compact");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("reportsAsked");
  QTest::newRow("S starts") << "s"
                            << "Stop" << false << "Command1" << 0;
  QTest::newRow("S twice stops") << "ss"
                                 << "Resume" << false << "Command1" << 0;
  QTest::newRow("R reports once stopped") << "ssr"
                                          << "Resume" << false << "Command1" << 1;
  QTest::newRow("R does nothing before a stop") << "r"
                                                << "Start" << false << "Command1" << 0;
  QTest::newRow("C shrinks the window") << "c"
                                        << "Start" << true << "Check1" << 0;
  QTest::newRow("C twice restores it") << "cc"
                                       << "Start" << false << "Check1" << 0;
  QTest::newRow("S works in compact mode") << "cs"
                                           << "Stop" << true << "Check1" << 0;
  QTest::newRow("B goes to the batch size") << "b"
                                            << "Start" << false << "Text1" << 0;
  QTest::newRow("B stays out of compact mode") << "cb"
                                               << "Start" << true << "Check1" << 0;
}

void Form1KeyboardTest::AltShortcutsReachTheirActions() {
  QFETCH(QString, keys);
  QFETCH(QString, command1);
  QFETCH(bool, compact);
  QFETCH(QString, focus);
  QFETCH(int, reportsAsked);
  auto& check1 = fixture_.Control<QCheckBox>("Check1");
  // The box is set quietly and the controller acts once, not again through the box's signal.
  QSignalSpy toggled(&check1, &QCheckBox::toggled);
  for (const QChar key : keys) Alt(key.toLatin1());
  QCOMPARE(fixture_.Control<QPushButton>("Command1").text(), command1);
  QCOMPARE(check1.isChecked(), compact);
  QCOMPARE(toggled.count(), 0);
  const QSize compactSize = ToPixels(kCompactOuterSize, ScreenDpi(fixture_.Form()));
  QCOMPARE(fixture_.Form().frameGeometry().size() == compactSize, compact);
  QCOMPARE(QApplication::focusWidget()->objectName(), focus);
  QCOMPARE(fixture_.dialogs.asked, reportsAsked);
  // The captions carry no mnemonic.
  QCOMPARE(check1.text(), QString("Compact mode"));
}

// The controller's verdict decides what Qt does with the key: a shortcut that acted, and one
// that cannot act now (refused, with the system's warning sound), are both kept from the toolkit;
// a letter that is none of the shortcuts goes on to it.
void Form1KeyboardTest::AltKeyIsKeptFromTheToolkitUnlessItIsNotOurs_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("taken");
  QTest::addColumn<QString>("command1");
  QTest::newRow("S acts") << int(Qt::Key_S) << true << "Stop";
  QTest::newRow("R is refused before a stop") << int(Qt::Key_R) << true << "Start";
  QTest::newRow("X is not ours") << int(Qt::Key_X) << false << "Start";
}

void Form1KeyboardTest::AltKeyIsKeptFromTheToolkitUnlessItIsNotOurs() {
  QFETCH(int, key);
  QFETCH(bool, taken);
  QFETCH(QString, command1);
  QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, QString(QChar(key).toLower()));
  QApplication::sendEvent(&fixture_.Form(), &press);
  QCOMPARE(press.isAccepted(), taken);
  QCOMPARE(fixture_.Control<QPushButton>("Command1").text(), command1);
  QCOMPARE(fixture_.dialogs.asked, 0);
}

void Form1KeyboardTest::HeldKeyActsOnce_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<bool>("stoppedFirst");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("alt");
  QTest::addColumn<QString>("command1");
  QTest::addColumn<bool>("compact");
  QTest::addColumn<int>("reportsAsked");
  QTest::newRow("Enter on Start") << "Command1" << false << int(Qt::Key_Return) << false << "Stop"
                                  << false << 0;
  QTest::newRow("Enter in the batch size")
      << "Text1" << false << int(Qt::Key_Return) << false << "Stop" << false << 0;
  // Report is no auto-default button: Enter on it goes through the window's rule too.
  QTest::newRow("Enter on Report")
      << "Command2" << true << int(Qt::Key_Return) << false << "Resume" << false << 1;
  QTest::newRow("Alt+S on Start") << "Command1" << false << int(Qt::Key_S) << true << "Stop"
                                  << false << 0;
  // The box does not type the letter either.
  QTest::newRow("Alt+S in the batch size")
      << "Text1" << false << int(Qt::Key_S) << true << "Stop" << false << 0;
  QTest::newRow("Alt+C on the box")
      << "Check1" << false << int(Qt::Key_C) << true << "Start" << true << 0;
  QTest::newRow("Alt+R on Resume")
      << "Command1" << true << int(Qt::Key_R) << true << "Resume" << false << 1;
}

// One fresh press and five of its auto-repeats, where the focus is.
void Form1KeyboardTest::HeldKeyActsOnce() {
  QFETCH(QString, focus);
  QFETCH(bool, stoppedFirst);
  QFETCH(int, key);
  QFETCH(bool, alt);
  QFETCH(QString, command1);
  QFETCH(bool, compact);
  QFETCH(int, reportsAsked);
  if (stoppedFirst) {
    Alt('s');
    Alt('s');
  }
  auto& text1 = fixture_.Control<QLineEdit>("Text1");
  const QString batch = text1.text();
  fixture_.Control<QWidget>(focus.toLatin1().constData()).setFocus();
  const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
  Press(key, modifiers, false);
  for (int repeat = 0; repeat < 5; ++repeat) Press(key, modifiers, true);
  QCOMPARE(fixture_.Control<QPushButton>("Command1").text(), command1);
  QCOMPARE(fixture_.Control<QCheckBox>("Check1").isChecked(), compact);
  QCOMPARE(fixture_.dialogs.asked, reportsAsked);
  QCOMPARE(text1.text(), batch);
  QVERIFY(!fixture_.Control<QPushButton>("Command2").autoDefault());
}

void Form1KeyboardTest::FocusIsDrawnOnEveryControl_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("elsewhere");
  QTest::newRow("Command1") << "Command1"
                            << "Text1";
  QTest::newRow("Command2") << "Command2"
                            << "Command1";
  QTest::newRow("Text1") << "Text1"
                         << "Check1";
  QTest::newRow("Check1") << "Check1"
                          << "Command1";
}

void Form1KeyboardTest::FocusIsDrawnOnEveryControl() {
  QFETCH(QString, control);
  QFETCH(QString, elsewhere);
  // Stopped, so that Report is there too.
  Alt('s');
  Alt('s');
  auto& target = fixture_.Control<QWidget>(control.toLatin1().constData());
  auto& other = fixture_.Control<QWidget>(elsewhere.toLatin1().constData());
  // Command1 is no default button, which the style would frame as if it had the focus.
  QVERIFY(!fixture_.Control<QPushButton>("Command1").isDefault());
  target.setFocus();
  const QImage focused = target.grab().toImage();
  other.setFocus();
  const QImage unfocused = target.grab().toImage();
  QVERIFY(focused != unfocused);
}

}  // namespace zorvane

QTEST_MAIN(zorvane::Form1KeyboardTest)
#include "form1_keyboard_test.moc"
