/*
 * Checks how makeKey turns an entry's text into its sort key, how compareKeys orders two keys, and
 * that a fast scan of the first word agrees with a plain one. An entry's text is assigned first,
 * makeKey is called next, and only then is key() read. The tables state the rules case by case,
 * while the last test compares the fast paths with slower equivalents on random texts.
 */
#include "merger/sort_key.h"

#include "tests/reference/merger/first_word_by_bytes.h"

#include <gtest/gtest.h>

#include <compare>
#include <ostream>
#include <random>
#include <string>

namespace bib::merger {
namespace {

// The key is copied out because the entry ends with this function.
std::string keyOf(const std::string& text) {
  MergeEntry entry;
  entry.text.assign(text);
  makeKey(entry);
  return std::string(entry.key());
}

// Two changes turn a text into its key: accented letters of the first word become plain, then a
// first byte from a to z becomes upper case. The order matters: 0xA0 becomes a and then A, so the
// key starts with Alvarez. The first word ends at a space, so a text that begins with one is its
// own key.
struct KeyCase {
  const char* name;
  std::string text;
  std::string key;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class MakeKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MakeKey, FormsTheKeyFromTheText) { EXPECT_EQ(keyOf(GetParam().text), GetParam().key); }

// Bytes such as 0x93 and 0xA1 stay even beside one that changes. In the last case 254 letters and
// 0x81 make a first word of 255 bytes with no space after it, so the end of the text must end the
// word.
INSTANTIATE_TEST_SUITE_P(
    Keys, MakeKey,
    ::testing::Values(
        KeyCase{"SmallUmlaut", "M\x81ller, K. (1990). Text.", "Muller, K. (1990). Text."},
        KeyCase{"CapitalUmlaut", "M\x9ALLER, K. (1990). Text.", "MULLER, K. (1990). Text."},
        KeyCase{"LowerCaseParticle", "de Vries, J. (1985).", "De Vries, J. (1985)."},
        KeyCase{"AccentedFirstLetterEndsUpperCase", "\xA0lvarez, P. (1977).", "Alvarez, P. (1977)."},
        KeyCase{"SmallOCircumflexStays", "R\x93le, A. (1970).", "R\x93le, A. (1970)."},
        KeyCase{"SmallOCircumflexBesideOtherAccents", "R\x93l\x82, A.", "R\x93le, A."},
        KeyCase{"AccentAfterTheFirstWordStays", "Smith, Jos\x82 (1990).", "Smith, Jos\x82 (1990)."},
        KeyCase{"OnlyTheFirstWordLosesAccents", "M\x81ller J\x81rgen", "Muller J\x81rgen"},
        KeyCase{"RowOfDashes", std::string(30, '-'), std::string(30, '-')},
        KeyCase{"LeadingSpaceMeansNoFirstWord", " \x82tude de \x81", " \x82tude de \x81"},
        KeyCase{"OnlyTheFirstByteChangesCase", "mcDonald, a.", "McDonald, a."},
        KeyCase{"NoCaseChangeOutsideAToZ", "{brace} `tick`", "{brace} `tick`"},
        KeyCase{"EnyeAloneBecomesUpperN", "\xA4", "N"},
        KeyCase{"Empty", "", ""},
        // Every byte of the accent table, after an X so that no case changes.
        KeyCase{"WholeAccentTable",
                "X\xB5\xB7\x8E\xB6\xA0\x85\x84\x83\xC6\x90\xD4\xD3\xD2\x82\x8A\x89\x88\x8B"
                "\xE0\xE3\x99\x9D\xA2\x95\x94\xE4\x9B\xE9\xEB\x9A\xA3\x97\x81\x96\xA4 tail",
                "XAAAAaaaaaEEEEeeeeiOOOOoooooUUUuuuun tail"},
        KeyCase{"OtherLettersStay", "X\xA1\x8C\x8D\x86\x87\xA5\x93 \xA0", "X\xA1\x8C\x8D\x86\x87\xA5\x93 \xA0"},
        KeyCase{"OtherLettersStayBesideAnAccent", "X\xA1\x81\x87", "X\xA1u\x87"},
        KeyCase{"WordFillingTheWholeText", std::string(254, 'a') + "\x81",
                std::string(1, 'A') + std::string(253, 'a') + "u"}),
    [](const auto& info) { return std::string(info.param.name); });

// order is that of the first text's key against the second's.
struct OrderCase {
  const char* name;
  std::string first;
  std::string second;
  std::strong_ordering order;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class CompareKeys : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CompareKeys, OrdersTheKeysOfTwoEntries) {
  MergeEntry a;
  MergeEntry b;
  a.text.assign(GetParam().first);
  b.text.assign(GetParam().second);
  makeKey(a);
  makeKey(b);
  EXPECT_TRUE(compareKeys(a.key(), b.key()) == GetParam().order);
  // The spaceship operator binds tighter than ==, so the right side is 0 <=> order, which turns
  // less into greater and leaves equal alone. Swapped keys must give exactly that.
  EXPECT_TRUE(compareKeys(b.key(), a.key()) == 0 <=> GetParam().order);
}

// Bytes compare as unsigned: 0x93 is 147 and sorts after z, which is 122, where a signed char
// would be negative and sort first. Where one key is the start of another, the shorter is less.
INSTANTIATE_TEST_SUITE_P(
    Order, CompareKeys,
    ::testing::Values(
        OrderCase{"FirstDifferingByteDecides", "Smith, A. (1980)", "Smith, B. (1975)",
                  std::strong_ordering::less},
        OrderCase{"PrefixIsSmaller", "Smith, A.", "Smith, A. (1980)", std::strong_ordering::less},
        OrderCase{"UpperBeforeLower", "McDonald, R.", "Mcdonald, R.", std::strong_ordering::less},
        OrderCase{"ParticleSortsUnderItsCapital", "de Vries, J.", "Zeller, K.",
                  std::strong_ordering::less},
        OrderCase{"UmlautEqualsPlainLetter", "M\x81ller, K. (1990).", "Muller, K. (1990).",
                  std::strong_ordering::equal},
        OrderCase{"OCircumflexSortsAfterPlainLetters", "R\x93le, A.", "Rzeller, A.",
                  std::strong_ordering::greater},
        OrderCase{"HighBytesAreUnsigned", "Smith \x80", "Smith z", std::strong_ordering::greater},
        OrderCase{"SpaceBeforePunctuation", "Smith A", "Smith, A", std::strong_ordering::less},
        OrderCase{"EmptyIsSmallest", "", "A", std::strong_ordering::less},
        OrderCase{"SameBytes", "Adams, A.", "Adams, A.", std::strong_ordering::equal}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts of spaces, letters, accented letters and other high bytes, each
// placed anywhere in words of any length: the eight-byte test of the first
// word must answer as the byte walk does, and the key taken for the text
// where it says so must be the key the rule forms.
TEST(FirstWordScan, AnswersAsTheByteWalkAndKeepsEveryKey) {
  std::mt19937 random(26);
  // 0x7F and 0x80 lie on either side of the high bit the scan looks for, and the doubled space
  // makes word ends more frequent.
  const std::string_view bytes{"  aAzZ,.\x81\x82\x93\xA4\xFF\x80\x7F\t"};
  const auto below = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  BaseLetters unused;
  for (int round = 0; round < 20000; ++round) {
    // Lengths run from 0 to 39, so there are empty texts, texts shorter than eight bytes, and
    // longer ones with and without a remainder after the last eight.
    std::string text(below(40), 'e');
    for (char& c : text) {
      if (below(3) == 0) c = bytes[below(bytes.size())];
    }
    ASSERT_EQ(firstWordHoldsHighByte(text), reference::firstWordHoldsHighByteByBytes(text))
        << testing::PrintToString(text);
    // Keys are compared as well as scan results, because a text without a high byte can still need
    // a change: a leading a must become A.
    MergeEntry entry;
    entry.text.assign(text);
    makeKey(entry);
    MergeEntry formed;
    formed.text.assign(text);
    formKey(formed, StandIns(), unused);
    ASSERT_EQ(entry.key(), formed.key()) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace bib::merger
