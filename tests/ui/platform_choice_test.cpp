// Tests of the platform choice: the user's choice always wins, Wayland with XWayland gets X11,
// and any other session is left to Qt.
#include "ui/qt/platform_choice.h"

#include <QtTest>

namespace zorvane {

// Each `_data` slot fills a table, and QtTest runs the slot of the same name once per row, with
// QFETCH reading that row's columns by name.
class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ChoosesX11OnlyUnderWaylandWithXWaylandAndNoUserChoice_data();
  void ChoosesX11OnlyUnderWaylandWithXWaylandAndNoUserChoice();
  void PreferX11UnderWaylandSetsThePlatformFromTheEnvironment_data();
  // Changes this process's environment, which nothing else here reads: no application is made.
  void PreferX11UnderWaylandSetsThePlatformFromTheEnvironment();
};

void PlatformChoiceTest::ChoosesX11OnlyUnderWaylandWithXWaylandAndNoUserChoice_data() {
  QTest::addColumn<bool>("chosen");
  QTest::addColumn<bool>("wayland");
  QTest::addColumn<bool>("x11");
  QTest::addColumn<bool>("prefersX11");
  // Only this row expects true: no platform chosen, with both a Wayland and an X11 display.
  QTest::newRow("Wayland with XWayland") << false << true << true << true;
  QTest::newRow("Wayland alone") << false << true << false << false;
  QTest::newRow("X11 alone") << false << false << true << false;
  QTest::newRow("no display") << false << false << false << false;
  // When chosen is true, every row expects false, even with both displays present.
  QTest::newRow("user's choice, Wayland with XWayland") << true << true << true << false;
  QTest::newRow("user's choice, Wayland alone") << true << true << false << false;
  QTest::newRow("user's choice, X11 alone") << true << false << true << false;
  QTest::newRow("user's choice, no display") << true << false << false << false;
}

void PlatformChoiceTest::ChoosesX11OnlyUnderWaylandWithXWaylandAndNoUserChoice() {
  QFETCH(bool, chosen);
  QFETCH(bool, wayland);
  QFETCH(bool, x11);
  QFETCH(bool, prefersX11);
  // The designated initializers must name the struct's members in their declared order.
  QCOMPARE(ShouldPreferX11({.platformChosen = chosen, .wayland = wayland, .x11 = x11}), prefersX11);
}

void PlatformChoiceTest::PreferX11UnderWaylandSetsThePlatformFromTheEnvironment_data() {
  QTest::addColumn<QByteArray>("platform");  // empty: not set
  QTest::addColumn<bool>("wayland");
  QTest::addColumn<bool>("x11");
  QTest::addColumn<QByteArray>("expected");  // empty: still not set
  // No platform set and both displays present, so "xcb" is written into QT_QPA_PLATFORM.
  QTest::newRow("Wayland with XWayland") << QByteArray() << true << true << QByteArray("xcb");
  QTest::newRow("Wayland alone") << QByteArray() << true << false << QByteArray();
  QTest::newRow("X11 alone") << QByteArray() << false << true << QByteArray();
  // A platform that is already set is left as it was, even where X11 would otherwise be chosen.
  QTest::newRow("user's choice under Wayland with XWayland")
      << QByteArray("wayland") << true << true << QByteArray("wayland");
}

void PlatformChoiceTest::PreferX11UnderWaylandSetsThePlatformFromTheEnvironment() {
  QFETCH(QByteArray, platform);
  QFETCH(bool, wayland);
  QFETCH(bool, x11);
  QFETCH(QByteArray, expected);
  // Each variable is either given the row's value or removed, so nothing left by an earlier row or
  // by the outer environment reaches this one.
  const auto setOrUnset = [](const char* name, bool set, const QByteArray& value) {
    if (set) {
      qputenv(name, value);
    } else {
      qunsetenv(name);
    }
  };
  setOrUnset("QT_QPA_PLATFORM", !platform.isEmpty(), platform);
  // These values only mark a display as present; the rows vary only whether each variable is set.
  setOrUnset("WAYLAND_DISPLAY", wayland, "wayland-0");
  setOrUnset("DISPLAY", x11, ":0");
  PreferX11UnderWayland();
  // qgetenv returns an empty array both when the variable is unset and when it is set to empty, so
  // the next comparison alone could not tell the two apart.
  QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !expected.isEmpty());
  QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
}

}  // namespace zorvane

QTEST_APPLESS_MAIN(zorvane::PlatformChoiceTest)
#include "platform_choice_test.moc"
