// Annotations for tests: keeps what each window was given, the way the system's service would
// hand it to a screen reader, and notes every description, live region and clearing.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/win32/accessible_annotations.h"

namespace zorvane::testing {

class RecordingAnnotations final : public AccessibleAnnotations {
 public:
  // Every description set, in order, with its window.
  std::vector<std::pair<HWND, std::wstring>> descriptions;
  std::vector<HWND> cleared;

  void SetText(HWND window, AccessibleText property, std::wstring_view text) override {
    if (property == AccessibleText::Description) descriptions.emplace_back(window, text);
    if (text.empty()) {
      texts_.erase({window, property});
    } else {
      texts_[{window, property}] = text;
    }
  }
  void SetNumber(HWND window, AccessibleNumber property, double number) override {
    numbers_[{window, property}] = number;
  }
  void SetRole(HWND window, LONG role) override { roles_[window] = role; }
  void SetPoliteLiveRegion(HWND window) override { liveRegions_.insert(window); }
  void Clear(HWND window) override {
    cleared.push_back(window);
    std::erase_if(texts_, [window](const auto& entry) { return entry.first.first == window; });
    std::erase_if(numbers_, [window](const auto& entry) { return entry.first.first == window; });
    roles_.erase(window);
    liveRegions_.erase(window);
  }

  // Empty when nothing is set.
  std::wstring Text(HWND window, AccessibleText property) const {
    const auto found = texts_.find({window, property});
    return found == texts_.end() ? std::wstring() : found->second;
  }
  // None when none is set.
  std::optional<double> Number(HWND window, AccessibleNumber property) const {
    const auto found = numbers_.find({window, property});
    if (found == numbers_.end()) return std::nullopt;
    return found->second;
  }
  // 0 when none is set.
  LONG Role(HWND window) const {
    const auto found = roles_.find(window);
    return found == roles_.end() ? 0 : found->second;
  }
  // How many descriptions `window` was given.
  std::size_t DescriptionCount(HWND window) const {
    std::size_t count = 0;
    for (const auto& [described, text] : descriptions) count += described == window ? 1 : 0;
    return count;
  }
  bool IsPoliteLiveRegion(HWND window) const { return liveRegions_.count(window) == 1; }
  bool Empty() const {
    return texts_.empty() && numbers_.empty() && roles_.empty() && liveRegions_.empty();
  }

 private:
  std::map<std::pair<HWND, AccessibleText>, std::wstring> texts_;
  std::map<std::pair<HWND, AccessibleNumber>, double> numbers_;
  std::map<HWND, LONG> roles_;
  std::set<HWND> liveRegions_;
};

}  // namespace zorvane::testing
