// The tests' own folders: each lies in the temporary folder itself, and
// goes with all it holds however its test ends.

#include "tests/support/temp_folder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

class NamedFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(NamedFolder, LiesInTheTemporaryFolderItself) {
  const TempFolder dir("part");
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_EQ(dir.path().parent_path(), fs::temp_directory_path());
  const std::string name = dir.path().filename().string();
  EXPECT_TRUE(name.starts_with("bib-test-Cases-NamedFolder.LiesInTheTemporaryFolderItself-" +
                               std::string(GetParam()) + "-part-"))
      << name;
  EXPECT_NE(TempFolder().path(), dir.path());
}

INSTANTIATE_TEST_SUITE_P(Cases, NamedFolder, ::testing::Values("one", "two"),
                         [](const auto& info) { return std::string(info.param); });

// What a test may leave in its folder: files, a folder its user cannot
// write to, a file nobody may read.
void fill(const fs::path& dir) {
  fs::create_directories(dir / "a" / "ro");
  writeFile(dir / "a" / "ro" / "old", "old\n");
  fs::permissions(dir / "a" / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  writeFile(dir / "secret", "secret\n");
  fs::permissions(dir / "secret", fs::perms::none);
}

TEST(TempFolder, GoesWithAllItHolds) {
  fs::path path;
  {
    const TempFolder dir;
    path = dir.path();
    fill(dir);
  }
  EXPECT_FALSE(fs::exists(path));
}

fs::path failedFolder;

void failInside() {
  const TempFolder dir;
  failedFolder = dir.path();
  fill(dir);
  ASSERT_TRUE(false) << "a failed assertion";
}

TEST(TempFolder, GoesWhenAnAssertionFails) {
  EXPECT_FATAL_FAILURE(failInside(), "a failed assertion");
  ASSERT_FALSE(failedFolder.empty());
  EXPECT_FALSE(fs::exists(failedFolder));
}

}  // namespace
}  // namespace bib::testing
