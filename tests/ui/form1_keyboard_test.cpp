// Qt Test tests of the main window from the keyboard alone: the Alt shortcuts, in full and in
// compact mode, and a focus that can be seen on every control in Qt's Fusion style.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QtTest>

#include "tests/ui/form1_fixture.h"
#include "ui/qt/twips.h"

namespace zorvane {

class Form1KeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
  void init() { fixture_.Make(); }
  void cleanup() { fixture_.Close(); }

  void AltShortcutsReachTheirActions_data();
  void AltShortcutsReachTheirActions();
  void FocusIsDrawnOnEveryControl_data();
  void FocusIsDrawnOnEveryControl();

 private:
  void Alt(char key) { QTest::keyClick(&fixture_.Form(), key, Qt::AltModifier); }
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
