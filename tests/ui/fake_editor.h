// An editor launcher for window tests: notes each file it is asked to open and answers as told.
#pragma once

#include <filesystem>
#include <vector>

#include "report/report_edges.h"

namespace zorvane::testing {

class FakeEditor final : public EditorLauncher {
 public:
  Outcome result;
  std::vector<std::filesystem::path> opened;

  Outcome Launch(const std::filesystem::path& absoluteFile) override {
    opened.push_back(absoluteFile);
    return result;
  }
};

}  // namespace zorvane::testing
