// The fast way of a key held to the plain one: the folding of a word of
// letters to what the folder gives, and whole base keys of random records
// to the plain appends.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "exporter/ascii_fold.h"
#include "exporter/keys.h"
#include "exporter/read_entry.h"

namespace bib::exporter::testing {
namespace {

std::string folded(std::string_view utf8, std::size_t limit) {
  AsciiFolder folder;
  std::string out;
  folder.append(utf8, out, limit);
  return out;
}

// Pieces of UTF-8 whose folding the fast way knows, and some it must
// leave to the folder: signs, a blank, × (no letter of the table), a
// middle dot, a dotless i, an e with a combining acute, a lone lead, a
// lone continuation byte, an overlong 'A'.
constexpr std::array<std::string_view, 12> kKnown = {
    "a", "Z", "7", "q", "\xC3\xA4", "\xC3\x9F", "\xC3\x86", "\xC3\xBE",
    "\xC2\xAA", "\xC2\xB5", "\xC3\x80", "\xC3\xBF"};
constexpr std::array<std::string_view, 10> kOther = {
    " ", "-", "'", "\xC3\x97", "\xC2\xB7", "\xC4\xB1", "e\xCC\x81", "\xC3", "\x80", "\xC1\x81"};

class RandomWords {
 public:
  explicit RandomWords(unsigned seed) : random_(seed) {}

  // Of known pieces only, or with a few others among them.
  std::string word(bool known) {
    std::string text;
    const std::size_t pieces = pick(26);
    for (std::size_t k = 0; k < pieces; ++k) {
      text += !known && pick(6) == 0 ? kOther[pick(kOther.size())] : kKnown[pick(kKnown.size())];
    }
    return text;
  }
  // Code page 850: ASCII letters and signs, and any byte from 0x80 on
  // below the field's end mark, the letters of the table among them.
  std::string cp850Word() {
    std::string text;
    const std::size_t bytes = pick(24);
    for (std::size_t k = 0; k < bytes; ++k) {
      text += pick(3) == 0 ? static_cast<char>(0x80 + pick(0x7A)) : "aZ7-' "[pick(6)];
    }
    return text;
  }
  std::size_t pick(std::size_t count) { return random_() % count; }

 private:
  std::mt19937 random_;
};

TEST(KeyFolding, AWordOfLettersFoldsAsTheFolderFoldsIt) {
  RandomWords random(1987);
  std::array<char, 64> out;
  for (int k = 0; k < 20000; ++k) {
    const bool known = k % 2 == 0;
    const std::string word = random.word(known);
    const std::size_t limit = k % 3 == 0 ? random.pick(24) : KeyMaker::kNameLength;
    const std::size_t size = foldLetterWord(word, out.data(), limit);
    if (known) {
      ASSERT_NE(size, std::string_view::npos) << word;
    }
    if (size == std::string_view::npos) continue;
    ASSERT_EQ(word.find(' '), std::string::npos) << word;
    ASSERT_EQ(std::string_view(out.data(), size), folded(word, limit)) << word << " " << limit;
  }
}

// The plain appends give "anon", the title's word, a literal name's first
// word or the folder's surname past its particle where the fast way gives
// up; both give the same bytes and the same hash.
TEST(KeyFolding, BaseKeysOfRandomRecordsAreThePlainOnes) {
  constexpr std::array<std::string_view, 10> kSurnames = {
      "Fl\x81"
      "dernik",
      "van Dijk", "de la Cruz", "Smith-Jones", "O'Brien", "\x8F"
      "kerblom",
      "Stra\xE1"
      "e",
      "Abcdefghijklmnopqrstuvwxy", "", "Ng"};
  constexpr std::array<std::string_view, 6> kYears = {"1986", "1991b", "n.d.", "", "19x5",
                                                      "1980-1985"};
  constexpr std::array<std::string_view, 3> kTitles = {"", "The historical present",
                                                       "\x84" "ber die Zeit"};
  RandomWords random(1995);
  KeyMaker keys;
  FirstName first;
  Entry entry;
  KeyMaker::BaseKey fast;
  KeyMaker::BaseKey plain;
  for (int k = 0; k < 3000; ++k) {
    std::string surname(kSurnames[random.pick(kSurnames.size())]);
    if (random.pick(2) == 0) surname += random.cp850Word();
    const std::string names =
        "AU:" + surname + (random.pick(4) == 0 ? std::string() : ", A.") + ";Ong, W.J.";
    const std::string year = "YR:" + std::string(kYears[random.pick(kYears.size())]);
    const std::string title = "ST:" + std::string(kTitles[random.pick(kTitles.size())]);
    const std::vector<std::string_view> lines = {names, title, year};
    readEntry(lines, entry);
    first.read(entry.keyNames, plainCodePage850());
    keys.baseKeyOf(entry, first, plainCodePage850(), fast);
    keys.plainBaseKeyOf(entry, first, plainCodePage850(), plain);
    ASSERT_EQ(fast.text(), plain.text()) << names << " " << year;
    ASSERT_EQ(fast.hash, plain.hash) << names << " " << year;
  }
}

}  // namespace
}  // namespace bib::exporter::testing
