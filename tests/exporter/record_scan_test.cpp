// The scan of a whole record, 64 bytes at a time, against the byte at a
// time scan it replaces: the same record length, lines, colon lines and
// copied bytes for records of every shape, and no record where a line is
// not whole, too long, or one too many.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exporter/record_scan.h"

namespace bib::exporter::testing {
namespace {

struct Scan {
  std::size_t size = 0;
  std::vector<std::string> lines;
  std::uint64_t colonLines = 0;
  std::string copied;
  bool operator==(const Scan&) const = default;
};

template <typename Scanner>
Scan scanWith(Scanner scanner, std::string_view bytes, std::size_t longest) {
  std::string to(scanRoomFor(bytes.size()), '\0');
  ScannedRecord record;
  Scan scan;
  scan.size = scanner(bytes, longest, to.data(), record);
  if (scan.size == 0) return scan;
  for (const std::string_view line : record.lines()) scan.lines.emplace_back(line);
  scan.colonLines = record.colonLines;
  scan.copied = to.substr(0, scan.size);
  return scan;
}

void expectSameScan(std::string_view bytes, std::size_t longest) {
  const Scan blocks = scanWith(scanRecord, bytes, longest);
  EXPECT_EQ(blocks, scanWith(scanRecordByBytes, bytes, longest)) << ::testing::PrintToString(bytes);
}

TEST(RecordScan, FindsTheLinesAndTheColonsPastTheTag) {
  const std::string record =
      "AU:Ong, W.J.\xFA\r\nST:Orality: and literacy PL:x\xFA\r\nA:\r\n::\r\nYR:1982\r\n\xAEPG\xAF\r\n"
      "AU:next\r\n";
  const Scan scan = scanWith(scanRecord, record, 255);
  EXPECT_EQ(scan.size, record.find("AU:next"));
  EXPECT_EQ(scan.lines, (std::vector<std::string>{"AU:Ong, W.J.\xFA", "ST:Orality: and literacy PL:x\xFA",
                                                  "A:", "::", "YR:1982", "\xAEPG\xAF"}));
  EXPECT_EQ(scan.colonLines, 0b1110u);
  EXPECT_EQ(scan.copied, record.substr(0, scan.size));
}

TEST(RecordScan, TakesNoRecordThatIsNotWholeThere) {
  const std::string end = "\xAEPG\xAF\r\n";
  const std::string manyLines = [] {
    std::string lines;
    for (std::size_t k = 0; k < kMostScannedLines; ++k) lines += "KW:[a]\r\n";
    return lines;
  }();
  const struct {
    std::string bytes;
    std::size_t longest;
  } kCases[] = {
      {"AU:Ong\r\n", 255},                          // no record end
      {"AU:Ong\r\n\xAEPG\xAF\r", 255},              // the last LF missing
      {"AU:O\rng\r\n" + end, 255},                   // a CR inside a line
      {"AU:" + std::string(20, 'x') + "\r\n" + end, 22},  // one line too long
      {manyLines + end, 255},                       // one line too many
      {"\r\n", 255},                                // an empty line is no record end
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(scanWith(scanRecord, test.bytes, test.longest).size, 0u)
        << ::testing::PrintToString(test.bytes);
    expectSameScan(test.bytes, test.longest);
  }
  EXPECT_GT(scanWith(scanRecord, "AU:" + std::string(20, 'x') + "\r\n" + end, 23).size, 0u);
  EXPECT_GT(scanWith(scanRecord, manyLines.substr(8) + end, 255).size, 0u);
}

// Lines of CRs, colons and record-end marks in every place of a chunk, and
// their ends on both sides of a chunk's edge.
TEST(RecordScan, BlocksFindWhatTheBytesFind) {
  std::mt19937 random(7);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const std::string kBytes = "AB:\r\n\xAE\xFAxy ";
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    const std::size_t size = pick(300);
    for (std::size_t k = 0; k < size; ++k) {
      // CR LF most often together, as record files hold them.
      const std::size_t which = pick(kBytes.size() + 2);
      bytes += which < kBytes.size() ? std::string(1, kBytes[which]) : std::string("\r\n");
    }
    expectSameScan(bytes, 1 + pick(80));
  }
}

}  // namespace
}  // namespace bib::exporter::testing
