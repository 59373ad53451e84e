/*
 * Merges small bibliographies in memory and compares the result byte for byte with the expected
 * entries, then looks at which entry of each file was found out of order. The named entries below
 * are the shared material: the cases build inputs from them with lines() and expected outputs with
 * entries(). Each table runs through several buffer sizes, so the results must not depend on where
 * a read or a write happens to be cut. The last test drives the readers and the writer directly,
 * because there both inputs share one buffer.
 */
#include "merger/merge.h"
#include "tests/merger/merge_in_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/byte_stream.h"

namespace bib::merger {
namespace {

// From here to kZeller the names are in key order, so the place of an entry in an expected output
// can be read from its first letters.
const std::string kAaron = "Aaron, A. (1970). First.";
const std::string kAbbot = "Abbot, B. (1971). Second.";
const std::string kAdams = "Adams, A. (1990). Alpha.";
const std::string kBrown = "Brown, B. (1991). Beta.";
const std::string kClark = "Clark, C. (1992). Gamma.";
const std::string kDavis = "Davis, D. (1993). Delta.";
const std::string kZeller = "Zeller, Z. (1999). Omega.";
const std::string kMuller = "Muller, K. (1990). Same.";
// Has the same key as kMuller, because the accented byte counts as a plain u; the output still
// shows which of the two came first. The escape ends at the "l", which is no hex digit; a letter
// from a to f there would be taken into it.
const std::string kMueller = "M\x81ller, K. (1990). Same.";
// Sorts as Alvarez, between Adams and Brown, though its first byte is greater than any ASCII
// letter. It is written with that byte unchanged.
const std::string kAlvarez = "\xA0lvarez, P. (1977). Accents stay.";
// Its 12 bytes lie between two limits. It counts as an entry while new entries remain, where lines
// of up to 10 bytes are separators, but not in the copied rest of the main file, where lines of up
// to 15 are dropped.
const std::string kTwelve = "Twelve bytes";
// The opening has 17 bytes, so 283 more make 300, past the 255 that go into a key. The next entry
// reaches 600 the same way.
const std::string kLong300 = "Long, L. (1980). " + std::string(283, 'x');
const std::string kLong600 = "Long, L. (1980). " + std::string(583, 'y');
// 70017 bytes, more than the largest buffer used here (65536), so the line can never be held whole
// in one fill.
const std::string kHuge = "Huge, H. (1980). " + std::string(70000, 'z');
// Keys see only the first 255 bytes: these two are equal keys.
const std::string kSameHeadLater = std::string(300, 'X') + "b";
const std::string kSameHeadEarlier = std::string(300, 'X') + "a";

struct MergeCase {
  const char* name;
  std::string mainData;
  std::string newData;
  std::string merged;
  friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }
};

class Merge : public ::testing::TestWithParam<MergeCase> {};

// With a buffer of one byte, every CR and its LF arrive in separate fills. A writer of 16 bytes is
// shorter than most entries, so these go out in pieces.
TEST_P(Merge, WritesEveryEntryInItsPlace) {
  for (std::size_t size : {1u, 5u, 65536u}) {
    for (std::size_t writer : {16u, 65536u}) {
      EXPECT_EQ(mergeInMemory(GetParam().mainData, GetParam().newData, size, writer), GetParam().merged)
          << "buffer " << size << ", writer " << writer;
    }
  }
}

// A new entry goes before a main entry only if its key is less, so with equal keys the main entry
// comes first. Neither file is sorted: in NewOutOfOrder, Clark is placed before Davis, and Brown,
// read next, is also less than Davis and follows Clark. Once the new file runs out, the stricter
// limit of 15 applies to main: kTwelve is dropped after Aaron has been placed, but kept while
// Zeller is still waiting. The rest of the new file keeps it, as the limit there stays at 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    ::testing::Values(
        MergeCase{"NewBetweenMain", lines({kAdams, kClark}), lines({kBrown}),
                  entries({kAdams, kBrown, kClark})},
        MergeCase{"NewBeforeEveryMain", lines({kBrown, kClark}), lines({kAaron, kAbbot}),
                  entries({kAaron, kAbbot, kBrown, kClark})},
        MergeCase{"NewAfterEveryMainThenTheRestOfNew", lines({kAdams, kBrown}),
                  lines({kClark, kTwelve, kDavis}), entries({kAdams, kBrown, kClark, kTwelve, kDavis})},
        MergeCase{"SeveralNewBetweenTwoMain", lines({kAdams, kDavis}), lines({kBrown, kClark}),
                  entries({kAdams, kBrown, kClark, kDavis})},
        MergeCase{"EqualKeysMainFirst", lines({kMuller, kZeller}), lines({kMueller}),
                  entries({kMuller, kMueller, kZeller})},
        MergeCase{"EqualKeysAtTheEnd", lines({kMuller}), lines({kMueller}),
                  entries({kMuller, kMueller})},
        MergeCase{"SameLineInBothFiles", lines({kAdams, kBrown}), lines({kAdams}),
                  entries({kAdams, kAdams, kBrown})},
        MergeCase{"NewWithoutEntriesCopiesMainUnderFifteen",
                  lines({kAdams, kTwelve, kBrown}), lines({"", "----------", ""}),
                  entries({kAdams, kBrown})},
        MergeCase{"MainWithoutEntries", lines({"", ""}), lines({kClark, kAdams}),
                  entries({kClark, kAdams})},
        MergeCase{"BothWithoutEntries", lines({""}), "", ""},
        MergeCase{"TwelveBytesWhileNewRemainIsAnEntry", lines({kAdams, kTwelve, kClark}),
                  lines({kZeller}), entries({kAdams, kTwelve, kClark, kZeller})},
        MergeCase{"TwelveBytesOnceNewRanOutIsDropped", lines({kAdams, kTwelve, kClark}),
                  lines({kAaron}), entries({kAaron, kAdams, kClark})},
        MergeCase{"WrittenAsReadNeverAsKey", lines({kAdams, kBrown}), lines({kAlvarez}),
                  entries({kAdams, kAlvarez, kBrown})},
        MergeCase{"SeparatorsNeverCopied",
                  lines({"", "", kAdams, "", "", "", "-----", kClark, ""}),
                  lines({"", kBrown, "", "", "----------"}), entries({kAdams, kBrown, kClark})},
        MergeCase{"LastLinesWithoutLineEnd", lines({kAdams}) + kClark, lines({}) + kBrown,
                  entries({kAdams, kBrown, kClark})},
        MergeCase{"NewOutOfOrder", lines({kAdams, kDavis}), lines({kClark, kBrown}),
                  entries({kAdams, kClark, kBrown, kDavis})},
        MergeCase{"CtrlZEndsAFile", lines({kAdams}) + "\x1A" + lines({kBrown}), lines({kClark}),
                  entries({kAdams, kClark})},
        MergeCase{"Entry300IsOneLine", lines({kAdams, kZeller}), lines({kLong300}),
                  entries({kAdams, kLong300, kZeller})},
        // The pending new entry is held while main entries are read from the
        // other file; the rest of its line is still whole when it goes out.
        MergeCase{"LongPendingNewIsWrittenWhole", lines({kAdams, kBrown, kZeller}),
                  lines({kLong600, kHuge}), entries({kAdams, kBrown, kLong600, kHuge, kZeller})},
        MergeCase{"LongMainIsWrittenWhole", lines({kHuge, kLong600}), lines({kAaron, kZeller}),
                  entries({kAaron, kHuge, kLong600, kZeller})},
        MergeCase{"LongLinesCopiedWholeAfterMainRanOut", lines({kAdams}),
                  lines({kBrown, kLong600, kHuge}), entries({kAdams, kBrown, kLong600, kHuge})},
        MergeCase{"LongLinesCopiedWholeAfterNewRanOut", lines({kBrown, kLong600, kHuge}),
                  lines({kAdams}), entries({kAdams, kBrown, kLong600, kHuge})},
        MergeCase{"KeyIsTheFirst255Bytes", lines({kSameHeadLater}), lines({kSameHeadEarlier}),
                  entries({kSameHeadLater, kSameHeadEarlier})}),
    [](const auto& info) { return std::string(info.param.name); });

// The first entry of each file that sorts before the entry before it, by
// its line in that file (0: the file is in order); the merged bytes are
// those of the same merge that never looked.
struct OrderCase {
  const char* name;
  std::string mainData;
  std::string newData;
  std::string merged;
  std::uint64_t mainLine;
  std::uint64_t newLine;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

// Lines are counted from 1, so 0 is free to mean that no entry was found.
std::uint64_t lineOf(const std::optional<OutOfOrderEntry>& entry) { return entry ? entry->line : 0; }

class MergeOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(MergeOrder, FindsTheFirstEntryOutOfOrderInEachFile) {
  const OrderCase& c = GetParam();
  for (std::size_t size : {1u, 65536u}) {
    InputOrder order;
    EXPECT_EQ(mergeInMemory(c.mainData, c.newData, size, 16, &order), c.merged);
    EXPECT_EQ(lineOf(order.mainFile), c.mainLine) << "buffer " << size;
    EXPECT_EQ(lineOf(order.newFile), c.newLine) << "buffer " << size;
    // Compares whole InputOrder values, so the shown text and the cut mark must agree too, not
    // just the line. The check needs both files, because whether a short main line counts as an
    // entry depends on when the new file runs out.
    EXPECT_EQ(checkInMemory(c.mainData, c.newData, size), order) << "buffer " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeOrder,
    ::testing::Values(
        OrderCase{"BothInOrder", lines({kAdams, kClark}), lines({kBrown, kDavis}),
                  entries({kAdams, kBrown, kClark, kDavis}), 0, 0},
        OrderCase{"MainAtItsSecondEntry", lines({"", kClark, "", kAdams, "", kDavis}),
                  lines({kBrown}), entries({kBrown, kClark, kAdams, kDavis}), 4, 0},
        // The new file is used up before it: found in the copied rest.
        OrderCase{"MainAtItsLastEntry", lines({kAdams, kClark, kDavis, kAaron}), lines({kBrown}),
                  entries({kAdams, kBrown, kClark, kDavis, kAaron}), 4, 0},
        OrderCase{"NewWhilePlaced", lines({kAdams, kDavis}), lines({kClark, kBrown}),
                  entries({kAdams, kClark, kBrown, kDavis}), 0, 2},
        // The main file is used up before it: found in the copied rest.
        OrderCase{"NewAfterMainRanOut", lines({kAaron}), lines({kBrown, kClark, kAdams}),
                  entries({kAaron, kBrown, kClark, kAdams}), 0, 3},
        OrderCase{"BothOnlyTheFirstOfEach", lines({kDavis, kBrown, kAaron}),
                  lines({kZeller, kClark, kAdams}),
                  entries({kDavis, kBrown, kAaron, kZeller, kClark, kAdams}), 2, 2},
        OrderCase{"EqualKeys", lines({kAdams, kAdams, kBrown}), lines({kClark, kClark}),
                  entries({kAdams, kAdams, kBrown, kClark, kClark}), 0, 0},
        OrderCase{"AccentsFoldToTheSameLetter", lines({kMuller, kMueller, kZeller}),
                  lines({kMueller, kMuller}), entries({kMuller, kMueller, kMueller, kMuller, kZeller}),
                  0, 0},
        OrderCase{"AccentsFoldInTheCopiedRest", lines({kAaron, kMuller, kMueller, kAlvarez}),
                  lines({kAbbot}), entries({kAaron, kAbbot, kMuller, kMueller, kAlvarez}), 4, 0},
        // The raised first letter puts van Dijk before Vb, as its bytes do not.
        OrderCase{"LowerCaseFirstLetterInTheCopiedRest",
                  lines({kAaron, "Vb, X. (1980). Before.", "van Dijk, T. (1980). Macro."}),
                  lines({kAbbot}),
                  entries({kAaron, kAbbot, "Vb, X. (1980). Before.", "van Dijk, T. (1980). Macro."}),
                  3, 0},
        OrderCase{"SeparatorsBetweenGroups",
                  lines({"A", kAaron, kAdams, "", "----------", "B", kBrown}),
                  lines({"", "C", kClark, "-----", "Z", kZeller}),
                  entries({kAaron, kAdams, kBrown, kClark, kZeller}), 0, 0},
        // Twelve bytes sort after Clark: an entry out of order while new
        // entries remain, a separator dropped from the copied rest.
        OrderCase{"ShortLineDroppedFromTheCopiedRest", lines({kAdams, kBrown, kTwelve, kClark}),
                  lines({kAaron}), entries({kAaron, kAdams, kBrown, kClark}), 0, 0},
        OrderCase{"ShortLineWhileNewRemain", lines({kAdams, kTwelve, kClark}), lines({kZeller}),
                  entries({kAdams, kTwelve, kClark, kZeller}), 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Long has 300 bytes, so 40 are shown and the last field is true. Adams has 24 and is shown whole
// with false. The second merge gets the same `order` and has to replace what the first one left in
// it.
TEST(MergeOrder, ShowsTheFirstFortyBytesOfTheEntry) {
  InputOrder order;
  mergeInMemory(lines({kZeller, kLong300}), lines({kAaron}), 65536, 65536, &order);
  // Stops the test here if no entry was found, since the next line dereferences the optional.
  ASSERT_TRUE(order.mainFile);
  EXPECT_EQ(*order.mainFile, (OutOfOrderEntry{2, kLong300.substr(0, 40), true}));
  mergeInMemory(lines({kClark, kAdams}), "", 65536, 65536, &order);
  ASSERT_TRUE(order.mainFile);
  EXPECT_EQ(*order.mainFile, (OutOfOrderEntry{2, kAdams, false}));
}

// The standard input named for both inputs in the dialogue: one buffer
// for both readers, which take their lines from it in turn. A read of the
// main file fills it again under the pending new entry, which must still
// be there to be placed and written.
TEST(Merge, BothInputsFromOneBufferTakeTheirLinesInTurn) {
  // The new file reads first and holds Brown; the main file then gets Adams, which goes out first,
  // and Clark, before which Brown is placed. Brown's text has 23 bytes, so 16 cannot hold even
  // that line, 40 ends inside Adams, and 65536 takes in everything at once.
  for (std::size_t size : {16u, 40u, 65536u}) {
    MemorySource source(lines({kBrown, kAdams, kClark}));
    BufferedInput input(source, size);
    TextReader mainFile(input);
    // Both readers draw on the same input and its position, so a line taken by one is gone for the
    // other.
    TextReader newFile(input);
    StringSink sink;
    TextWriter merged(sink);
    mergeBibliographies(mainFile, newFile, merged);
    // The writer may still hold the end of the output, so the sink is compared only after this.
    merged.flush();
    EXPECT_EQ(sink.text(), entries({kAdams, kBrown, kClark})) << "buffer " << size;
  }
}

}  // namespace
}  // namespace bib::merger
