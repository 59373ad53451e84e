// The one look at given names against the searches it stands in for.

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

}  // namespace
}  // namespace bib::exporter::testing
