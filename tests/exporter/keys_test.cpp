// The folding of a key's name to ASCII: a character of code page 850 as
// keys have always folded it, the letters the code page lacks by ICU's
// Latin-ASCII transliteration, and the room a key has for them.

#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_page_table.h"
#include "common/utf8.h"
#include "exporter/ascii_fold.h"
#include "exporter/keys.h"
#include "exporter/names.h"
#include "exporter/word_fold.h"

namespace bib::exporter::testing {
namespace {

std::string folded(std::string_view utf8, std::size_t room = KeyMaker::kNameLength) {
  AsciiFolder folder;
  std::string out(room + 8, '#');
  const std::size_t size = folder.fold(utf8, out.data(), room);
  // Nothing is written past what the fold gives.
  EXPECT_EQ(out.find_first_not_of('#', size), std::string::npos) << utf8;
  return out.substr(0, size);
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

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The keys of a record file are those keys always had, which the C
// library's transliteration to ASCII gave in the C.UTF-8 locale: every
// character of code page 850, folded alone, gives its letters and digits.
TEST(KeyFolding, CodePageCharactersFoldAsTheCLibraryTransliteratesThem) {
  const locale_t cUtf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  ASSERT_NE(cUtf8, static_cast<locale_t>(0));
  const locale_t previous = ::uselocale(cUtf8);
  const iconv_t translit = ::iconv_open("ASCII//TRANSLIT", "UTF-8");
  ASSERT_NE(translit, reinterpret_cast<iconv_t>(-1));
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char character[utf8::kMaxSequence];
    const std::size_t size = utf8::encode(unicodeOf(static_cast<unsigned char>(byte)), character);
    char ascii[32];
    char* in = character;
    std::size_t inLeft = size;
    char* out = ascii;
    std::size_t outLeft = sizeof ascii;
    ::iconv(translit, &in, &inLeft, &out, &outLeft);
    std::string expected;
    for (const char* c = ascii; c < out; ++c) {
      if (isAsciiAlnum(*c)) expected.push_back(*c);
    }
    EXPECT_EQ(folded(std::string_view(character, size)), expected) << "byte " << byte;
  }
  ::iconv_close(translit);
  ::uselocale(previous);
  ::freelocale(cUtf8);
}

TEST(KeyFolding, TheRoomCutsTheFoldedLetters) {
  constexpr struct {
    std::string_view utf8;
    std::size_t room;
    std::string_view key;
  } kCases[] = {
      {"Abcdef", 3, "Abc"},
      {"Abc", 0, ""},
      {"O'Brien", 2, "OB"},
      // A letter of several is cut where the room ends.
      {"Stra\xC3\x9F" "e", 5, "Stras"},
      {"\xC3\x86" "by", 1, "A"},
      {"\xC7\x85uki\xC4\x87", 2, "Dz"},
  };
  for (const auto& c : kCases) EXPECT_EQ(folded(c.utf8, c.room), c.key) << c.utf8;
}

// Names of ASCII, of every character from U+0080 to U+00FF, of letters
// beyond code page 850, blanks, signs and broken sequences: a name that the
// one-word fold takes folds as the rule folds its family name, in rooms of
// every size, and one word of code page letters is always taken.
TEST(WordFold, FoldsAsTheRuleFoldsTheFamilyName) {
  std::vector<std::string> pieces{"a", "Z", "7", "de", " ", "-", "'", "\xC3", "\xC7\x85",
                                  "\xE2\x80\x93"};
  for (char32_t c = 0x80; c <= 0xFF; ++c) {
    char encoded[utf8::kMaxSequence];
    pieces.emplace_back(encoded, utf8::encode(c, encoded));
  }
  std::mt19937 random(26);
  AsciiFolder folder;
  for (int round = 0; round < 20000; ++round) {
    std::string name;
    const int count = std::uniform_int_distribution<int>(0, 14)(random);
    for (int k = 0; k < count; ++k) {
      name += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    }
    const std::size_t room = std::uniform_int_distribution<std::size_t>(0, 24)(random);
    std::string fast(room, '#');
    const std::size_t size = foldLetterWord(name, fast.data(), room);
    if (size == std::string_view::npos) continue;
    std::string plain(room, '#');
    plain.resize(folder.fold(splitFamily(name).family, plain.data(), room));
    ASSERT_EQ(fast.substr(0, size), plain) << ::testing::PrintToString(name) << " room " << room;
  }
  std::string out(KeyMaker::kNameLength, '#');
  EXPECT_EQ(foldLetterWord("M\xC3\xBCller\xC3\x9F", out.data(), out.size()), 8U);
  EXPECT_EQ(out.substr(0, 8), "Mullerss");
}

}  // namespace
}  // namespace bib::exporter::testing
