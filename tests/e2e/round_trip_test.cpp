// A bibliography through the converter and back through the formatter, as a
// user runs the two programs one after the other.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {

namespace fs = std::filesystem;

// Two works of one author and year, told apart by the letter after the year.
TEST(RoundTrip, YearLettersComeBackWithCleanTitles) {
  const TempFolder dir;
  writeFile(dir / "refs.bib",
            "References\r\n"
            "Lovejoy, W. S. (1991b). Computationally feasible bounds. Operations Research, 39, "
            "162-175.\r\n"
            "\r\n"
            "Lovejoy, W. S. (1991a). A survey of algorithmic methods. Oxford: Blackwell.\r\n");

  const ProcessResult converted = runProgram(programPath("quendral"), "refs.bib\nrefs.ibd\n", dir);
  ASSERT_EQ(converted.status, 0) << converted.out;
  const ProcessResult formatted = runProgram(programPath("dralquen"), "refs.ibd\nback.bib\n", dir);
  ASSERT_EQ(formatted.status, 0) << formatted.out;

  const std::string back = readFile(dir / "back.bib");
  EXPECT_TRUE(back.starts_with("Lovejoy, W. S. (1991b). Computationally feasible bounds. "))
      << back;
  EXPECT_NE(back.find("\r\n\r\nLovejoy, W. S. (1991a). A survey of algorithmic methods. Oxford: "
                      "Blackwell. \r\n\r\n"),
            std::string::npos)
      << back;
}

// The converter keeps a journal's closing comma, and a title may end with a
// period of its own: each mark comes back once.
TEST(RoundTrip, ArticlesComeBackWithOneMarkAfterEachField) {
  const TempFolder dir;
  writeFile(dir / "refs.bib",
            "References\r\n"
            "Abelson, R.P. (1981). Psychological status of the script concept. American "
            "Psychologist, 36, 715-729.\r\n");
  const ProcessResult converted = runProgram(programPath("quendral"), "refs.bib\nrefs.ibd\n", dir);
  ASSERT_EQ(converted.status, 0) << converted.out;
  EXPECT_NE(readFile(dir / "refs.ibd").find("JR:American Psychologist,\xFA"), std::string::npos);
  const ProcessResult formatted = runProgram(programPath("dralquen"), "refs.ibd\nback.bib\n", dir);
  ASSERT_EQ(formatted.status, 0) << formatted.out;
  EXPECT_EQ(readFile(dir / "back.bib"),
            "Abelson, R. P. (1981). Psychological status of the script concept. American "
            "Psychologist, 36, 715-729. \r\n\r\n");
}

}  // namespace
}  // namespace bib::testing
