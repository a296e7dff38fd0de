// Tests of the xdg-open launcher with stand-in openers: the argument it passes, a program that
// cannot start, an opener that fails after starting, openers that outlive the launcher, and the
// environment an opener gets.
#include "ui/qt/editor_launcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <string>

namespace zorvane {

// What the launcher keeps to itself: the openers started and not yet seen to end, so that a test
// knows when the launcher has heard how each ended, even one that ended well and says nothing.
class XdgEditorLauncherProbe {
 public:
  static std::size_t Watching(const XdgEditorLauncher& launcher) {
    return launcher.watches_.size();
  }
};

namespace {

std::size_t Watching(const XdgEditorLauncher& launcher) {
  return XdgEditorLauncherProbe::Watching(launcher);
}

}  // namespace

class EditorLauncherTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void PassesTheAbsolutePathAsOneArgumentWithoutAShell();
  void ReportsAProgramThatCannotStart();
  void ReportsAnOpenerThatFailsAfterStarting_data();
  void ReportsAnOpenerThatFailsAfterStarting();
  void OpenerOutlivesTheLauncher();
  void OpenerGetsNoneOfTheProgramsOwnSwitches_data();
  void OpenerGetsNoneOfTheProgramsOwnSwitches();

 private:
  // An executable shell script in a fresh folder, standing in for xdg-open.
  QString Opener(const QByteArray& body);

  QTemporaryDir folder_;
};

QString EditorLauncherTest::Opener(const QByteArray& body) {
  const QString path = folder_.filePath(QStringLiteral("opener"));
  QFile script(path);
  script.remove();
  if (!script.open(QIODevice::WriteOnly)) return {};
  script.write("#!/bin/sh\n" + body + "\n");
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

void EditorLauncherTest::PassesTheAbsolutePathAsOneArgumentWithoutAShell() {
  // `touch` stands in for xdg-open: the file it creates shows the argument it was given.
  const QString file = folder_.filePath(QStringLiteral("a report; $HOME 'x'.txt"));
  XdgEditorLauncher launcher(QStringLiteral("touch"));
  bool failed = false;
  const Outcome result =
      launcher.Launch(file.toStdString(), [&failed](std::string_view) { failed = true; });
  QVERIFY2(result.Ok, result.Error.c_str());
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 10000);
  QTRY_COMPARE_WITH_TIMEOUT(Watching(launcher), std::size_t{0}, 10000);
  QVERIFY(!failed);
}

void EditorLauncherTest::ReportsAProgramThatCannotStart() {
  XdgEditorLauncher launcher(QStringLiteral("/nonexistent/xdg-open"));
  const Outcome result = launcher.Launch("/tmp/Primes.txt", {});
  QVERIFY(!result.Ok);
  QCOMPARE(QString::fromStdString(result.Error),
           QStringLiteral("/nonexistent/xdg-open could not be started: No such file or directory"));
  QCOMPARE(Watching(launcher), std::size_t{0});
}

void EditorLauncherTest::ReportsAnOpenerThatFailsAfterStarting_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("reason");  // empty: no failure is reported
  QTest::newRow("says why") << QByteArray(
                                   "echo 'warming up' >&2\n"
                                   "echo \"xdg-open: no method available for opening '$1'\" "
                                   ">&2\nexit 3")
                            << QStringLiteral(
                                   "xdg-open: no method available for opening '/tmp/Primes.txt' "
                                   "(exit status 3)");
  QTest::newRow("silent") << QByteArray("exit 4") << QStringLiteral("%1 ended with exit status 4");
  QTest::newRow("killed") << QByteArray("kill -9 $$") << QStringLiteral("%1 ended with signal 9");
  QTest::newRow("succeeds") << QByteArray("echo 'chatter' >&2\nexit 0") << QString();
}

void EditorLauncherTest::ReportsAnOpenerThatFailsAfterStarting() {
  QFETCH(QByteArray, body);
  QFETCH(QString, reason);
  const QString opener = Opener(body);
  XdgEditorLauncher launcher(opener);
  std::optional<std::string> heard;
  const Outcome result =
      launcher.Launch("/tmp/Primes.txt", [&heard](std::string_view said) { heard = said; });
  QVERIFY2(result.Ok, result.Error.c_str());
  QTRY_COMPARE_WITH_TIMEOUT(Watching(launcher), std::size_t{0}, 10000);
  if (reason.isEmpty()) {
    QVERIFY(!heard.has_value());
  } else {
    QVERIFY(heard.has_value());
    QCOMPARE(QString::fromStdString(*heard), reason.arg(opener));
  }
}

// The editor, once started, must not end with the program that started it.
void EditorLauncherTest::OpenerOutlivesTheLauncher() {
  const QString file = folder_.filePath(QStringLiteral("opened-late"));
  const QString opener = Opener("sleep 1\ntouch \"$1\"");
  {
    XdgEditorLauncher launcher(opener);
    QVERIFY(launcher.Launch(file.toStdString(), {}).Ok);
  }
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 10000);
}

// The accessibility switches the program sets for itself stay out of the editor's environment,
// whose accessibility is the user's session's; a switch the user set is the user's, and goes on.
void EditorLauncherTest::OpenerGetsNoneOfTheProgramsOwnSwitches_data() {
  QTest::addColumn<QByteArray>("userBridge");  // NO_AT_BRIDGE as the user set it; null: unset
  QTest::addColumn<QStringList>("given");      // the switches the opener gets
  QTest::newRow("none set by the user") << QByteArray() << QStringList();
  QTest::newRow("one set by the user") << QByteArray("0") << QStringList{"NO_AT_BRIDGE=0"};
}

void EditorLauncherTest::OpenerGetsNoneOfTheProgramsOwnSwitches() {
  QFETCH(QByteArray, userBridge);
  QFETCH(QStringList, given);
  const auto unsetAll = [] {
    for (const EnvironmentSwitch& each : kAccessibilitySwitches) {
      qunsetenv(std::string(each.name).c_str());
    }
  };
  unsetAll();
  if (!userBridge.isNull()) qputenv("NO_AT_BRIDGE", userBridge);
  const AccessibilitySwitches switches = AccessibilitySwitches::TurnOn();
  // The program itself has every switch, the user's value kept.
  QCOMPARE(qgetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QByteArray("1"));
  QCOMPARE(qgetenv("NO_AT_BRIDGE"), userBridge.isNull() ? QByteArray("1") : userBridge);
  const QString record = folder_.filePath(QStringLiteral("environment"));
  QFile::remove(record);
  XdgEditorLauncher launcher(Opener("env >\"$1.part\" && mv \"$1.part\" \"$1\""), switches);
  QVERIFY(launcher.Launch(record.toStdString(), {}).Ok);
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
  unsetAll();
  QFile file(record);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QStringList environment = QString::fromLocal8Bit(file.readAll()).split('\n');
  QStringList switchesGiven;
  for (const QString& variable : environment) {
    for (const EnvironmentSwitch& each : kAccessibilitySwitches) {
      if (variable.startsWith(QString::fromLatin1(each.name.data(), each.name.size()) + '=')) {
        switchesGiven << variable;
      }
    }
  }
  QCOMPARE(switchesGiven, given);
  // The rest of the environment goes on as it is.
  QVERIFY(environment.contains("PATH=" + qEnvironmentVariable("PATH")));
}

}  // namespace zorvane

QTEST_GUILESS_MAIN(zorvane::EditorLauncherTest)
#include "editor_launcher_test.moc"
