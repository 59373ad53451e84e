/*
 * Checks a line of at most 255 bytes whose positions count from 1. Positions outside the line are
 * harmless: reads give kNoChar, an empty text or 0, and changes are cut or ignored.
 */
#include "common/line_string.h"

#include <gtest/gtest.h>

namespace bib {
namespace {

TEST(LineString, AccessorAnswersNoCharacterOutsideTheLine) {
  const LineString line("abc");
  EXPECT_EQ(line.at(0), kNoChar);
  EXPECT_EQ(line.at(-5), kNoChar);
  EXPECT_EQ(line.at(1), 'a');
  EXPECT_EQ(line.at(3), 'c');
  EXPECT_EQ(line.at(4), kNoChar);
}

TEST(LineString, HoldsAtMost255Bytes) {
  LineString line(std::string(300, 'x'));
  EXPECT_EQ(line.length(), 255);
  EXPECT_TRUE(line.full());
  EXPECT_EQ(line.append("y"), 0);
}

TEST(LineString, SpansAreCutToTheLine) {
  const LineString line("abcdef");
  EXPECT_EQ(line.span(2, 4), "bcd");
  // The end is a position, not a length: -3 to 2 is cut to 1 to 2.
  EXPECT_EQ(line.span(-3, 2), "ab");
  EXPECT_EQ(line.span(5, 99), "ef");
  EXPECT_EQ(line.span(4, 3), "");
  EXPECT_EQ(line.span(9, 12), "");
}

TEST(LineString, FindGivesTheFirstPositionOrZero) {
  const LineString line("a19b19");
  EXPECT_EQ(line.find("19"), 2);
  // The search starts at position 3, past the match at 2, but the result still counts from the
  // start of the line.
  EXPECT_EQ(line.find("19", 3), 5);
  EXPECT_EQ(line.find("x"), 0);
  EXPECT_EQ(line.find("19", 99), 0);
}

TEST(LineString, EraseAndSetStayInsideTheLine) {
  LineString line("abcdef");
  line.erase(2, 2);
  EXPECT_EQ(line.str(), "adef");
  // Only position 4 is left to erase in "adef", so the count of 10 takes just the f.
  line.erase(4, 10);
  EXPECT_EQ(line.str(), "ade");
  line.set(9, 'z');
  line.set(0, 'z');
  EXPECT_EQ(line.str(), "ade");
}

}  // namespace
}  // namespace bib
