#include "formatter/tags_at_line_starts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace bib::formatter {
namespace {

struct ColonText {
  const char* name;
  // The bytes of the text by their place: a colon where the pattern says so.
  bool (*colonAt)(std::size_t place);
  friend void PrintTo(const ColonText& c, std::ostream* os) { *os << c.name; }
};

class CopyCountingColons : public ::testing::TestWithParam<ColonText> {};

// At every size up to a few blocks, with colons past the text that may be
// read but must not count, the copy holds the text, then zero bytes up to
// the next multiple of 16 past its size, and the count is the text's own.
TEST_P(CopyCountingColons, CopiesTheTextAndCountsOnlyItsColons) {
  constexpr std::size_t kBlock = 16;
  for (std::size_t size = 0; size <= 5 * kBlock; ++size) {
    std::vector<unsigned char> from(size + kCopyReadAhead, ':');
    for (std::size_t k = 0; k < size; ++k) {
      from[k] = GetParam().colonAt(k) ? ':' : static_cast<unsigned char>('a' + k % 26);
    }
    const std::size_t zerosEnd = (size / kBlock + 1) * kBlock;
    std::vector<unsigned char> to(zerosEnd + kBlock, 0xAA);
    const int colons = copyCountingColons(to.data(), from.data(), size);
    EXPECT_EQ(colons, std::count(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(size), ':'))
        << "size " << size;
    EXPECT_TRUE(std::equal(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(size), to.begin()))
        << "size " << size;
    EXPECT_TRUE(std::all_of(to.begin() + static_cast<std::ptrdiff_t>(size),
                            to.begin() + static_cast<std::ptrdiff_t>(zerosEnd),
                            [](unsigned char byte) { return byte == 0; }))
        << "size " << size;
    EXPECT_EQ(to[zerosEnd], 0xAA) << "size " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CopyCountingColons,
    ::testing::Values(ColonText{"NoColon", [](std::size_t) { return false; }},
                      ColonText{"EveryByte", [](std::size_t) { return true; }},
                      ColonText{"TagColons", [](std::size_t k) { return k % 9 == 2; }},
                      ColonText{"BlockEdges",
                                [](std::size_t k) { return k % 16 == 0 || k % 16 == 15; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::formatter
