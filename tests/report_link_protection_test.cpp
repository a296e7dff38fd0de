// Linux: a Primes.txt that is someone else's link in a shared, sticky folder is followed only
// where the kernel itself would follow it (fs.protected_symlinks), so another user cannot have
// the report overwrite a file of ours. Needs root: to plant a link owned by another user and
// to turn the protection on for the test's duration.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "report/path_text.h"
#include "tests/child_process.h"
#include "tests/report_file_fixture.h"

namespace zorvane {
namespace {

constexpr const char* kProtectedSymlinks = "/proc/sys/fs/protected_symlinks";
constexpr const char* kVictimText = "victim data\n";

// Sets fs.protected_symlinks and puts the previous value back afterwards.
class ProtectedSymlinks {
 public:
  explicit ProtectedSymlinks(bool on) {
    std::ifstream(kProtectedSymlinks) >> previous_;
    changed_ = static_cast<bool>(std::ofstream(kProtectedSymlinks) << (on ? 1 : 0) << std::flush);
  }
  ~ProtectedSymlinks() {
    if (changed_) std::ofstream(kProtectedSymlinks) << previous_ << std::flush;
  }
  ProtectedSymlinks(const ProtectedSymlinks&) = delete;
  ProtectedSymlinks& operator=(const ProtectedSymlinks&) = delete;
  bool Changed() const { return changed_; }

 private:
  int previous_ = 0;
  bool changed_ = false;
};

struct LinkCase {
  const char* name;
  bool protection;    // fs.protected_symlinks for the write
  bool stickyShared;  // the link's folder is world-writable with the sticky bit, as /tmp is
  bool foreignOwner;  // the link belongs to nobody rather than to us (root) or the folder
  bool dangling;      // the victim does not exist yet
  bool followed;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkProtectionTest : public ReportFileTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) {
      GTEST_SKIP() << "needs root, to plant another user's link and to set " << kProtectedSymlinks;
    }
    ReportFileTest::SetUp();
    Fill(3, 45.5);
  }
};

TEST_P(LinkProtectionTest, FollowsTheLinkOnlyWhereTheKernelWould) {
  const LinkCase& c = GetParam();
  const fs::path shared = folder / "shared";
  const fs::path victim = folder / "victim.txt";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), c.stickyShared ? 01777 : 0755), 0);
  if (!c.dangling) std::ofstream(victim, std::ios::binary) << kVictimText;
  const fs::path link = shared / kReportFileName;
  fs::create_symlink(victim, link);
  if (c.foreignOwner) {
    ASSERT_EQ(::lchown(link.c_str(), testing::kNobody, testing::kNobody), 0);
  }
  const std::set<std::string> namesBefore = testing::NamesUnder(folder);

  Outcome result;
  {
    const ProtectedSymlinks protection(c.protection);
    if (!protection.Changed()) {
      GTEST_SKIP() << kProtectedSymlinks << " cannot be written here";
    }
    result = WriteReport(state, silent, shared, ".");
  }

  ASSERT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), victim);
  if (c.followed) {
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(testing::ReadFile(victim),
              testing::ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / "primes_3.txt"));
    std::set<std::string> expected = namesBefore;
    expected.insert("victim.txt");  // created where the link dangled
    EXPECT_EQ(testing::NamesUnder(folder), expected) << "a temporary was left behind";
    return;
  }
  EXPECT_EQ(result.Error, "Could not write " + Utf8PathText(link) +
                              ": Permission denied (a link in a shared folder that belongs to "
                              "someone else is not followed)");
  EXPECT_EQ(testing::NamesUnder(folder), namesBefore);
  if (!c.dangling) {
    EXPECT_EQ(testing::ReadFile(victim), kVictimText);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkProtectionTest,
    ::testing::Values(
        LinkCase{"ForeignLinkInSharedFolderIsRefused", true, true, true, false, false},
        LinkCase{"ForeignDanglingLinkCreatesNothing", true, true, true, true, false},
        LinkCase{"OwnLinkInSharedFolderIsFollowed", true, true, false, false, true},
        LinkCase{"OwnDanglingLinkInSharedFolderCreatesItsTarget", true, true, false, true, true},
        LinkCase{"ForeignLinkInPrivateFolderIsFollowed", true, false, true, false, true},
        LinkCase{"ForeignLinkIsFollowedWithTheProtectionOff", false, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane
