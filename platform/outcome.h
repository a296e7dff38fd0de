// "It worked, or here is why not": the result of every step whose failure the user is told of,
// from the platform's pieces up to the report and the windows.
#pragma once

#include <string>
#include <utility>

namespace zorvane {

struct Outcome {
  bool Ok = true;
  // On failure, a sentence for the user that names what failed and the system's reason,
  // e.g. "Could not write Primes.txt: No space left on device".
  std::string Error;

  static Outcome Failure(std::string error) { return {false, std::move(error)}; }
};

}  // namespace zorvane
