// Message boxes for tests: one that answers from a script and notes every box, and one that
// declines every report.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_edges.h"

namespace zorvane::testing {

// A box as it was shown: its text (the question or the error) and its title.
struct Box {
  std::string text;
  std::string title;
  bool operator==(const Box&) const = default;
};

// Answers the questions in the order given. A question nobody scripted answers No and sets
// `unscripted`, for the test to check: a blocking box must never be the result.
class ScriptedDialogs final : public ReportDialogs {
 public:
  std::deque<Answer> answers;
  std::vector<Box> asked;
  std::vector<Box> errors;
  bool unscripted = false;

  Answer Ask(std::string_view prompt, std::string_view title) override {
    asked.push_back({std::string(prompt), std::string(title)});
    if (answers.empty()) {
      unscripted = true;
      return Answer::No;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowError(std::string_view message, std::string_view title) override {
    errors.push_back({std::string(message), std::string(title)});
  }
};

// Declines the report, counting the questions, so that Report never leaves a real box waiting
// for a user.
class DecliningDialogs final : public ReportDialogs {
 public:
  int asked = 0;

  Answer Ask(std::string_view /*prompt*/, std::string_view /*title*/) override {
    ++asked;
    return Answer::No;
  }
  void ShowError(std::string_view /*message*/, std::string_view /*title*/) override {}
};

}  // namespace zorvane::testing
