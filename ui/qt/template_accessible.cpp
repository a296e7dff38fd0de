// The progress window as a progress bar: its value, range and value text as the progress model
// gives them, and no children (the caption is the value, not a label of its own).
#include "ui/qt/template_accessible.h"

#include <QAccessibleWidget>

#include "ui/accessibility_model.h"
#include "ui/progress_model.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/template.h"

namespace zorvane {

namespace {

class ProgressBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ProgressBarAccessible(Template* window)
      : QAccessibleWidget(window, QAccessible::ProgressBar) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return ToQString(kTemplateAccessibleName);
    if (kind == QAccessible::Value) return ToQString(Window().Value().text);
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return 0; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return Window().Value().percent; }
  // The bar shows how far the report is; nobody else sets it.
  void setCurrentValue(const QVariant& /*value*/) override {}
  QVariant maximumValue() const override { return kBarMaximum; }
  QVariant minimumValue() const override { return kBarMinimum; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  const Template& Window() const { return *static_cast<const Template*>(widget()); }
};

}  // namespace

QAccessibleInterface* TemplateAccessible(QObject* object) {
  // Template declares no meta-object of its own, so it is recognised by its type.
  if (auto* window = dynamic_cast<Template*>(object)) return new ProgressBarAccessible(window);
  return nullptr;
}

}  // namespace zorvane
