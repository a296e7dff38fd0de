// Qt Test tests of the report command's Qt edges on the offscreen platform: the message boxes
// (answered by a timer, as a user would), which a held key's repeats do not answer.
#include "ui/qt/message_box_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

namespace zorvane {

// What a box showed, read while it was up.
struct SeenBox {
  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  bool yesIsDefault = false;
  // Still up after the repeats of a held Enter.
  bool upAfterRepeats = false;
};

class ReportDialogsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void QuestionHasYesAsDefaultNoIconAndTheTitle_data();
  void QuestionHasYesAsDefaultNoIconAndTheTitle();
  void ErrorShowsTheMessageWithOk();
  void HeldEnterWaitsForAFreshPress();
  void ParentIsActivatedOnceTheCommandIsOver();

 private:
  // Once the next modal box is up, records it into seen_ and closes it with `close`.
  void WhenBoxAppears(std::function<void(QMessageBox&)> close);

  std::unique_ptr<QWidget> parent_;
  SeenBox seen_;
};

void ReportDialogsTest::init() {
  parent_ = std::make_unique<QWidget>();
  parent_->show();
  parent_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(parent_.get()));
  seen_ = SeenBox{};
}

void ReportDialogsTest::cleanup() { parent_.reset(); }

void ReportDialogsTest::WhenBoxAppears(std::function<void(QMessageBox&)> close) {
  auto* poll = new QTimer(this);
  poll->setInterval(5);
  connect(poll, &QTimer::timeout, this, [this, poll, close] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll->stop();
    poll->deleteLater();
    seen_.seen = true;
    seen_.title = box->windowTitle();
    seen_.text = box->text();
    seen_.icon = box->icon();
    seen_.buttons = box->standardButtons();
    seen_.yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
    close(*box);
  });
  poll->start();
}

void ReportDialogsTest::QuestionHasYesAsDefaultNoIconAndTheTitle_data() {
  QTest::addColumn<bool>("pressEnter");
  QTest::addColumn<int>("answer");
  QTest::newRow("Enter takes the default") << true << static_cast<int>(Answer::Yes);
  QTest::newRow("No clicked") << false << static_cast<int>(Answer::No);
}

void ReportDialogsTest::QuestionHasYesAsDefaultNoIconAndTheTitle() {
  QFETCH(bool, pressEnter);
  QFETCH(int, answer);
  WhenBoxAppears([pressEnter](QMessageBox& box) {
    if (pressEnter) {
      QTest::keyClick(&box, Qt::Key_Return);
    } else {
      box.button(QMessageBox::No)->click();
    }
  });
  MessageBoxDialogs dialogs(parent_.get());
  QCOMPARE(static_cast<int>(dialogs.Ask(kViewQuestion, kViewTitle)), answer);
  QVERIFY(seen_.seen);
  QCOMPARE(seen_.title, QStringLiteral("View Report?"));
  QCOMPARE(seen_.text, QStringLiteral("Do you want to view this Text file?"));
  QCOMPARE(seen_.icon, QMessageBox::NoIcon);
  QCOMPARE(seen_.buttons, QMessageBox::Yes | QMessageBox::No);
  QVERIFY(seen_.yesIsDefault);
  QTRY_COMPARE(QApplication::activeWindow(), parent_.get());
}

void ReportDialogsTest::ErrorShowsTheMessageWithOk() {
  const QString message = QStringLiteral("Could not replace /tmp/x/Primes.txt: Is a directory");
  WhenBoxAppears([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
  MessageBoxDialogs dialogs(parent_.get());
  dialogs.ShowError(message.toStdString(), kAppTitle);
  QVERIFY(seen_.seen);
  QCOMPARE(seen_.title, QStringLiteral("Zorvane 4.0"));
  QCOMPARE(seen_.text, message);
  QCOMPARE(seen_.buttons, QMessageBox::Ok);
  QTRY_COMPARE(QApplication::activeWindow(), parent_.get());
}

// Enter held since before the box came (it opened the box from Report) keeps repeating into it.
void ReportDialogsTest::HeldEnterWaitsForAFreshPress() {
  WhenBoxAppears([this](QMessageBox& box) {
    // As the window system delivers keys: to the box's window, which hands them on.
    QWindow* window = box.windowHandle();
    for (int repeat = 0; repeat < 5; ++repeat) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
      QApplication::sendEvent(window, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
      QApplication::sendEvent(window, &release);
    }
    seen_.upAfterRepeats = box.isVisible() && box.clickedButton() == nullptr;
    QKeyEvent fresh(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(window, &fresh);
  });
  MessageBoxDialogs dialogs(parent_.get());
  QCOMPARE(static_cast<int>(dialogs.Ask(kSaveQuestion, kAppTitle)), static_cast<int>(Answer::Yes));
  QVERIFY(seen_.upAfterRepeats);
}

// The view question follows the save question within one command (Report): the parent takes the
// activation back only when the command is over, so that a screen reader does not read the main
// window's activation and focus between the two questions.
void ReportDialogsTest::ParentIsActivatedOnceTheCommandIsOver() {
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
  MessageBoxDialogs dialogs(parent_.get());
  bool activeWithinCommand = true;
  QEventLoop command;
  QTimer::singleShot(0, &command, [&] {
    WhenBoxAppears([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    dialogs.Ask(kSaveQuestion, kAppTitle);
    // The report's own wait for its window, a loop nested in the command's.
    QEventLoop report;
    QTimer::singleShot(50, &report, &QEventLoop::quit);
    report.exec();
    activeWithinCommand = QApplication::activeWindow() == parent_.get();
    command.quit();
  });
  command.exec();
  QVERIFY(!activeWithinCommand);
  QTRY_COMPARE(QApplication::activeWindow(), parent_.get());
}

}  // namespace zorvane

QTEST_MAIN(zorvane::ReportDialogsTest)
#include "report_dialogs_test.moc"
