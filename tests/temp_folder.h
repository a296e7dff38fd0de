// A fresh folder per test, whole-file reads and folder listings, for the tests that write files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace zorvane::testing {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every name under `folder`, relative to it; links are listed, not followed.
inline std::set<std::string> NamesUnder(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(entry.path().lexically_relative(folder).string());
  }
  return names;
}

// Named after the test, with a random tail so that builds running side by side never meet.
inline std::filesystem::path FreshTestFolder(std::string_view group) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  // Built with append: string operator+ here trips a false -Wrestrict in GCC 12 at -O3.
  name.append("-").append(std::to_string(std::random_device()()));
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / group / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Makes an empty folder under the test framework's temporary folder and removes it afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = FreshTestFolder("zorvane"); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

}  // namespace zorvane::testing
