// Tests of the xdg-open launcher with stand-in openers: the argument it passes, a program that
// cannot start, an opener that fails after starting, and openers that outlive the launcher.
#include "ui/qt/editor_launcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <string>

namespace zorvane {

class EditorLauncherTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void PassesTheAbsolutePathAsOneArgumentWithoutAShell();
  void ReportsAProgramThatCannotStart();
  void ReportsAnOpenerThatFailsAfterStarting_data();
  void ReportsAnOpenerThatFailsAfterStarting();
  void OpenerOutlivesTheLauncher();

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
  QTRY_COMPARE_WITH_TIMEOUT(launcher.Watching(), std::size_t{0}, 10000);
  QVERIFY(!failed);
}

void EditorLauncherTest::ReportsAProgramThatCannotStart() {
  XdgEditorLauncher launcher(QStringLiteral("/nonexistent/xdg-open"));
  const Outcome result = launcher.Launch("/tmp/Primes.txt", {});
  QVERIFY(!result.Ok);
  QCOMPARE(QString::fromStdString(result.Error),
           QStringLiteral("/nonexistent/xdg-open could not be started: No such file or directory"));
  QCOMPARE(launcher.Watching(), std::size_t{0});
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
  QTRY_COMPARE_WITH_TIMEOUT(launcher.Watching(), std::size_t{0}, 10000);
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

}  // namespace zorvane

QTEST_GUILESS_MAIN(zorvane::EditorLauncherTest)
#include "editor_launcher_test.moc"
