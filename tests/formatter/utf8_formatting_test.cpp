// The formatter on Linux text files: the same entries as from the DOS record
// file whose UTF-8 form it is, every character kept as it came in.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/stand_ins.h"
#include "common/text_data_error.h"
#include "common/utf8.h"
#include "formatter/formatting_run.h"
#include "tests/formatter/ibid_text.h"
#include "tests/support/fake_platform.h"
#include "tests/support/random_text.h"
#include "tests/support/text_files.h"

namespace bib::formatter {
namespace {

using bib::testing::linuxTextOf;
using bib::testing::MemoryFiles;

// Runs a whole batch in memory, from "in" to "out", so reading, layouts and writing are tested
// together. The empty fourth argument asks for no export format; the export test further down
// names one there.
std::string formatted(const std::string& records, bool utf8) {
  MemoryFiles files;
  files.files["in"] = records;
  runFormattingBatch(files, "in", "out", {}, TextForm{.utf8 = utf8});
  return files.files["out"];
}

// Records of the fields the layouts read, with code page 850 letters, bytes
// no rule reads and any other byte a line can hold; CR LF line ends only.
class RandomRecords : public bib::testing::RandomText {
 public:
  using RandomText::RandomText;

  // Gives up to five records of up to eight fields each, or an empty text. About one draw in ten
  // leaves out a tag, a field end mark or a record end line, so there are fields of no kind,
  // fields whose last byte is text, and records that run on into the next.
  std::string file() {
    static constexpr std::array<std::string_view, 17> kTags = {
        "AU:", "BC:", "BT:", "AT:", "ST:", "PL:", "PR:", "YR:", "JR:",
        "V#:", "I#:", "PG:", "BD:", "AD:", "SD:", "SF:", "KW:"};
    std::string text;
    const int records = below(6);
    for (int r = 0; r < records; ++r) {
      const int fields = below(9);
      for (int f = 0; f < fields; ++f) {
        if (below(10) != 0) text += kTags[static_cast<std::size_t>(below(kTags.size()))];
        text += fieldText() + (below(10) != 0 ? "\xFA" : "") + "\r\n";
      }
      if (below(10) != 0) text += "\xAEPG\xAF\r\n";
    }
    return text;
  }

  // One field in four gets up to 119 pieces, the others up to 11. At three or so bytes a piece,
  // the long ones can pass 300 bytes.
  std::string fieldText() {
    static constexpr std::array<std::string_view, 20> kPieces = {
        "M\x81ller, K.", "; ", "Smith, J.", " & ", ", ", ". ", "(Eds.)", "ed", "1991b",
        "Erz\x84hlen", "\xB0\xB1\xCD", "\x9C\xFD", "\x01", " ", "12-34", "<", ">", "\xE1",
        "\xFA", "\xAEPG"};
    std::string text;
    const int pieces = below(4) == 0 ? below(120) : below(12);
    for (int k = 0; k < pieces; ++k) {
      if (below(6) == 0) {
        text += anyLineByte();
      } else {
        text += kPieces[static_cast<std::size_t>(below(kPieces.size()))];
      }
    }
    return text;
  }
};

// The left side converts the records to UTF-8 and formats that; the right side formats the DOS
// bytes and converts the result. The seed alone rebuilds a failing input.
TEST(Utf8Formatting, WritesTheUtf8OfWhatTheDosFileGives) {
  for (unsigned seed = 1; seed <= 1500; ++seed) {
    RandomRecords random(seed);
    const std::string dos = random.file();
    ASSERT_EQ(formatted(linuxTextOf(dos), true), linuxTextOf(formatted(dos, false)))
        << "seed " << seed;
  }
}

TEST(Utf8Formatting, NoRuleTellsOneStandInFromAnother) {
  std::array<unsigned char, 256> exchange{};
  for (int byte = 0; byte < 256; ++byte) exchange[byte] = static_cast<unsigned char>(byte);
  std::array<unsigned char, StandIns::kLimit> rotated = kStandInBytes;
  std::rotate(rotated.begin(), rotated.begin() + 29, rotated.end());
  for (std::size_t k = 0; k < kStandInBytes.size(); ++k) exchange[kStandInBytes[k]] = rotated[k];
  const auto exchanged = [&exchange](std::string text) {
    for (char& c : text) c = static_cast<char>(exchange[static_cast<unsigned char>(c)]);
    return text;
  };
  RandomRecords random(5);
  for (int n = 0; n < 3000; ++n) {
    std::string records = random.file();
    for (char& c : records) {
      if (c != '\r' && c != '\n' && random.below(8) == 0) {
        c = static_cast<char>(kStandInBytes[static_cast<std::size_t>(random.below(StandIns::kLimit))]);
      }
    }
    ASSERT_EQ(testing::bibliographyOf(exchanged(records)),
              exchanged(testing::bibliographyOf(records)))
        << records;
  }
}

// Every script and every typographic character comes back as it was: the
// formatter makes no normalisation of its own.
TEST(Utf8Formatting, KeepsEveryCharacter) {
  // The marks stand here in UTF-8: \xC2\xB7 is the field end mark \xFA, and \xC2\xAB and \xC2\xBB
  // are the \xAE and \xAF round PG. A literal is split where the next character, such as the d
  // after \xB3, would be read as one more hex digit.
  const std::string records =
      "AU:\xC5\x81\xC3\xB3" "d\xC5\xBA, \xC5\x81.; \xC4\x8C" "apek, K.\xC2\xB7\n"
      "ST:\xE2\x80\x9C\xCE\x9C\xCE\xBD\xCE\xAE\xCE\xBC\xCE\xB7\xE2\x80\x9D \xE2\x80\x93 "
      "\xD0\x9F\xD0\xB0\xD0\xBC\xD1\x8F\xD1\x82\xD1\x8C\xC2\xB7\n"
      "JR:\xE5\xBF\x83\xE7\x90\x86\xE5\xAD\xA6 \xC5\x9F\xC4\xB1\xC4\x9F\xC2\xB7\n"
      "YR:1990\xC2\xB7\n"
      "V#:12\xC2\xB7\n"
      "PG:34\xE2\x80\x93" "56\xC2\xB7\n"
      "\xC2\xABPG\xC2\xBB\n";
  const std::string entry = formatted(records, true);
  for (const std::string_view piece :
       {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC4\x8C" "apek",
        "\xE2\x80\x9C\xCE\x9C\xCE\xBD\xCE\xAE\xCE\xBC\xCE\xB7\xE2\x80\x9D \xE2\x80\x93 "
        "\xD0\x9F\xD0\xB0\xD0\xBC\xD1\x8F\xD1\x82\xD1\x8C",
        "\xE5\xBF\x83\xE7\x90\x86\xE5\xAD\xA6 \xC5\x9F\xC4\xB1\xC4\x9F", "34\xE2\x80\x93" "56"}) {
    EXPECT_NE(entry.find(piece), std::string::npos) << piece << " in " << entry;
  }
  EXPECT_EQ(entry.find('\r'), std::string::npos);
  EXPECT_TRUE(entry.ends_with("\n\n"));
}

// The stand-ins of a record last until its entry is written, so the limit
// counts the whole record's characters.
TEST(Utf8Formatting, StandInLimitIsPerRecord) {
  // Cyrillic letters, two bytes each: 44 on each of two field lines fill a
  // record's stand-ins, and a record after it starts afresh.
  std::string letters;
  char encoded[utf8::kMaxSequence];
  // One letter more than a record can hold: 89 different ones, U+0400 to U+0458, all below U+0800
  // and so two bytes each.
  for (char32_t c = 0x0400; c < 0x0400 + StandIns::kLimit + 1; ++c) {
    letters.append(encoded, utf8::encode(c, encoded));
  }
  const std::size_t half = StandIns::kLimit;  // bytes of 44 letters
  const std::string first = "AU:" + letters.substr(0, half) + "\xC2\xB7\n";
  const std::string fits = first + "BT:" + letters.substr(half, half) + "\xC2\xB7\n\xC2\xABPG\xC2\xBB\n";
  EXPECT_NO_THROW(formatted(fits + fits, true));
  try {
    formatted(fits + first + "BT:" + letters.substr(half) + "\xC2\xB7\n\xC2\xABPG\xC2\xBB\n", true);
    FAIL() << "no data error";
  } catch (const TextDataError& error) {
    EXPECT_EQ(error.kind, TextDataError::Kind::tooManyInRecord);
    EXPECT_EQ(error.line, 5);
  }
}

}  // namespace
}  // namespace bib::formatter

namespace bib::formatter {
namespace {

TEST(Utf8Formatting, ExportKeepsEveryCharacter) {
  // The accented word comes after 300 bytes of filler, so an export that cut a long title short
  // would lose it.
  const std::string longTitle = std::string(300, 'x') + " \xC5\x81\xC3\xB3" "d\xC5\xBA";
  const std::string records =
      "AU:\xC4\x8C" "apek, K.\xC2\xB7\nBT:R.U.R.\xC2\xB7\nPL:Praha\xC2\xB7\nPR:Aventinum\xC2\xB7\n"
      "YR:1920\xC2\xB7\n\xC2\xABPG\xC2\xBB\n"
      "AU:\xCE\x9A\xCE\xB1\xCE\xB6, \xCE\x9D.\xC2\xB7\nBT:" + longTitle + "\xC2\xB7\nYR:1946\xC2\xB7\n"
      "\xC2\xABPG\xC2\xBB\n";
  for (const char* format : {"bibtex", "ris", "csljson"}) {
    MemoryFiles files;
    files.files["in"] = records;
    runFormattingBatch(files, "in", "out", format, TextForm{.utf8 = true});
    const std::string& out = files.files["out"];
    for (const std::string_view word :
         {"\xC4\x8C" "apek", "\xCE\x9A\xCE\xB1\xCE\xB6", "\xC5\x81\xC3\xB3" "d\xC5\xBA"}) {
      EXPECT_NE(out.find(word), std::string::npos) << format << ": " << word << " in " << out;
    }
  }
}

}  // namespace
}  // namespace bib::formatter
