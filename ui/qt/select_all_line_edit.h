// A line edit that reports getting focus in a way that lets a select-all survive mouse clicks.
#pragma once

#include <QLineEdit>

namespace zorvane {

class SelectAllLineEdit final : public QLineEdit {
  Q_OBJECT

 public:
  explicit SelectAllLineEdit(QWidget* parent = nullptr);

 Q_SIGNALS:
  // Raised on focus-in and, when a click brought the focus, again once that click has placed
  // the cursor, so a selection made by the handler is the one the user sees.
  void gotFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool focusedByClick_ = false;
};

}  // namespace zorvane
