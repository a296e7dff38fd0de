// Tests of the split between Qt's options and the program's: Qt's go with their values, the rest
// stays in order for the program's own parser.
#include "ui/qt/command_line.h"

#include <QtTest>

namespace zorvane {

// QtTest runs each private slot as a test, and feeds each row from the _data slot to the slot of
// the same name.
class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void TakesOutQtsOptionsWithTheirValues_data();
  void TakesOutQtsOptionsWithTheirValues();
};

void CommandLineTest::TakesOutQtsOptionsWithTheirValues_data() {
  QTest::addColumn<QStringList>("arguments");  // after the program's name
  QTest::addColumn<QStringList>("kept");
  // With nothing after the program's name, the call should return just the name.
  QTest::newRow("nothing") << QStringList{} << QStringList{};
  QTest::newRow("own options only") << QStringList{"--version"} << QStringList{"--version"};
  QTest::newRow("style and its value")
      << QStringList{"-style", "fusion", "--version"} << QStringList{"--version"};
  QTest::newRow("style with two dashes")
      << QStringList{"--style", "fusion", "-v"} << QStringList{"-v"};
  QTest::newRow("style attached") << QStringList{"-style=fusion", "--help"}
                                  << QStringList{"--help"};
  QTest::newRow("stylesheet attached") << QStringList{"--stylesheet=dark.qss"} << QStringList{};
  QTest::newRow("platform with options")
      << QStringList{"-platform", "xcb:nograb", "--version"} << QStringList{"--version"};
  QTest::newRow("reverse takes no value")
      << QStringList{"-reverse", "--version"} << QStringList{"--version"};
  QTest::newRow("X11's own") << QStringList{"-display", ":1", "-name", "z", "-nograb", "--help"}
                             << QStringList{"--help"};
  QTest::newRow("window title and geometry")
      << QStringList{"-qwindowtitle", "Primes", "-qwindowgeometry", "100x50+0+0"} << QStringList{};
  // The value is taken even when it starts with dashes, so "--version" goes along with
  // "-stylesheet" and nothing is kept.
  QTest::newRow("a value that looks like an option")
      << QStringList{"-stylesheet", "--version"} << QStringList{};
  // A Qt option with no value left after it is still dropped, leaving "--bogus" alone.
  QTest::newRow("value missing at the end")
      << QStringList{"--bogus", "-style"} << QStringList{"--bogus"};
  QTest::newRow("unknown options stay")
      << QStringList{"--bogus", "-x", "file"} << QStringList{"--bogus", "-x", "file"};
  // Unlike the "-style=" and "-stylesheet=" rows, both of these attached forms stay as they are.
  QTest::newRow("attached value only where Qt takes one")
      << QStringList{"-platform=xcb", "-reverse=1"} << QStringList{"-platform=xcb", "-reverse=1"};
  // Names match whole, so "-styles" is not taken as "-style".
  QTest::newRow("names are whole")
      << QStringList{"-styles", "-platforms"} << QStringList{"-styles", "-platforms"};
}

void CommandLineTest::TakesOutQtsOptionsWithTheirValues() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, kept);
  // The program's name stays first, even where it looks like an option.
  for (const QString program : {"zorvane", "-style"}) {
    // Each row runs twice: a program named "-style" must not be dropped or take the first argument
    // as its value.
    QCOMPARE(WithoutQtOptions(QStringList{program} + arguments), QStringList{program} + kept);
  }
}

}  // namespace zorvane

// The macro builds main without a QApplication, since the split needs none.
QTEST_APPLESS_MAIN(zorvane::CommandLineTest)
#include "command_line_test.moc"
