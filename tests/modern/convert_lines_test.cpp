// A bibliography through the modern reading: the heading rule, a record for
// every line with text and none for a blank one, and lines read whole
// across the refills of the reader's buffer, in a DOS file and, with their
// stand-ins, in a UTF-8 one.

#include "modern/convert_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "modern/write_record.h"
#include "tests/converter/line_analysis.h"
#include "tests/support/text_files.h"

namespace bib::modern {
namespace {

using bib::testing::MemoryReader;
using bib::testing::MemoryWriter;
using converter::testing::record;

// The records of `file`, read through a buffer of `bufferSize` bytes; the
// first line is read before the records begin, as the converter reads it.
// `kinds` receives the kind given after each record, a blank after each.
std::string recordsOf(const std::string& file, std::size_t bufferSize,
                      std::string* kinds = nullptr) {
  MemoryReader in(file, bufferSize);
  MemoryWriter out;
  converter::RecordFile records(out.writer());
  std::string firstLine;
  in.reader().readWholeLine(firstLine);
  std::string given;
  convertLines(in.reader(), firstLine, records,
               [&](Kind kind) { given.append(kindWord(kind)).append(" "); });
  if (kinds != nullptr) *kinds = given;
  return out.text();
}

const std::string kSage = "Okonkwo, A. B. (2019). Tidal memory. London: Sage.";
const std::string kBrill = "Abara, K. (2016). The gull book. Leiden: Brill.";
const std::string kSageRecord = record({{"TY:", "book"},
                                        {"AU:", "Okonkwo, A. B."},
                                        {"BT:", "Tidal memory"},
                                        {"PL:", "London"},
                                        {"PR:", "Sage"},
                                        {"YR:", "2019"}});
const std::string kBrillRecord = record({{"TY:", "book"},
                                         {"AU:", "Abara, K."},
                                         {"BT:", "The gull book"},
                                         {"PL:", "Leiden"},
                                         {"PR:", "Brill"},
                                         {"YR:", "2016"}});

struct FileCase {
  const char* name;
  std::string file;
  std::string records;
  std::string kinds;
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class ConvertLines : public ::testing::TestWithParam<FileCase> {};

// Whatever the buffer cuts, the same records, and a call with its kind
// after each.
TEST_P(ConvertLines, WritesARecordForEachLineWithText) {
  for (const std::size_t bufferSize : {1, 2, 7, 64, 4096}) {
    std::string kinds;
    EXPECT_EQ(recordsOf(GetParam().file, bufferSize, &kinds), GetParam().records) << bufferSize;
    EXPECT_EQ(kinds, GetParam().kinds) << bufferSize;
  }
}

const FileCase kFiles[] = {
    {"HeadingPassedOver", "References\r\n\r\n" + kSage + "\r\n", kSageRecord, "book "},
    {"FirstLineAReference", kSage + "\r\n" + kBrill + "\r\n", kSageRecord + kBrillRecord,
     "book book "},
    {"OnlyAReference", kSage, kSageRecord, "book "},
    {"BlankLinesGiveNone",
     "References\r\n \r\n\t\r\n\r\n" + kSage + "\r\n  \r\n" + kBrill + "\r\n\r\nx\r\n",
     kSageRecord + kBrillRecord + record({{"TY:", "other"}, {"ST:", "x"}}), "book book other "},
    {"LastLineWithoutLineEnd", "References\r\n" + kSage + "\r\n" + kBrill,
     kSageRecord + kBrillRecord, "book book "},
    {"EndOfTextEndsTheFile", "References\r\n" + kSage + "\r\n\x1A" + kBrill + "\r\n", kSageRecord,
     "book "},
    {"BareLineFeedIsNoLineEnd", "References\r\n\n" + kSage + "\r\n", kSageRecord, "book "},
    {"Empty", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Files, ConvertLines, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertLines, ReadsALongLineWhole) {
  std::string title = "Tidal memory";
  while (title.size() < 700) title += ", and the tides of the northern coast";
  const std::string line = "Okonkwo, A. B. (2019). " + title + ". London: Sage.";
  const std::string expected = record({{"TY:", "book"},
                                       {"AU:", "Okonkwo, A. B."},
                                       {"BT:", title.substr(0, 251)},
                                       {"CT:", title.substr(251, 251)},
                                       {"CT:", title.substr(502)},
                                       {"PL:", "London"},
                                       {"PR:", "Sage"},
                                       {"YR:", "2019"}});
  for (const std::size_t bufferSize : {1, 100, 4096}) {
    EXPECT_EQ(recordsOf("References\r\n" + line + "\r\n" + kSage + "\r\n", bufferSize),
              expected + kSageRecord)
        << bufferSize;
    // A first line that long is read whole too.
    EXPECT_EQ(recordsOf(line + "\r\n", bufferSize), expected) << bufferSize;
  }
}

// In a UTF-8 file a line's stand-ins hold while it is read, however long:
// the capital of its last name is one after 255 characters.
TEST(ConvertLines, KeepsTheStandInsOfAWholeUtf8Line) {
  std::string names;
  for (int k = 0; k < 40; ++k) names += "Łukasz, W., ";
  const std::string file =
      "References\n" + names + "& Żak, T. (2013). Harbour lights. Gdańsk: Słowo.\n";
  MemoryReader in(file, 64, Utf8Reading{"refs.txt"});
  MemoryWriter out;
  // Each record is written as UTF-8 at its end, while its line's
  // stand-ins are still the reader's.
  out.writer().useUtf8(in.reader().standIns());
  converter::RecordFile records(out.writer());
  std::string firstLine;
  in.reader().readWholeLine(firstLine);
  convertLines(in.reader(), firstLine, records);
  const std::string& text = out.text();
  EXPECT_NE(text.find(";Żak, T."), std::string::npos) << text;
  EXPECT_NE(text.find("PL:Gdańsk"), std::string::npos) << text;
}

}  // namespace
}  // namespace bib::modern
