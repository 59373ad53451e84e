/*
 * Checks that a warning about many lines names the first five and gives the rest as a count, with
 * the lines collected in a FirstFew and the text caught by a recording Diagnostics.
 */
#include "common/reporting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bib {
namespace {

class RecordedLines final : public Diagnostics {
 public:
  // Copies the text, since a view may not outlive the call.
  void line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// Notes the lines from 2 to last, so last - 1 of them, and none when last is 1.
FirstFew<std::uint64_t> linesUpTo(std::uint64_t last) {
  FirstFew<std::uint64_t> lines;
  for (std::uint64_t line = 2; line <= last; ++line) lines.note(line);
  return lines;
}

TEST(WarnOfLines, NamesTheFirstFiveAndCountsTheRest) {
  // Six is the last value without a closing count. Seven notes six lines, one past the five, and
  // needs the singular "1 more line"; nine leaves three and the plural.
  const struct {
    std::uint64_t last;
    std::vector<std::string> told;
  } cases[] = {
      {1, {}},
      {2, {"warning: in: line 2: short"}},
      {6,
       {"warning: in: line 2: short", "warning: in: line 3: short", "warning: in: line 4: short",
        "warning: in: line 5: short", "warning: in: line 6: short"}},
      {7,
       {"warning: in: line 2: short", "warning: in: line 3: short", "warning: in: line 4: short",
        "warning: in: line 5: short", "warning: in: line 6: short",
        "warning: in: 1 more line gave none"}},
      {9,
       {"warning: in: line 2: short", "warning: in: line 3: short", "warning: in: line 4: short",
        "warning: in: line 5: short", "warning: in: line 6: short",
        "warning: in: 3 more lines gave none"}},
  };
  for (const auto& c : cases) {
    RecordedLines told;
    const FirstFew<std::uint64_t> lines = linesUpTo(c.last);
    warnOfLines(told, "in", lines, "short", "line", "gave none");
    EXPECT_EQ(told.lines, c.told) << c.last;
    EXPECT_EQ(lines.count(), c.last - 1);
  }
}

}  // namespace
}  // namespace bib
