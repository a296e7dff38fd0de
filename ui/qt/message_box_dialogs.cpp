// Modal message boxes that hand the focus back to their parent window.
#include "ui/qt/message_box_dialogs.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "ui/qt/qt_text.h"

namespace zorvane {

Answer MessageBoxDialogs::Ask(std::string_view prompt, std::string_view title) {
  QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(prompt),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  const int answer = box.exec();
  // Some window managers (openbox) leave the main window without focus after a modal box.
  if (parent_ != nullptr) parent_->activateWindow();
  return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void MessageBoxDialogs::ShowError(std::string_view message, std::string_view title) {
  QMessageBox box(QMessageBox::Warning, ToQString(title), ToQString(message), QMessageBox::Ok,
                  parent_);
  box.exec();
  if (parent_ != nullptr) parent_->activateWindow();
}

}  // namespace zorvane
