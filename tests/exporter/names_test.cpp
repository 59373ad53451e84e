// The one look at given names against the searches it stands in for, and
// the words' test for a blank against the search.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exporter/names.h"

namespace bib::exporter::testing {
namespace {

// Every given names the one look takes as they stand, the searches for a
// moved particle and for initials take so too.
TEST(Names, GivenNamesTakenAsTheyStandNeedNothingDone) {
  const std::vector<std::string> kPieces{" ", ".", "-", "A", "a", "K", "van", "\xC3\xA9",
                                         "\xC3\x89", "\xC3\x9F", "J.", "de"};
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  std::uniform_int_distribution<std::size_t> count(0, 7);
  std::size_t plain = 0;
  for (int k = 0; k < 50000; ++k) {
    std::string given;
    for (std::size_t n = count(random); n > 0; --n) given += kPieces[pick(random)];
    if (!isPlainGiven(given)) continue;
    ++plain;
    ASSERT_TRUE(isPlainGivenBySearches(given)) << given;
  }
  EXPECT_GT(plain, 1000u);
}

// The words' test for a blank against the search: every length, with a
// blank or a byte next to it in value in every place.
TEST(Names, TheWordsFindABlankWhereTheSearchFindsOne) {
  for (std::size_t size = 0; size <= 40; ++size) {
    for (const char other : {' ', '\x1F', '!', '\xA0', '\0'}) {
      for (std::size_t place = 0; place < size; ++place) {
        std::string text(size, 'a');
        text[place] = other;
        ASSERT_EQ(holdsBlank(text), text.find(' ') != std::string::npos)
            << "size " << size << " at " << place << " byte " << int{other};
      }
    }
    EXPECT_FALSE(holdsBlank(std::string(size, 'a')));
  }
}

}  // namespace
}  // namespace bib::exporter::testing
