// A path as the program's messages name it: UTF-8 on every platform.
#pragma once

#include <filesystem>
#include <string>

namespace zorvane {

inline std::string Utf8PathText(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace zorvane
