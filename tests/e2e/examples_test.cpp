// The shipped examples through the built programs, with the answers piped in
// as the demo gives them: what examples/README.md says of them holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

const fs::path kExamples = fs::path(BIB_FIXTURE_DIR) / ".." / ".." / ".." / "examples";

// The lines of a DOS text file, without their CR LF.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The entries of a bibliography file: its non-empty lines after the heading.
std::vector<std::string> entriesAfterHeading(const std::string& text) {
  std::vector<std::string> entries;
  const std::vector<std::string> lines = linesOf(text);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (!lines[k].empty()) entries.push_back(lines[k]);
  }
  return entries;
}

std::size_t indexStartingWith(const std::vector<std::string>& entries, const std::string& start) {
  const auto at = std::find_if(entries.begin(), entries.end(),
                               [&](const std::string& e) { return e.starts_with(start); });
  return static_cast<std::size_t>(at - entries.begin());
}

class Examples : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = freshDirectory(std::string("examples-") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char* name : {"bibliography.bib", "new-references.bib", "records.ibd"}) {
      fs::copy_file(kExamples / name, dir / name);
    }
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(Examples, HandWrittenRecordsBecomeTheirEntries) {
  const ProcessResult result = runProgram(programPath("dralquen"), "records.ibd\nrecords.bib\n", dir);
  ASSERT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(readFile(dir / "records.bib"),
            "Ong, W. J. (1982). Orality and literacy: The technologizing of the word. London: "
            "Methuen. \r\n\r\n"
            "Fludernik, M. (1991). The historical present tense yet again. Text, 11, 3, 365-397. "
            "\r\n\r\n"
            "Chafe, W. L. (1980). The deployment of consciousness in the production of a "
            "narrative. In W.L. Chafe (Ed.). The pear stories. (pp. 9-50). Norwood, NJ: Ablex. "
            "\r\n\r\n"
            "Middleton, D., & Edwards, D. (1990). Collective remembering. London: Sage. <papers "
            "on remembering in everyday life>. \r\n\r\n"
            "G\x81lich, E. (1970). Makrosyntax der Gliederungssignale im gesprochenen "
            "Franz\x94sisch. M\x81nchen. Fink.  <Dissertation, Universit\x84t K\x94ln>. \r\n\r\n"
            "\x8F" "kerblom, B. (1995). Working notes on narrative memory. \r\n\r\n");
}

TEST_F(Examples, NewReferencesTakeTheirPlacesInTheMainBibliography) {
  const ProcessResult result = runProgram(
      programPath("quenjoin"), "bibliography.bib\nnew-references.bib\nmerged.bib\nY\n", dir);
  ASSERT_EQ(result.status, 0) << result.out;
  const std::string merged = readFile(dir / "merged.bib");
  const std::vector<std::string> mainEntries = entriesAfterHeading(readFile(dir / "bibliography.bib"));
  const std::vector<std::string> newEntries = entriesAfterHeading(readFile(dir / "new-references.bib"));

  // An empty first line, then each entry followed by one empty line.
  const std::vector<std::string> lines = linesOf(merged);
  ASSERT_EQ(lines.size(), 1 + 2 * (mainEntries.size() + newEntries.size()));
  std::vector<std::string> entries;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k % 2 == 0) {
      EXPECT_EQ(lines[k], "") << k;
    } else {
      entries.push_back(lines[k]);
    }
  }

  // Every entry of both files once, each file's entries in their own order.
  for (const auto* from : {&mainEntries, &newEntries}) {
    std::size_t last = 0;
    for (const std::string& entry : *from) {
      const std::size_t at = indexStartingWith(entries, entry);
      ASSERT_LT(at, entries.size()) << entry;
      EXPECT_EQ(entries[at], entry);
      EXPECT_GE(at, last) << entry;
      last = at;
    }
  }

  // The places that the example README names.
  EXPECT_EQ(indexStartingWith(entries, "Abbott"), 0u);
  EXPECT_EQ(indexStartingWith(entries, "de Fina"), indexStartingWith(entries, "de Beaugrande") + 1);
  const std::size_t mandler = indexStartingWith(entries, "Mandler");
  EXPECT_EQ(indexStartingWith(entries, "Mead"), mandler + 1);
  EXPECT_EQ(indexStartingWith(entries, "Middleton"), mandler + 2);
  EXPECT_EQ(indexStartingWith(entries, "Muller, A."), mandler + 3);
  EXPECT_EQ(indexStartingWith(entries, "M\x81ller, K."), mandler + 4);
  EXPECT_EQ(indexStartingWith(entries, "Neisser, U. (1981)") + 1,
            indexStartingWith(entries, "Neisser, U. (Ed.)"));
  EXPECT_EQ(indexStartingWith(entries, "\x8F" "kerblom"), entries.size() - 1);
  // The 352-byte Halbwachs line goes through whole.
  EXPECT_EQ(entries[indexStartingWith(entries, "Halbwachs")].size(), 352u);
}

}  // namespace
}  // namespace bib::testing
