// The merger's output names an existing file in a folder its user may not
// write to: no new file can be made beside it, so the merge is written in
// place, and only once the user has said yes.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/program_runs.h"
#include "tests/support/process.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

class MergerReadOnlyFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!permissionsBind(programPath("quenjoin"))) GTEST_SKIP() << "permissions do not bind";
    dir = freshDirectory(::testing::UnitTest::GetInstance()->current_test_info()->name());
    writeInputs(kMerger, dir, "main");
    fs::create_directory(dir / "ro");
    writeFile(dir / "ro" / "merged", "an older merge\r\n");
    const auto all = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
    fs::permissions(dir, all);
    fs::permissions(dir / "ro" / "merged", all);
    for (const char* name : {"main", "new.txt"}) fs::permissions(dir / name, all);
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    if (dir.empty()) return;
    fs::permissions(dir / "ro", fs::perms::owner_all);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(MergerReadOnlyFolder, AnswerNoLeavesTheFileAsItWas) {
  const ProcessResult run =
      runBoundByPermissions(programPath("quenjoin"), "main\nnew.txt\nro/merged\nN\n", dir);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(readFile(dir / "ro" / "merged"), "an older merge\r\n");
}

TEST_F(MergerReadOnlyFolder, AnswerYesMergesInPlace) {
  const ProcessResult expected =
      runBoundByPermissions(programPath("quenjoin"), "main\nnew.txt\nelsewhere\nY\n", dir);
  ASSERT_EQ(expected.status, 0);
  const ProcessResult run =
      runBoundByPermissions(programPath("quenjoin"), "main\nnew.txt\nro/merged\nY\n", dir);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(readFile(dir / "ro" / "merged"), readFile(dir / "elsewhere"));
}

// Without the shell's help, a file size limit is a failed write too, not an
// end by signal, and no new file is left beside an input.
TEST(FileSizeLimit, IsAFailedWriteWithoutAnySignalSetUp) {
  const fs::path dir = freshDirectory("file-size-limit-alone");
  writeInputs(kConverter, dir, "refs", 6000);
  const std::string before = readFile(dir / "refs");
  const ProcessResult run = runProgram(programPath("quendral"), "refs\nrefs\n", dir, "ulimit -f 128");
  EXPECT_EQ(run.status, 101);
  EXPECT_EQ(readFile(dir / "refs"), before);
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"refs"}));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace bib::testing
