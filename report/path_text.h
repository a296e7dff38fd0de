// A path as the program's messages name it: UTF-8 on every platform.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvane {

inline std::string Utf8PathText(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

// The path named by UTF-8 text, on every platform.
inline std::filesystem::path Utf8Path(std::string_view text) {
  return std::u8string(text.begin(), text.end());
}

}  // namespace zorvane
