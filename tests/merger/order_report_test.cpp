#include "merger/order_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace bib::merger {
namespace {

// The entry is built in the test from plain values: GCC 12 warns, wrongly,
// that the strings of one built inside a case's braces may be used
// uninitialized.
struct ShownCase {
  const char* name;
  std::uint64_t line;
  const char* start;
  bool goesOn;
  bool utf8;
  const char* text;
  friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class OutOfOrderText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(OutOfOrderText, NamesTheFileTheLineAndTheStartOfTheEntry) {
  const ShownCase& c = GetParam();
  const OutOfOrderEntry entry{c.line, c.start, c.goesOn};
  EXPECT_EQ(outOfOrderText("main.bib", entry, c.utf8), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfOrderText,
    ::testing::Values(
        ShownCase{"Whole", 57, "Adler, A. (1990). Memory.", false, false,
                  "main.bib: line 57 (\"Adler, A. (1990). Memory.\") is out of order"},
        ShownCase{"CutInUtf8", 57, "M\x81ller, K. (1987). Erz\x84hlen", true, true,
                  "main.bib: line 57 (\"M\xC3\xBCller, K. (1987). Erz\xC3\xA4hlen\xE2\x80\xA6\") is "
                  "out of order"},
        ShownCase{"CutAsBytes", 3, "M\x81ller", true, false,
                  "main.bib: line 3 (\"M\x81ller...\") is out of order"},
        ShownCase{"ControlBytes", 3, "Tab\there\x1B[2J", false, true,
                  "main.bib: line 3 (\"Tab?here?[2J\") is out of order"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::merger
