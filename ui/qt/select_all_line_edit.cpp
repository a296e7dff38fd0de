// Focus reporting for the batch-size text box.
#include "ui/qt/select_all_line_edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace zorvane {

SelectAllLineEdit::SelectAllLineEdit(QWidget* parent) : QLineEdit(parent) {}

void SelectAllLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  focusedByClick_ = event->reason() == Qt::MouseFocusReason;
  Q_EMIT gotFocus();
}

void SelectAllLineEdit::mousePressEvent(QMouseEvent* event) {
  // Qt delivers the focus-in before the press, and the press moves the cursor to the click.
  QLineEdit::mousePressEvent(event);
  if (!focusedByClick_) return;
  focusedByClick_ = false;
  Q_EMIT gotFocus();
}

}  // namespace zorvane
