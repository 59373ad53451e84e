/*
 * Checks the message that outOfOrderText builds for an entry found out of order. Each case pairs
 * an entry with an output form, and the one parameterised test compares the whole message, so a
 * change of wording shows up in all of them.
 */
#include "merger/order_report.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bib::merger {
namespace {

struct ShownCase {
  const char* name;
  OutOfOrderEntry entry;
  bool utf8;
  std::string text;
  friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class OutOfOrderText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(OutOfOrderText, NamesTheFileTheLineAndTheStartOfTheEntry) {
  EXPECT_EQ(outOfOrderText("main.bib", GetParam().entry, GetParam().utf8), GetParam().text);
}

// The entry's text holds DOS bytes: 0x81 comes out as C3 BC in UTF-8 output and stays 0x81 in byte
// output. A true third member marks a cut entry, which then ends in E2 80 A6 or in three dots. Tab
// and 0x1B are shown as question marks.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfOrderText,
    ::testing::Values(
        ShownCase{"Whole", {57, "Adler, A. (1990). Memory.", false}, false,
                  "main.bib: line 57 (\"Adler, A. (1990). Memory.\") is out of order"},
        ShownCase{"CutInUtf8", {57, "M\x81ller, K. (1987). Erz\x84hlen", true}, true,
                  "main.bib: line 57 (\"M\xC3\xBCller, K. (1987). Erz\xC3\xA4hlen\xE2\x80\xA6\") is "
                  "out of order"},
        ShownCase{"CutAsBytes", {3, "M\x81ller", true}, false,
                  "main.bib: line 3 (\"M\x81ller...\") is out of order"},
        ShownCase{"ControlBytes", {3, "Tab\there\x1B[2J", false}, true,
                  "main.bib: line 3 (\"Tab?here?[2J\") is out of order"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::merger
