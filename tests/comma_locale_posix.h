// POSIX tests' decimal comma: a locale whose decimal point is ",", compiled into a scratch folder
// and put in force for LC_NUMERIC while a test needs it.
#pragma once

#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zorvane::testing {

class CommaLocale {
 public:
  // Compiles the locale into `folder`/comma with localedef and the charmaps of the locales
  // package; LC_NUMERIC is its only category of note.
  explicit CommaLocale(const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "comma.src") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\n"
                                           "grouping -1\nEND LC_NUMERIC\n";
    const std::string command = "localedef -c -i '" + (folder / "comma.src").string() +
                                "' -f ANSI_X3.4-1968 '" + (folder / "comma").string() +
                                "' >/dev/null 2>&1";
    // localedef exits 1 over the categories left out, so the compiled file is what counts.
    const int status = std::system(command.c_str());
    compiled_ = status != -1 && std::filesystem::exists(folder / "comma" / "LC_NUMERIC");
  }
  // The C locale's "." again, whatever the test left in force.
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, "C");
    ::unsetenv("LOCPATH");
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Compiled() const { return compiled_; }

  // Puts the comma locale (or the C locale) in force for LC_NUMERIC; false if it could not be.
  bool Use(bool comma) const {
    ::setenv("LOCPATH", folder_.c_str(), 1);
    return std::setlocale(LC_NUMERIC, comma ? "comma" : "C") != nullptr;
  }

 private:
  std::filesystem::path folder_;
  bool compiled_ = false;
};

}  // namespace zorvane::testing
