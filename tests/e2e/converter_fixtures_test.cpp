// Each folder under fixtures/converter holds a bibliography (input.bib) and
// the record file QUENDRAL must make of it (expected.ibd), byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::programPath;
using testing::readFile;
using testing::runProgram;
using testing::writeFile;

// Turns the fixture folders into one test apiece: their names are gathered when the suite is
// instantiated, and each name reaches the test body as its parameter. The body copies the input
// into a fresh temporary folder, runs the converter there and compares its output with the stored
// record file.
const fs::path kFixtures = fs::path(BIB_FIXTURE_DIR) / "converter";

std::vector<std::string> fixtureNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kFixtures)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  // The directory iterator promises no order; sorting keeps the test order the same from run to
  // run.
  std::sort(names.begin(), names.end());
  return names;
}

class ConverterFixture : public ::testing::TestWithParam<std::string> {};

TEST_P(ConverterFixture, WritesTheExpectedRecordFile) {
  const fs::path fixture = kFixtures / GetParam();
  const TempFolder dir;
  writeFile(dir / "input.bib", readFile(fixture / "input.bib"));

  const auto result = runProgram(programPath("quendral"), "input.bib\nout.ibd\n", dir);

  EXPECT_EQ(result.status, 0) << result.out << result.err;
  ASSERT_TRUE(fs::exists(dir / "out.ibd"));
  EXPECT_EQ(readFile(dir / "out.ibd"), readFile(fixture / "expected.ibd"));
}

// The folder name serves as the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, ConverterFixture, ::testing::ValuesIn(fixtureNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace bib
