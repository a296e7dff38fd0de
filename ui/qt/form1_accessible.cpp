// Form1 as a frame, and its buttons as Qt presents them plus their Alt shortcuts. Qt reads a
// button's key binding from its own shortcut only, which would fire beside the window's shortcuts
// and not at all while compact mode hides the button.
#include "ui/qt/form1_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <optional>

#include "ui/accessibility_model.h"
#include "ui/qt/form1.h"
#include "ui/qt/qt_text.h"

namespace zorvane {

namespace {

// A push button or the check box: role, name, state and action as Qt gives them, and the
// window's Alt shortcut as the action's key binding.
class ShortcutButtonAccessible final : public QAccessibleWidget {
 public:
  explicit ShortcutButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button) {}

  // Read when asked: a check box is still a plain button while it is being made.
  QAccessible::Role role() const override {
    return Button().isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button().text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = Button().isCheckable();
    state.checked = Button().isChecked();
    state.pressed = Button().isDown();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << MainAction();
    return names << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (!widget()->isEnabled()) return;
    if (actionName == toggleAction() && Button().isCheckable()) {
      Button().toggle();
    } else if (actionName == pressAction() && !Button().isCheckable()) {
      // The click comes from the event loop, after the reply: Report opens a modal box, which
      // must not hold up the screen reader that asked for the press.
      Button().animateClick();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }

  QStringList keyBindingsForAction(const QString& actionName) const override {
    const QString shortcut = Shortcut();
    if (actionName != MainAction() || shortcut.isEmpty()) return {};
    return {shortcut};
  }

 private:
  QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }

  const QString& MainAction() const {
    return Button().isCheckable() ? toggleAction() : pressAction();
  }

  // Looked up when asked: the button is made before the window knows it by its place.
  QString Shortcut() const {
    const auto* form = qobject_cast<const Form1*>(widget()->parentWidget());
    const std::optional<ControlId> id = form != nullptr ? form->ControlOf(widget()) : std::nullopt;
    return id ? ToQString(ShortcutText(*id)) : QString();
  }
};

}  // namespace

QAccessibleInterface* Form1Accessible(QObject* object) {
  if (auto* form = qobject_cast<Form1*>(object)) {
    // A plain top-level widget would be a filler; this is the program's main window.
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  auto* button = qobject_cast<QAbstractButton*>(object);
  if (button != nullptr && qobject_cast<Form1*>(button->parentWidget()) != nullptr) {
    return new ShortcutButtonAccessible(button);
  }
  return nullptr;
}

}  // namespace zorvane
