// The merger on Linux text files: the same merge as of the DOS files whose
// UTF-8 form they are, entries written as they were read, and the order of
// letters that code page 850 lacks.

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "common/text_data_error.h"
#include "merger/base_letters.h"
#include "merger/merge_run.h"
#include "tests/support/fake_platform.h"
#include "tests/support/text_files.h"

namespace bib::merger {
namespace {

using bib::testing::linuxTextOf;
using bib::testing::MemoryFiles;

// The order warnings are the merge's own concern, tested with it.
class NoDiagnostics final : public Diagnostics {
 public:
  // Drops the text, so the tests here judge by the output file, the status or the exception.
  void line(std::string_view) override {}
};

// Runs a whole merge on files held in memory and returns what was written to out. The utf8 flag
// applies to both inputs and to the output. A TextDataError passes through to the caller, which
// the test of bad bytes relies on.
std::string merged(const std::string& mainText, const std::string& newText, bool utf8) {
  MemoryFiles files;
  files.files["main"] = mainText;
  files.files["new"] = newText;
  NoDiagnostics diagnostics;
  runMergeBatch(files, diagnostics, "main", "new", "out", TextForm{.utf8 = utf8});
  return files.files["out"];
}

// Ends each text with a bare LF and puts no empty line between them, so neighbouring lines must be
// told apart as entries by their line ends alone. An empty text gives an empty line, which is a
// separator.
std::string linuxLines(const std::vector<std::string>& texts) {
  std::string file;
  for (const std::string& text : texts) file += text + "\n";
  return file;
}

// What the merge writes: its first empty line, then each entry and an empty line.
std::string linuxEntries(const std::vector<std::string>& texts) {
  std::string file = "\n";
  for (const std::string& text : texts) file += text + "\n\n";
  return file;
}

// Bibliographies of entries (some sorted, some long enough to be streamed),
// separators and odd bytes, with CR LF line ends only.
class RandomBibliography {
 public:
  // The same seed gives the same files, so the seed in a failure message is enough to repeat it.
  // Each call of file() goes on in the sequence, which lets one object make both the main and the
  // new file.
  explicit RandomBibliography(unsigned seed) : random_(seed) {}

  std::string file() {
    // Some fronts differ only in an accent or in the case of the first letter, such as Adams and
    // adams, so that different texts meet with equal beginnings of their keys.
    static const std::vector<std::string> kFronts{
        "Adams, A.", "adams, a.", "M\x81ller, K.", "Muller, K.", "M\x9ALLER", "de Vries",
        "\xA0lvarez, P.", "Alvarez", "R\x93le", "\xB0\xB1 box", "\x9C pound", "Zeller",
        "\x01 control", "----------", "", "           ", "short"};
    std::string text;
    const int lines = below(14);
    for (int k = 0; k < lines; ++k) {
      std::string line = kFronts[static_cast<std::size_t>(below(static_cast<int>(kFronts.size())))];
      // One line in five is filled up to 240 to 839 bytes, which reaches past 255 and 510. The
      // others aim at 0 to 39, and a front that is already longer stays as it is.
      const int length = below(5) == 0 ? 240 + below(600) : below(40);
      while (static_cast<int>(line.size()) < length) line += byte();
      text += line + "\r\n";
    }
    // The literal is split because the a and f of after are hex digits and would join the escape.
    if (below(8) == 0) text += "\x1A" "after the end";
    return text;
  }

 private:
  char byte() {
    if (below(4) != 0) return static_cast<char>('a' + below(26));
    // Draws again on CR, LF and 0x1A, which would end the line or the file in the middle of an
    // entry.
    for (;;) {
      const int b = below(256);
      if (b != '\r' && b != '\n' && b != 0x1A) return static_cast<char>(b);
    }
  }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::mt19937 random_;
};

TEST(Utf8Merge, WritesTheUtf8OfWhatTheDosFilesGive) {
  for (unsigned seed = 1; seed <= 1500; ++seed) {
    RandomBibliography random(seed);
    const std::string mainText = random.file();
    const std::string newText = random.file();
    // Two routes must meet: converting the DOS files and merging them as UTF-8, or merging them as
    // DOS files and converting the result.
    ASSERT_EQ(merged(linuxTextOf(mainText), linuxTextOf(newText), true),
              linuxTextOf(merged(mainText, newText, false)))
        << "seed " << seed;
  }
}

// merged lists the whole output in order, main and new entries together. The unnamed namespace
// keeps this type apart from the OrderCase of the sort key tests.
struct OrderCase {
  const char* name;
  std::vector<std::string> mains;
  std::vector<std::string> news;
  std::vector<std::string> merged;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class Utf8Order : public ::testing::TestWithParam<OrderCase> {};

TEST_P(Utf8Order, PutsEachNewEntryInItsPlace) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(merged(linuxLines(c.mains), linuxLines(c.news), true), linuxEntries(c.merged));
}

const std::string kCabot = "Cabot, J. (1970). One.";
// Split after the escape, because the a that follows is a hex digit.
const std::string kCapek = "\xC4\x8C" "apek, K. (1921). R.U.R.";
const std::string kDavis = "Davis, D. (1993). Delta.";
const std::string kLewis = "Lewis, C. (1950). Two.";
const std::string kLukasik = "\xC5\x81ukasik, A. (1988). Three.";
const std::string kLyons = "Lyons, J. (1977). Semantics.";
const std::string kKoch = "Koch, R. (1990). Four.";
// Mixes U+0151 and U+2013, which code page 850 lacks, with U+00F6, which it has.
const std::string kKorosi = "K\xC5\x91r\xC3\xB6si, J. (1985). F\xC5\x91 \xE2\x80\x93 five.";
const std::string kKuhn = "Kuhn, T. (1962). Structure.";
const std::string kZeller = "Zeller, Z. (1999). Omega.";
const std::string kGreek = "\xCE\x91\xCE\xB8\xCE\xB1\xCE\xBD\xCE\xB1\xCF\x83\xCE\xAF\xCE\xBF\xCF\x85, "
                           "\xCE\x9D. (1990). Greek.";
const std::string kChinese = "\xE7\x8E\x8B\xE5\x8A\x9B (1985). Chinese.";
const std::string kCyrillic = "\xD0\x9B\xD1\x83\xD1\x80\xD0\xB8\xD1\x8F, "
                              "\xD0\x90. (1979). Cyrillic.";
const std::string kStem = "Stem, K. (1990).";
// The character outside the code page, U+0150, stands in the second word here, past the part where
// accents are removed.
const std::string kSzabo = "Szab\xC3\xB3, " "\xC5\x90. (1990). Hungarian.";

// A letter the code page lacks sorts as its base: U+010C counts as C, so the entry falls after
// Cabot, as p follows b, and before Davis. Characters without a base letter come after Z and
// follow their code points: U+0391, then U+041B, then U+738B.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Order,
    ::testing::Values(
        OrderCase{"CaronLetterAsItsBase", {kCabot, kDavis}, {kCapek}, {kCabot, kCapek, kDavis}},
        OrderCase{"StrokeLetterAsItsBase", {kLewis, kLyons}, {kLukasik}, {kLewis, kLukasik, kLyons}},
        OrderCase{"DoubleAcuteAsItsBase", {kKoch, kKuhn}, {kKorosi}, {kKoch, kKorosi, kKuhn}},
        OrderCase{"BaseLetterBeyondTheFirstWord", {kStem, kZeller}, {kSzabo}, {kStem, kSzabo, kZeller}},
        OrderCase{"OtherScriptsAfterEveryLetter", {kCabot, kZeller}, {kGreek},
                  {kCabot, kZeller, kGreek}},
        OrderCase{"OtherScriptsByCodePoint", {kCyrillic, kChinese}, {kGreek},
                  {kGreek, kCyrillic, kChinese}},
        OrderCase{"LettersBeforeOtherScripts", {kGreek}, {kCapek, kZeller},
                  {kCapek, kZeller, kGreek}}),
    [](const auto& info) { return std::string(info.param.name); });

// A Latin letter without a decomposition still has a base letter, and only
// Latin letters have one.
TEST(BaseLetters, ComeFromTheTransliteration) {
  BaseLetters letters;
  struct Letter {
    char32_t character;
    unsigned char base;  // 0: none
  };
  // A character that joins two letters gives the first: U+0152 gives O and U+01C5 gives D. The
  // schwa, U+0259, has no base although it is used in Latin script.
  for (const Letter l : {Letter{0x010C, 'C'}, Letter{0x0141, 'L'}, Letter{0x0151, 'o'},
                         Letter{0x0110, 'D'}, Letter{0x0126, 'H'}, Letter{0x015F, 's'},
                         Letter{0x0152, 'O'}, Letter{0x01C5, 'D'}, Letter{0x0391, 0},
                         Letter{0x0416, 0}, Letter{0x738B, 0}, Letter{0x2013, 0},
                         Letter{0x0259, 0}}) {
    // value_or(0) turns an empty result into the 0 that marks no base in the table.
    const std::optional<unsigned char> base = letters.of(l.character);
    EXPECT_EQ(base.value_or(0), l.base) << "U+" << std::hex << static_cast<unsigned>(l.character);
  }
}

TEST(Utf8Merge, EntriesAreWrittenAsTheyWereRead) {
  // With 600 filler letters the entry runs past the 510 characters that text and continuation
  // hold, so the quotation marks at its end belong to the rest of the line and must still come out
  // unchanged.
  const std::string longEntry = kCapek + " " + std::string(600, 'x') + "\xE2\x80\x9C" "end\xE2\x80\x9D";
  EXPECT_EQ(merged(linuxLines({"", kKorosi}), linuxLines({"", longEntry}), true),
            linuxEntries({longEntry, kKorosi}));
}

TEST(Utf8Merge, BadBytesInEitherFileAreADataError) {
  for (const bool inMain : {true, false}) {
    const std::string good = linuxLines({kCabot, kDavis});
    // 0x81 only continues a UTF-8 sequence, and after an M there is none to continue.
    const std::string bad = linuxLines({kCabot}) + "M\x81ller, K. (1987).\n";
    try {
      merged(inMain ? bad : good, inMain ? good : bad, true);
      // Reached only if the merge returns without throwing.
      ADD_FAILURE() << "no data error";
    } catch (const TextDataError& error) {
      EXPECT_EQ(error.fileName, inMain ? "main" : "new");
      EXPECT_EQ(error.line, 2);
      // The offset counts from 0: the first line's bytes, its LF and the M come before the bad
      // byte, hence the 2. The line number counts from 1.
      EXPECT_EQ(error.byteOffset, kCabot.size() + 2);
    }
  }
}

}  // namespace
}  // namespace bib::merger

namespace bib::merger {
namespace {

// The order of a file is told from keys that need no stand-ins: entries of
// other scripts in their order give no warning, out of it they do, in the
// placed entries and in a copied rest alike.
TEST(Utf8Merge, OrderCheckReadsCharactersOutsideTheCodePage) {
  struct Check {
    std::vector<std::string> mains;
    std::vector<std::string> news;
    int status;
  };
  // In the second check the main file alone is out of order, with U+738B before U+0391. In the
  // third and fourth the only main entry sorts before every new one, so the order among the new
  // entries decides the status. The last has U+0141 between Lewis and Lyons, which is in order
  // only if it counts as L.
  for (const Check& c : {Check{{kCabot, kZeller, kGreek, kCyrillic, kChinese}, {kCapek}, 0},
                         Check{{kCabot, kChinese, kGreek}, {kCapek}, kOutOfOrderStatus},
                         Check{{kCabot}, {kCapek, kGreek, kCyrillic}, 0},
                         Check{{kCabot}, {kCapek, kCyrillic, kGreek}, kOutOfOrderStatus},
                         Check{{kLewis, kLukasik, kLyons}, {kKorosi}, 0}}) {
    MemoryFiles files;
    files.files["main"] = linuxLines(c.mains);
    files.files["new"] = linuxLines(c.news);
    NoDiagnostics diagnostics;
    // The warnings themselves go to NoDiagnostics, so the returned status is what tells whether
    // the order was found broken.
    EXPECT_EQ(runOrderCheck(files, diagnostics, "main", "new", TextForm{.utf8 = true}), c.status)
        << files.files["main"] << files.files["new"];
  }
}

}  // namespace
}  // namespace bib::merger
