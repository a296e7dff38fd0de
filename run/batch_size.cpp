// The batch-size reader: one pass over the text, exact floor, no locale, and at most a few
// hundred digits kept however long the text.
#include "run/batch_size.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace zorvane {

namespace {

// More integer digits than this (after leading zeros) is beyond the largest double.
constexpr std::size_t kMaxFiniteDigits = std::numeric_limits<double>::max_exponent10 + 1;

bool IsIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Only ASCII digits count; bytes of other scripts' digits never match.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the text, skipping the ignored characters wherever they stand.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) { Skip(); }
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  void Next() {
    ++at_;
    Skip();
  }

 private:
  void Skip() {
    while (!AtEnd() && IsIgnored(text_[at_])) ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

double DigitsValue(const std::string& digits) {
  if (digits.empty()) return 0.0;
  if (digits.size() > kMaxFiniteDigits) return std::numeric_limits<double>::infinity();
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
  return value;
}

}  // namespace

double ReadBatchSize(std::string_view text) {
  Reader reader(text);
  bool negative = false;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    negative = reader.Peek() == '-';
    reader.Next();
  }
  // Leading zeros carry no value; dropping them keeps the digit string short.
  std::string digits;
  while (IsDigit(reader.Peek())) {
    if (!digits.empty() || reader.Peek() != '0') {
      if (digits.size() <= kMaxFiniteDigits) digits.push_back(reader.Peek());
    }
    reader.Next();
  }
  // The fraction only decides whether a negative number floors one further down.
  bool fractionNonZero = false;
  if (reader.Peek() == '.') {
    reader.Next();
    while (IsDigit(reader.Peek())) {
      fractionNonZero = fractionNonZero || reader.Peek() != '0';
      reader.Next();
    }
  }
  const double whole = DigitsValue(digits);
  if (!negative) return whole;
  return fractionNonZero ? -whole - 1.0 : 0.0 - whole;
}

}  // namespace zorvane
