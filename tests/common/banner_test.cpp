/*
 * Checks that a box of width 8 spends two columns on its frame, so each text is padded or cut to 6
 * characters.
 */
#include "common/banner.h"

#include <gtest/gtest.h>

namespace bib {
namespace {

TEST(Banner, DrawsTheDoubleLineBox) {
  const auto lines = bannerLines(8, {"abc", "", "too long text"});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  // The literal is split because the hex escape would otherwise take a, b and c as further digits.
  EXPECT_EQ(lines[1], "\xBA" "abc   " "\xBA");
  EXPECT_EQ(lines[2], "\xBA" "      " "\xBA");
  EXPECT_EQ(lines[3], "\xBA" "too lo" "\xBA");
  EXPECT_EQ(lines[4], "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
}

}  // namespace
}  // namespace bib
