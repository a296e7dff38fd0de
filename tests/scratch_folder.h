// A fresh, empty folder for the running test, under GoogleTest's temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace zorvane::testing {

// Named after the test, with a random tail so that builds running side by side never meet.
inline std::filesystem::path FreshTestFolder(std::string_view group) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  name += "-" + std::to_string(std::random_device()());
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / group / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace zorvane::testing
