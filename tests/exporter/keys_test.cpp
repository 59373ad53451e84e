// The folding of a key's name to ASCII: a character of code page 850 as
// keys have always folded it, the letters the code page lacks by ICU's
// Latin-ASCII transliteration, and what is left of a key's limit.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "exporter/ascii_fold.h"
#include "exporter/keys.h"

namespace bib::exporter::testing {
namespace {

std::string folded(std::string_view utf8, std::size_t limit = KeyMaker::kNameLength) {
  AsciiFolder folder;
  std::string out;
  folder.append(utf8, out, limit);
  return out;
}

struct FoldCase {
  std::string_view utf8;
  std::string_view key;
};

TEST(KeyFolding, EachCharacterFoldsToItsAsciiLetters) {
  constexpr FoldCase kCases[] = {
      {"Smith", "Smith"},
      {"O'Brien-Smith", "OBrienSmith"},
      // Code page 850: its letters, and signs spelt in letters.
      {"M\xC3\xBCller", "Muller"},
      {"\xC3\x85kerblom", "Akerblom"},
      {"Stra\xC3\x9F" "e", "Strasse"},
      {"\xC3\x86" "by", "AEby"},
      {"\xC3\x9E\xC3\xB3rr", "THorr"},
      {"\xC2\xAA\xC2\xBA\xC2\xB5\xC4\xB1\xC6\x92", "aouif"},
      {"\xC2\xA3" "5 \xC2\xBD", "GBP512"},
      {"a\xC3\x97" "b\xC3\xB7" "c", "axbc"},
      // Beyond it: ICU's Latin-ASCII, with the letters around in sight.
      {"\xC7\x85uki\xC4\x87", "Dzukic"},
      {"\xC7\x84UKI\xC4\x86", "DZUKIC"},
      {"\xC5\x81ukasiewicz", "Lukasiewicz"},
      {"\xC5\x92uvre", "OEuvre"},
      {"e\xCC\x81t\xC3\xA9", "ete"},
      // Compatibility forms first: a subscript a, a mathematical bold A.
      {"x\xE2\x82\x90\xF0\x9D\x90\x80", "xaA"},
      {"\xE6\x9D\xB1\xE4\xBA\xAC", ""},
      // A broken sequence gives nothing.
      {"Ab\xC3", "Ab"},
      {"A\x80" "b", "Ab"},
  };
  for (const FoldCase& c : kCases) EXPECT_EQ(folded(c.utf8), c.key) << c.utf8;
}

TEST(KeyFolding, TheLimitCutsTheFoldedLetters) {
  EXPECT_EQ(folded("Abcdef", 3), "Abc");
  EXPECT_EQ(folded("Stra\xC3\x9F" "e", 5), "Stras");
  EXPECT_EQ(folded("\xC7\x85uki\xC4\x87", 2), "Dz");
  AsciiFolder folder;
  std::string out = "Muller";
  folder.append("Stra\xC3\x9F" "e", out, 8);
  EXPECT_EQ(out, "MullerSt");
}

}  // namespace
}  // namespace bib::exporter::testing
