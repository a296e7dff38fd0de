// Creates the progress window on first use.
#include "ui/lazy_template.h"

namespace zorvane {

Template& LazyTemplate::Get() {
  if (window_.isNull()) window_ = new Template(owner_);
  return *window_;
}

}  // namespace zorvane
