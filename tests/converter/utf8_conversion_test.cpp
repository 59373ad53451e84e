// The converter on Linux text files: the same records as from the DOS file
// whose UTF-8 form it is, every character the code page lacks kept in its
// field, and typographic dashes and quotes read as the rules need them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "common/buffered_input.h"
#include "common/byte_stream.h"
#include "common/stand_ins.h"
#include "common/text_data_error.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "converter/conversion_run.h"
#include "converter/convert_line.h"
#include "tests/support/fake_platform.h"
#include "tests/support/random_text.h"
#include "tests/support/text_files.h"
#include "tests/reference/converter/conversion.h"

namespace bib::converter {
namespace {

using testing::linuxTextOf;
using testing::MemoryFiles;

std::string converted(const std::string& bibliography, bool utf8) {
  MemoryFiles files;
  files.files["in"] = bibliography;
  runConversionBatch(files, "in", "out", {}, TextForm{.utf8 = utf8});
  return files.files["out"];
}

// References made of the texts the rules look for, code page 850 letters,
// bytes no rule reads, and now and then any byte a DOS line can hold.
class RandomBibliography : public testing::RandomText {
 public:
  using RandomText::RandomText;

  std::string line() {
    static constexpr std::array<std::string_view, 40> kPieces = {
        "M\x81ller, K.", " (1987). ", "(1991b)", "(Ed.)", "(Eds.). ", " In ", " In: ", "-",
        "12-34", ": ", ". ", ", ", "., & ", "(pp. ", " pp. ", "<", ">", "[", "]", "\"",
        "Erz\x84hlen", "T\x81" "bingen", "\xB0\xB1\xCD", "\x9C\xFD", "\x01\x1F", " ", " ",
        "Journal, 12, 34-56.", "Narr", "Press", "A", "\xE1", "\x99", "\xFA", "\xAEPG\xAF",
        "Smith, J.", "Oxford: Blackwell.", "1985", "19", "\x7F"};
    std::string text;
    const int pieces = below(60);
    for (int k = 0; k < pieces; ++k) {
      if (below(6) == 0) {
        text += anyLineByte();
      } else {
        text += kPieces[static_cast<std::size_t>(below(kPieces.size()))];
      }
    }
    return text;
  }

  // A DOS file with CR LF line ends only: the files whose UTF-8 form reads
  // as the same lines.
  std::string file() {
    std::string text;
    const int lines = below(12);
    for (int k = 0; k < lines; ++k) text += line() + "\r\n";
    if (below(3) == 0) text += line();
    if (below(8) == 0) text += "\x1A" + line();
    return text;
  }
};

TEST(Utf8Conversion, WritesTheUtf8OfWhatTheDosFileGives) {
  for (unsigned seed = 1; seed <= 1500; ++seed) {
    RandomBibliography random(seed);
    const std::string dos = random.file();
    ASSERT_EQ(converted(linuxTextOf(dos), true), linuxTextOf(converted(dos, false)))
        << "seed " << seed;
  }
}

// The records of a UTF-8 bibliography read through `readSize` bytes at a
// time by `convert`, up to a data error, which is named after them by its
// line and byte.
std::string utf8RecordsOf(const std::string& file, std::size_t readSize,
                          void (*convert)(TextReader&, RecordFile&)) {
  MemorySource source{file};
  BufferedInput input(source, readSize);
  TextReader reader(input);
  reader.useUtf8({"in", true});
  StringSink sink;
  TextWriter out(sink);
  out.useUtf8(reader.standIns());
  RecordFile records(out);
  std::string error;
  try {
    convert(reader, records);
  } catch (const TextDataError& bad) {
    error = "line " + std::to_string(bad.line) + ", byte " + std::to_string(bad.byteOffset);
  }
  out.flush();
  return sink.text() + error;
}

// The lines decoded straight into the padded copy give the records of
// the lines read into line strings, whatever the read buffer's size: lines with characters the code page lacks, typographic dashes,
// CR LF and LF ends, lines about the 255 limit and bad bytes among them.
TEST(Utf8Conversion, LinesDecodedInPlaceGiveTheRecordsOfCopiedLines) {
  RandomBibliography random(7);
  std::string file;
  for (int k = 0; k < 600; ++k) {
    std::string line = linuxTextOf(random.line());
    if (random.below(4) == 0) line += "\xE2\x80\x93 \xC4\x8C\xE2\x86\x92";
    if (random.below(20) == 0) line += std::string(240, 'x');
    file += line + (random.below(3) == 0 ? "\r\n" : "\n");
  }
  // A bad byte near the end: every line before it is converted first.
  file += "Bad \xC3 byte\nSmith, J. (1990). After. Oxford: Blackwell.\n";
  const std::string copied =
      utf8RecordsOf(file, BufferedInput::kDefaultCapacity, reference::convertLinesCopied);
  for (const std::size_t readSize : {std::size_t{1}, std::size_t{37}, std::size_t{256},
                                     std::size_t{300}, std::size_t{4093}}) {
    ASSERT_EQ(utf8RecordsOf(file, readSize, convertLines), copied) << readSize;
  }
}

// What the records of one line are, written by the DOS steps.
std::string recordsOf(const std::string& line) {
  StringSink sink;
  TextWriter out(sink);
  RecordFile records(out);
  LineString text(line);
  convertLine(text, records);
  out.flush();
  return sink.text();
}

// The stand-ins work only if no rule tells one from another: a line with
// its pool bytes exchanged gives the records with the same bytes exchanged.
TEST(Utf8Conversion, NoRuleTellsOneStandInFromAnother) {
  std::array<unsigned char, 256> exchange{};
  for (int byte = 0; byte < 256; ++byte) exchange[byte] = static_cast<unsigned char>(byte);
  std::array<unsigned char, StandIns::kLimit> rotated = kStandInBytes;
  std::rotate(rotated.begin(), rotated.begin() + 29, rotated.end());
  for (std::size_t k = 0; k < kStandInBytes.size(); ++k) exchange[kStandInBytes[k]] = rotated[k];
  const auto exchanged = [&exchange](std::string text) {
    for (char& c : text) c = static_cast<char>(exchange[static_cast<unsigned char>(c)]);
    return text;
  };
  RandomBibliography random(11);
  for (int n = 0; n < 20000; ++n) {
    std::string line = random.line();
    // Pool bytes where the rules would look: in names, years, titles.
    for (char& c : line) {
      if (random.below(8) == 0) c = static_cast<char>(kStandInBytes[static_cast<std::size_t>(random.below(StandIns::kLimit))]);
    }
    ASSERT_EQ(recordsOf(exchanged(line)), exchanged(recordsOf(line))) << line;
  }
}

struct TypographyCase {
  const char* name;
  std::string reference;  // UTF-8
  std::string wanted;     // a piece of the UTF-8 records
  friend void PrintTo(const TypographyCase& c, std::ostream* os) { *os << c.name; }
};

class Typography : public ::testing::TestWithParam<TypographyCase> {};

TEST_P(Typography, IsReadAsThePlainCharacter) {
  const std::string records = converted("References\n" + GetParam().reference + "\n", true);
  EXPECT_NE(records.find(GetParam().wanted), std::string::npos) << records;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typography,
    ::testing::Values(
        TypographyCase{"EnDashPageRange",
                       "Kintsch, W. (1978). Toward a model. Psychological Review, 85, "
                       "363\xE2\x80\x93" "394.",
                       "PG:363-394\xC2\xB7\n"},
        TypographyCase{"MinusPageRange",
                       "Kintsch, W. (1978). Toward a model. Psychological Review, 85, "
                       "363\xE2\x88\x92" "394.",
                       "PG:363-394\xC2\xB7\n"},
        TypographyCase{"ChapterPages",
                       "M\xC3\xBCller, K. (1987). Erz\xC3\xA4hlen. In E. G\xC3\xBClich (Eds.). "
                       "Narrative Analyse. (pp. 12\xE2\x80\x94" "34). T\xC3\xBC" "bingen: Narr.",
                       "PG:12-34\xC2\xB7\n"},
        TypographyCase{"CurlyQuotesInATitle",
                       "Smith, J. (1990). \xE2\x80\x9CMemory\xE2\x80\x9D and "
                       "\xE2\x80\x98schema\xE2\x80\x99 \xE2\x80\x9Etoday\xE2\x80\x9D. Oxford: "
                       "Blackwell.",
                       "\"Memory\" and 'schema' \"today\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Conversion, CharactersOutsideTheCodePageStayInTheirFields) {
  const std::string records = converted(
      "\xEF\xBB\xBFReferences\n"
      "\xC5\x81\xC3\xB3" "d\xC5\xBA, \xC5\x81. (1990). \xCE\x9C\xCE\xBD\xCE\xAE\xCE\xBC\xCE\xB7 "
      "\xE8\xA8\x98\xE6\x86\xB6. Krak\xC3\xB3w: Wydawnictwo \xC5\x9Al\xC4\x85sk.\n",
      true);
  EXPECT_EQ(records,
            "AU:\xC5\x81\xC3\xB3" "d\xC5\xBA, \xC5\x81.\xC2\xB7\n"
            "BT:\xCE\x9C\xCE\xBD\xCE\xAE\xCE\xBC\xCE\xB7 \xE8\xA8\x98\xE6\x86\xB6\xC2\xB7\n"
            "PL:Krak\xC3\xB3w\xC2\xB7\n"
            "PR:Wydawnictwo \xC5\x9Al\xC4\x85sk\xC2\xB7\n"
            "YR:1990\xC2\xB7\n"
            "\xC2\xABPG\xC2\xBB\n");
}

// The notice of a line too long for the rules falls where the DOS file's
// does: at 255 characters, not bytes.
TEST(Utf8Conversion, LineLimitCountsCharacters) {
  std::string title;
  while (title.size() < 2 * 300) title += "\xC4\x8C";
  const std::string line = "Novak, J. (1990). " + title + ". Praha: Academia.";
  const std::string dos = "References\r\nNovak, J. (1990). " + std::string(300, '\xB0') +
                          ". Praha: Academia.\r\n";
  std::string wanted = linuxTextOf(converted(dos, false));
  std::string box = "\xE2\x96\x91";
  for (std::size_t at = wanted.find(box); at != std::string::npos; at = wanted.find(box, at)) {
    wanted.replace(at, box.size(), "\xC4\x8C");
  }
  EXPECT_EQ(converted("References\n" + line + "\n", true), wanted);
}

TEST(Utf8Conversion, BadBytesInTheHeadingFailBeforeTheOutputIsMade) {
  MemoryFiles files;
  files.files["in"] = "Literatur \x81" "ber Ged\x84" "chtnis\r\nM\x81ller, K. (1987).\r\n";
  try {
    runConversionBatch(files, "in", "out", {}, TextForm{.utf8 = true});
    FAIL() << "no data error";
  } catch (const TextDataError& error) {
    EXPECT_EQ(error.fileName, "in");
    EXPECT_EQ(error.line, 1);
    EXPECT_EQ(error.byteOffset, 10u);
  }
  EXPECT_FALSE(files.files.count("out"));
}

}  // namespace
}  // namespace bib::converter

namespace bib::converter {
namespace {

// The export reads the records' stand-ins before the next line takes them.
TEST(Utf8Conversion, ExportKeepsEveryCharacter) {
  for (const char* format : {"bibtex", "ris", "csljson"}) {
    MemoryFiles files;
    files.files["in"] =
        "References\n"
        "\xC4\x8C" "apek, K. (1920). Rossumovi roboti. Praha: Aventinum.\n"
        "\xCE\x9A\xCE\xB1\xCE\xB6, \xCE\x9D. (1946). \xCE\x92\xCE\xAF\xCE\xBF\xCF\x82. "
        "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1: \xCE\x94\xCF\x89\xCF\x81\xCE\xB9\xCE\xBA\xCF\x8C\xCF\x82.\n";
    runConversionBatch(files, "in", "out", format, TextForm{.utf8 = true});
    const std::string& out = files.files["out"];
    for (const std::string_view word :
         {"\xC4\x8C" "apek", "\xCE\x9A\xCE\xB1\xCE\xB6", "\xCE\x92\xCE\xAF\xCE\xBF\xCF\x82",
          "\xCE\x94\xCF\x89\xCF\x81\xCE\xB9\xCE\xBA\xCF\x8C\xCF\x82"}) {
      EXPECT_NE(out.find(word), std::string::npos) << format << ": " << word << " in " << out;
    }
  }
}

}  // namespace
}  // namespace bib::converter
