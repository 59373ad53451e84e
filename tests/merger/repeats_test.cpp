// The entries of the new file that the main file already holds, found in the
// merge's one pass: each named with the first main line it repeats, blanks
// at the ends aside, whatever the buffers; with Repeats::keepMain they are
// left out of the merged file.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/buffered_input.h"
#include "merger/merge.h"
#include "merger/sort_key.h"
#include "tests/merger/merge_in_memory.h"
#include "tests/support/random_text.h"

namespace bib::merger {
namespace {

using Merged = MergedInMemory;

Merged mergeOf(const std::string& mainData, const std::string& newData, std::size_t bufferSize,
               Repeats repeats, bool utf8 = false) {
  return mergedInMemory(mainData, newData, bufferSize, 64, repeats, utf8);
}

// (new line, main line) of each repeat told.
using Pairs = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

Pairs pairsOf(const MergeTally& tally) {
  Pairs pairs;
  for (const RepeatedEntry& r : tally.repeated.shown())
    pairs.emplace_back(r.repeat.line, r.mainLine);
  return pairs;
}

const std::string kAdams = "Adams, A. (1990). Alpha.";
const std::string kBrown = "Brown, B. (1991). Beta.";
const std::string kClark = "Clark, C. (1992). Gamma.";
const std::string kMuller = "Muller, K. (1990). Same.";
const std::string kMueller = "M\x81ller, K. (1990). Same.";
const std::string kZeller = "Zeller, Z. (1999). Omega.";
const std::string kLongHead = "Long, L. (1980). " + std::string(250, 'x');
const std::string kLong = kLongHead + "the rest.";

struct RepeatCase {
  const char* name;
  std::vector<std::string> mainLines;
  std::vector<std::string> newLines;
  Pairs repeats;
  // The merged file without the repeats: with Repeats::keepMain.
  std::vector<std::string> mergedOnce;
  friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }
};

class Repeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(Repeat, IsToldWithTheFirstMainLineItRepeats) {
  const RepeatCase& c = GetParam();
  for (const std::size_t size : {std::size_t{1}, std::size_t{5}, BufferedInput::kDefaultCapacity}) {
    const Merged both = mergeOf(lines(c.mainLines), lines(c.newLines), size, Repeats::keepBoth);
    EXPECT_EQ(pairsOf(both.tally), c.repeats) << size;
    EXPECT_EQ(both.tally.inserted, both.tally.newEntries) << size;
    const Merged once = mergeOf(lines(c.mainLines), lines(c.newLines), size, Repeats::keepMain);
    EXPECT_EQ(pairsOf(once.tally), c.repeats) << size;
    EXPECT_EQ(once.text, entries(c.mergedOnce)) << size;
    EXPECT_EQ(once.tally.inserted, once.tally.newEntries - c.repeats.size()) << size;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Repeat,
    ::testing::Values(
        RepeatCase{"None", {kAdams, "", kClark}, {kBrown}, {}, {kAdams, kBrown, kClark}},
        RepeatCase{"TheSameLine",
                   {kAdams, "", kBrown, "", kClark},
                   {kBrown},
                   {{1, 3}},
                   {kAdams, kBrown, kClark}},
        RepeatCase{"BlanksAfterTheNewOne",
                   {kAdams, kBrown, kClark},
                   {kBrown + "  \t"},
                   {{1, 2}},
                   {kAdams, kBrown, kClark}},
        RepeatCase{"BlanksAfterTheMainOne",
                   {kAdams, kBrown + "   ", kClark},
                   {kBrown},
                   {{1, 2}},
                   {kAdams, kBrown + "   ", kClark}},
        RepeatCase{"AnLfLeftOnTheLine",
                   {kAdams, kBrown + "\n", kClark},
                   {kBrown},
                   {{1, 2}},
                   {kAdams, kBrown + "\n", kClark}},
        RepeatCase{"BlanksInsideCount",
                   {kAdams, kBrown},
                   {"Adams, A. (1990).  Alpha."},
                   {},
                   {"Adams, A. (1990).  Alpha.", kAdams, kBrown}},
        RepeatCase{"EqualKeysAreNoRepeat",
                   {kMuller, kZeller},
                   {kMueller},
                   {},
                   {kMuller, kMueller, kZeller}},
        // Both the pending entry and the one after it share the key of two
        // main entries that were placed before the second was read.
        RepeatCase{"EqualKeysInAnyOrder",
                   {kMuller, kMueller, kZeller},
                   {kMueller, kMuller},
                   {{1, 2}, {2, 1}},
                   {kMuller, kMueller, kZeller}},
        RepeatCase{"TwiceInTheNewFile",
                   {kAdams, kBrown, kClark},
                   {kBrown, kBrown},
                   {{1, 2}, {2, 2}},
                   {kAdams, kBrown, kClark}},
        RepeatCase{"TwiceInTheMainFile",
                   {kAdams, "", kBrown, "", kBrown, kClark},
                   {kBrown},
                   {{1, 3}},
                   {kAdams, kBrown, kBrown, kClark}},
        RepeatCase{"TheLastMainEntry",
                   {kAdams, kZeller},
                   {kZeller, kZeller + " ", "Zz, Z. (2000). End."},
                   {{1, 2}, {2, 2}},
                   {kAdams, kZeller, "Zz, Z. (2000). End."}},
        RepeatCase{
            "TheFirstMainEntry", {"", kAdams, kZeller}, {kAdams}, {{1, 2}}, {kAdams, kZeller}},
        RepeatCase{"AWholeLongLine",
                   {kAdams, kLong, kZeller},
                   {kLong},
                   {{1, 2}},
                   {kAdams, kLong, kZeller}},
        RepeatCase{"TheSameFirst255Bytes",
                   {kAdams, kLong, kZeller},
                   {kLongHead + "another end."},
                   {},
                   {kAdams, kLong, kLongHead + "another end.", kZeller}},
        RepeatCase{"TooLongToHold",
                   {kAdams, "Long, L. " + std::string(600, 'q'), kZeller},
                   {"Long, L. " + std::string(600, 'q')},
                   {},
                   {kAdams, "Long, L. " + std::string(600, 'q'),
                    "Long, L. " + std::string(600, 'q'), kZeller}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Repeats, TheFirstFiveAreShownAndAllCounted) {
  std::vector<std::string> texts;
  for (char c = 'A'; c <= 'H'; ++c)
    texts.push_back(std::string(1, c) + "aron, A. (1990). Same entry.");
  const Merged merged = mergeOf(lines(texts), lines(texts), 7, Repeats::keepBoth);
  EXPECT_EQ(pairsOf(merged.tally), (Pairs{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
  EXPECT_EQ(merged.tally.repeated.count(), 8);
  EXPECT_EQ(merged.tally.mainEntries, 8);
  EXPECT_EQ(merged.tally.newEntries, 8);
}

// In a UTF-8 file each line gives the characters that code page 850 lacks
// bytes of its own: the same bytes in two lines may be other characters.
TEST(Repeats, OfUtf8FilesAreTheSameCharacters) {
  const std::string capek =
      "\xC4\x8C"
      "apek, K. (1920). R.U.R.";  // Č
  const std::string cacute =
      "\xC4\x86"
      "apek, K. (1920). R.U.R.";  // Ć, the same key
  const std::string dapek =
      "\xC4\x8E"
      "apek, K. (1920). R.U.R.";  // Ď
  const std::string box =
      "\xE2\x96\x91"
      "apek, K. (1920). R.U.R.";  // ░, in code page 850
  const struct {
    std::string mainFile;
    std::string newFile;
    Pairs repeats;
  } cases[] = {
      {capek + "\n", capek + "\n", {{1, 1}}},
      {capek + "\n", dapek + "\n", {}},
      {capek + "\n", cacute + "\n", {}},
      {cacute + "\n" + capek + "\n", capek + "\n" + cacute + "\n", {{1, 2}, {2, 1}}},
      {box + "\n", capek + "\n", {}},
      {box + "\n", box + "  \n", {{1, 1}}},
  };
  for (const auto& c : cases) {
    for (const std::size_t size : {std::size_t{3}, BufferedInput::kDefaultCapacity}) {
      const Merged merged = mergeOf(c.mainFile, c.newFile, size, Repeats::keepBoth, true);
      EXPECT_EQ(pairsOf(merged.tally), c.repeats) << c.mainFile << " / " << c.newFile;
    }
  }
}

// Plausible bibliographies with many repeats: few surnames, accented and
// plain, given names, blanks at the end, `ends`. Each file is sorted by key.
std::vector<std::string> randomSortedEntries(bib::testing::RandomText& random, int count,
                                             const std::array<std::string_view, 2>& ends) {
  static constexpr std::array<std::string_view, 6> kSurnames = {"Muller",
                                                                "M\x81ller",
                                                                "muller",
                                                                "Adams",
                                                                "\x8E"
                                                                "dams",
                                                                "Zeller"};
  std::vector<std::pair<std::string, std::string>> keyed;
  for (int n = 0; n < count; ++n) {
    std::string text(kSurnames[static_cast<std::size_t>(random.below(kSurnames.size()))]);
    text += ", " + std::string(1, static_cast<char>('A' + random.below(3))) + ". (199" +
            std::to_string(random.below(3)) + "). Title.";
    text += ends[static_cast<std::size_t>(random.below(ends.size()))];
    MergeEntry entry;
    entry.text.assign(text);
    makeKey(entry);
    keyed.emplace_back(std::string(entry.key()), text);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return compareKeys(a.first, b.first) < 0; });
  std::vector<std::string> texts;
  for (const auto& k : keyed) texts.push_back(k.second);
  return texts;
}

std::string withoutEnd(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

// Each new entry against every main entry, by its line: the answer the one
// pass must give.
Pairs repeatsByEveryPair(const std::vector<std::string>& mainTexts,
                         const std::vector<std::string>& newTexts) {
  Pairs pairs;
  for (std::size_t n = 0; n < newTexts.size(); ++n) {
    for (std::size_t m = 0; m < mainTexts.size(); ++m) {
      if (withoutEnd(newTexts[n]) == withoutEnd(mainTexts[m])) {
        pairs.emplace_back(n + 1, m + 1);
        break;
      }
    }
  }
  return pairs;
}

// A new entry ends in as many blanks as its repeat in the main file, or
// more: one that ends in fewer sorts before it and is placed before it is
// met, which is beyond the one pass where another spelling of the same key
// comes first in the main file.
TEST(Repeats, AreTheOnesEveryPairTells) {
  bib::testing::RandomText random(5);
  for (int round = 0; round < 500; ++round) {
    const std::vector<std::string> mainTexts =
        randomSortedEntries(random, random.below(12), {"", " "});
    const std::vector<std::string> newTexts =
        randomSortedEntries(random, random.below(12), {" ", "  "});
    const Pairs expected = repeatsByEveryPair(mainTexts, newTexts);
    const Merged merged =
        mergeOf(lines(mainTexts), lines(newTexts), 1 + random.below(40), Repeats::keepBoth);
    ASSERT_EQ(merged.tally.repeated.count(), expected.size()) << "round " << round;
    const Pairs shown(expected.begin(),
                      expected.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                             expected.size(), FirstFew<RepeatedEntry>::kShown)));
    ASSERT_EQ(pairsOf(merged.tally), shown) << "round " << round;
  }
}

}  // namespace
}  // namespace bib::merger
