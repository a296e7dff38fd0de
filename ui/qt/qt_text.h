// The core's UTF-8 texts as Qt strings, for the windows that show them.
#pragma once

#include <QString>
#include <string_view>

namespace zorvane {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zorvane
