/*
 * Tests the key by which entries are sorted and the order of two keys. Both exist in two forms
 * that must agree: makeKey fills the entry's key while makeKeyWithoutCopy leaves its result to be
 * read through sortKey(), and compareKeys gives a three-way order while partingOf tells only
 * whether the first key comes before the second. Tables of cases fix the rules, and random texts
 * then hold the quicker form against the plain one. A change to a rule therefore has to be made in
 * both forms.
 */
#include "merger/sort_key.h"

#include <gtest/gtest.h>

#include <compare>
#include <ostream>
#include <random>
#include <string>

#include "merger/key_order.h"

namespace bib::merger {
namespace {

// The text must be assigned before makeKey, which forms the key from the entry's own text.
std::string keyOf(const std::string& text) {
  MergeEntry entry;
  entry.assignText(text);
  makeKey(entry);
  return entry.key.str();
}

struct KeyCase {
  const char* name;
  std::string text;
  std::string key;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class MakeKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MakeKey, FormsTheKeyFromTheText) { EXPECT_EQ(keyOf(GetParam().text), GetParam().key); }

// Runs the same table through the second form. The result is taken from sortKey() and not from the
// key member, which this form need not have filled.
TEST_P(MakeKey, LeavesTheSameKeyWithoutCopy) {
  MergeEntry entry;
  entry.assignText(GetParam().text);
  makeKeyWithoutCopy(entry);
  EXPECT_EQ(entry.sortKey(), GetParam().key);
}

// Accents go only from the first word, which ends at the first space: in "M\x81ller J\x81rgen" the
// first 0x81 becomes u and the second stays. Then a first byte from a to z is raised, so 0xA0
// turns into a and ends as A, and a lone 0xA4 ends as N. Byte 0x93 is not replaced, even beside
// letters that are. A text that starts with a space has no first word and stays as it is.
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

// Texts of every length up to a full line, with spaces, accented letters,
// other high bytes and lower-case letters at every place, and short first
// words: the eight-byte scan must find the first word's end and its high
// bytes wherever they fall.
TEST(MakeKeyWithoutCopy, GivesTheKeyOfMakeKeyForRandomTexts) {
  std::mt19937 random(15);
  // The length counts nine ASCII and six high bytes and must follow any change to the list. Of the
  // high bytes 0x81, 0xA4 and 0x90 have a plain letter; 0x93, 0x80 and 0xFF must stay.
  const std::string alphabet = std::string("aAzZ ,.-(\x81\x93\xA4\x80\xFF\x90", 15);
  for (int round = 0; round < 20000; ++round) {
    // The + 1 lets a text reach the full capacity of a LineString as well as be empty.
    std::string text(random() % (LineString::kCapacity + 1), 'x');
    // With 1 every byte is replaced, which gives many spaces and short words; with 40 about one in
    // forty is, which leaves first words long enough to span several eight-byte steps.
    const int density = 1 + static_cast<int>(random() % 40);
    for (char& c : text) {
      if (static_cast<int>(random() % density) == 0) c = alphabet[random() % alphabet.size()];
    }
    MergeEntry plain;
    MergeEntry quick;
    plain.assignText(text);
    quick.assignText(text);
    // A key left over in the entry must play no part.
    quick.key.assign("Zz");
    makeKey(plain);
    makeKeyWithoutCopy(quick);
    ASSERT_EQ(quick.sortKey(), plain.key.view()) << text;
  }
}

struct OrderCase {
  const char* name;
  std::string first;
  std::string second;
  std::strong_ordering order;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class CompareKeys : public ::testing::TestWithParam<OrderCase> {};

// Orders the keys and not the texts, so "M\x81ller" and "Muller" come out equal.
TEST_P(CompareKeys, OrdersTheKeysOfTwoEntries) {
  MergeEntry a;
  MergeEntry b;
  a.assignText(GetParam().first);
  b.assignText(GetParam().second);
  makeKey(a);
  makeKey(b);
  EXPECT_TRUE(compareKeys(a.key, b.key) == GetParam().order);
  // The <=> binds more tightly than the ==, so the right side is 0 <=> order, the expected order
  // turned round: less becomes greater and equal stays equal.
  EXPECT_TRUE(compareKeys(b.key, a.key) == 0 <=> GetParam().order);
  EXPECT_EQ(key_order::partingOf(a.key.view(), b.key.view()).firstBefore, GetParam().order < 0);
  // For equal keys firstBefore must be false both ways round; a true in either direction would
  // make the order of equal entries depend on which is asked first.
  EXPECT_EQ(key_order::partingOf(b.key.view(), a.key.view()).firstBefore, GetParam().order > 0);
}

// The merge's eight-byte order against compareKeys, on keys that share
// prefixes of every length and part at every place of a word, or not at all.
TEST(KeyParting, OrdersAsCompareKeysForRandomKeys) {
  std::mt19937 random(15);
  for (int round = 0; round < 20000; ++round) {
    // The first key has 0 to 39 letters from A to C. The second starts with a random part of it,
    // so the place where the two part moves through every position of an eight-byte word.
    std::string first(random() % 40, 'M');
    for (char& c : first) c = static_cast<char>('A' + random() % 3);
    std::string second = first.substr(0, random() % (first.size() + 1));
    const std::size_t tail = random() % 12;
    // The tail's bytes run from 0x7E to 0x81, across the point where a signed char turns negative:
    // 0x80 must sort after 'A', but as a signed value it would come before. An empty tail, one
    // round in twelve, leaves a plain prefix or two equal keys.
    for (std::size_t k = 0; k < tail; ++k) second += static_cast<char>(0x7E + random() % 4);
    // Before the swap a non-empty tail always makes the second key the greater one, as its bytes
    // lie above the letters. Swapping in half the rounds tests the other answer too.
    if (random() % 2 == 0) first.swap(second);
    const bool before = compareKeys(LineString(first), LineString(second)) < 0;
    ASSERT_EQ(key_order::partingOf(first, second).firstBefore, before) << first << " / " << second;
  }
}

// Keys are compared as unsigned bytes: 'D' (0x44) before 'd' (0x64), a space (0x20) before a comma
// (0x2C), and 0x93 after 'z' (0x7A). When one key is the start of the other, the shorter comes
// first.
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

}  // namespace
}  // namespace bib::merger
