// POSIX only: the batch-size reader under a C locale with a decimal comma.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "run/batch_size.h"

namespace zorvane {
namespace {

// Builds the German locale (decimal comma) into a scratch folder and switches to it.
class GermanLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("zorvane-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // localedef may warn and exit non-zero; the compiled locale is what counts.
    (void)std::system(command.c_str());
    ::setenv("LOCPATH", folder_.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "localedef or the locales package is missing";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(GermanLocaleTest, PointStaysTheDecimalSeparator) {
  EXPECT_EQ(ReadBatchSize("2.9"), 2);
  EXPECT_EQ(ReadBatchSize("-2.9"), -3);
  EXPECT_EQ(ReadBatchSize("2,9"), 2);
  EXPECT_EQ(ReadBatchSize("-2,9"), -2);
}

}  // namespace
}  // namespace zorvane
