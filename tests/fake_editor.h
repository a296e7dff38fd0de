// An editor launcher for tests: notes each file it is asked to open and answers as told; a
// failure that comes later is raised by the test through FailLater.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "report/report_edges.h"

namespace zorvane::testing {

class FakeEditor final : public EditorLauncher {
 public:
  Outcome result;
  std::vector<std::filesystem::path> opened;

  Outcome Launch(const std::filesystem::path& absoluteFile,
                 LaunchFailedLater failedLater) override {
    opened.push_back(absoluteFile);
    failedLater_ = std::move(failedLater);
    return result;
  }

  // What the opener of the latest launch would say on exiting with a failure.
  void FailLater(std::string_view reason) const {
    if (failedLater_) failedLater_(reason);
  }

 private:
  LaunchFailedLater failedLater_;
};

}  // namespace zorvane::testing
