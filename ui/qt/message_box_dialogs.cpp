// Modal message boxes that hand the focus back to their parent window and take only fresh key
// presses.
#include "ui/qt/message_box_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>

#include "ui/qt/key_repeat.h"
#include "ui/qt/qt_text.h"

namespace zorvane {

namespace {

// A key that opened the box (Enter on Report) may still be held down when the box comes: its
// repeats would press the default button at once. The filter sits on the box's window, which
// takes each key first and only once, before the control with the focus.
class FreshKeysOnly final : public QObject {
 public:
  FreshKeysOnly(QMessageBox& box, KeyRepeatWatch* watch) : watch_(watch) {
    box.winId();
    box.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      return !Acts(TakePress(watch_, static_cast<const QKeyEvent&>(*event)));
    }
    if (event->type() == QEvent::KeyRelease) {
      return static_cast<const QKeyEvent&>(*event).isAutoRepeat();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  KeyRepeatWatch* watch_;
};

// While a nested event loop runs (the report's wait for its window, the next box), how often to
// look whether the program is back in the loop it asked from.
constexpr std::chrono::milliseconds kLoopRecheck(10);

// Gives the parent the activation back once the program is again in the event loop it asked
// from, that is once the command that asked is over: some window managers (openbox) leave the
// main window without it after a modal box. Not at once: the view question, which follows the
// report within the same command, would come after the main window's activation and focus,
// which a screen reader reads through first (a fifth of a second of Orca's time).
void ActivateWhenBack(QWidget& parent, int askedAt, std::chrono::milliseconds after) {
  QTimer::singleShot(after, &parent, [&parent, askedAt] {
    if (QThread::currentThread()->loopLevel() > askedAt) {
      ActivateWhenBack(parent, askedAt, kLoopRecheck);
    } else if (QApplication::activeModalWidget() == nullptr) {
      parent.activateWindow();
    }
  });
}

int Run(QMessageBox& box, QWidget* parent) {
  const int askedAt = QThread::currentThread()->loopLevel();
  // The main window's watch, which has seen the press that opened the box.
  const FreshKeysOnly filter(box, KeyRepeatWatchOf(parent));
  const int answer = box.exec();
  if (parent != nullptr) ActivateWhenBack(*parent, askedAt, std::chrono::milliseconds(0));
  return answer;
}

}  // namespace

Answer MessageBoxDialogs::Ask(std::string_view prompt, std::string_view title) {
  QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(prompt),
                  QMessageBox::Yes | QMessageBox::No, owner_);
  box.setDefaultButton(QMessageBox::Yes);
  return Run(box, owner_) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void MessageBoxDialogs::ShowError(std::string_view message, std::string_view title) {
  QMessageBox box(QMessageBox::Warning, ToQString(title), ToQString(message), QMessageBox::Ok,
                  owner_);
  Run(box, owner_);
}

}  // namespace zorvane
