// The one progress window, created hidden the first time the report command reports progress.
#pragma once

#include "report/report_edges.h"
#include "ui/template.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace zorvane {

class LazyTemplate final : public ProgressSink {
 public:
  // `owner` (the main window) keeps the progress window above it and deletes it.
  explicit LazyTemplate(QWidget& owner) : owner_(&owner) {}

  void Progress(std::int16_t Percent) override { Get().Progress(Percent); }

  // The window, created on the first call.
  Template& Get();
  // Null until the first call.
  const Template* Created() const { return window_.data(); }

 private:
  QWidget* owner_;
  QPointer<Template> window_;
};

}  // namespace zorvane
