// The kind an entry is read as, against recordKind(), the search a line at
// a time that the reading's own pass over the tags is held to: tag texts
// at the starts of lines, inside them and at their first places, editor
// markers in BC: and AU: lines, in random records; with every line
// searched, and with only the lines that hold a colon past their tag. And
// the whole entry, field by field, read so both ways.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exporter/read_entry.h"
#include "tests/reference/exporter/record_kind.h"

namespace bib::exporter::testing {
namespace {

const std::vector<std::string> kLines{
      "AU:M\x81ller, K.\xFA", "AU:Ed, A. <eds>\xFA", "BT:Book\xFA", "AT:Other title\xFA",
      "ST:Chapter\xFA", "BC:Ed, B. <ed>\xFA", "BC:Ed, C.\xFA", "PL:Bern\xFA", "PR:Lang\xFA",
      "YR:1991\xFA", "JR:Journal,\xFA", "SD:see PL:x and PR:y\xFA", "KW:[BT:a, ST:b]\xFA",
      "SF:notes BC:Ed <ed\xFA", "XX:JR:\xFA", ":ST:", "A:YR", "YR", "V#:3\xFA", "BC:", "",
      "\xAEPG\xAF"};

TEST(ReadEntry, KindIsTheKindOfTheTagTextsAnywhere) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, kLines.size() - 1);
  std::uniform_int_distribution<std::size_t> count(0, 12);
  Entry entry;
  for (int k = 0; k < 20000; ++k) {
    std::vector<std::string_view> lines;
    for (std::size_t n = count(random); n > 0; --n) lines.push_back(kLines[pick(random)]);
    readEntry(lines, entry);
    std::string shown;
    for (const std::string_view line : lines) shown.append(line).append(" | ");
    ASSERT_EQ(entry.kind, recordKind(lines)) << shown;
    // Told which lines hold a colon past their tag, it searches only those.
    std::uint64_t colonLines = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      for (std::size_t at = 0; at < lines[n].size(); ++at) {
        if (lines[n][at] == ':' && at != 2) colonLines |= std::uint64_t{1} << n;
      }
    }
    readEntry(lines, entry, colonLines);
    ASSERT_EQ(entry.kind, recordKind(lines)) << shown;
  }
}

// Repeated tags, blank and empty fields, fields without their end mark and
// records longer than the lines whose tags the first pass keeps: told
// which lines hold a colon past their tag, the reading reads the entry it
// reads searching every line.
TEST(ReadEntry, EntryIsTheSameToldWhichLinesHoldAColon) {
  std::vector<std::string> table = kLines;
  table.insert(table.end(), {"YR:1991b\xFA", "YR: 19).\xFA", "PG: 365-397 \xFA", "PG:", "I#:2",
                             "ST:  \xFA", "AN:too long\xFA", "BD:A description\xFA",
                             "KW:[memory]", "PR:\xFA", "AU:  \xFA", "JR:Memory, \xFA", "BT:Text."});
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> pick(0, table.size() - 1);
  std::uniform_int_distribution<std::size_t> count(0, 40);
  Entry told;
  Entry searched;
  for (int k = 0; k < 20000; ++k) {
    std::vector<std::string_view> lines;
    for (std::size_t n = count(random); n > 0; --n) lines.push_back(table[pick(random)]);
    std::uint64_t colonLines = 0;
    for (std::size_t n = 0; n < lines.size() && n < 64; ++n) {
      for (std::size_t at = 0; at < lines[n].size(); ++at) {
        if (lines[n][at] == ':' && at != 2) colonLines |= std::uint64_t{1} << n;
      }
    }
    readEntry(lines, told, colonLines);
    readEntry(lines, searched);
    std::string shown;
    for (const std::string_view line : lines) shown.append(line).append(" | ");
    ASSERT_TRUE(told == searched) << shown;
  }
}

}  // namespace
}  // namespace bib::exporter::testing
