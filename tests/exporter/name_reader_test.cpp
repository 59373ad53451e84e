// The reading of names from the bits of their bytes against the searches
// it stands in for: the bits against the byte at a time table, and the
// names, the rest, the plain mark and the piece a plain name is held as
// over random lists of every shape.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "common/text_writer.h"
#include "exporter/name_bytes.h"
#include "exporter/names.h"
#include "exporter/text_escape.h"
#include "tests/reference/exporter/name_reader_by_searches.h"

namespace bib::exporter::testing {
namespace {

// Every length up to past the bits' reach, every byte value in every place:
// the words and blocks that overlap set each bit as the table does.
TEST(NameReader, TheBitsAreTheTables) {
  for (std::size_t size = 0; size <= NameBytes::kWidth + 4; ++size) {
    for (int byte = 0; byte < 256; ++byte) {
      for (std::size_t place = 0; place < size; ++place) {
        std::string text(size, 'a');
        text[place] = static_cast<char>(byte);
        if (place + 1 < size) text[size - 1] = ';';
        ASSERT_EQ(nameBytesOf(text), nameBytesByBytes(text))
            << "size " << size << " byte " << byte << " at " << place;
      }
    }
  }
}

struct ReadName {
  bool literal;
  std::string vonLast;
  std::string given;
  std::string rest;
  bool operator==(const ReadName&) const = default;
};

// What a fast reading tells of each name besides its parts.
struct Marks {
  std::vector<bool> plain;
  std::vector<bool> joined;
  std::vector<std::string> joinedText;
};

template <typename Reader>
std::vector<ReadName> namesOf(std::string_view list, Marks* marks = nullptr) {
  NameScratch scratch;
  Reader reader(list, scratch);
  std::vector<ReadName> names;
  Name name;
  while (reader.next(name)) {
    names.push_back({name.literal, std::string(name.vonLast), std::string(name.given),
                     std::string(reader.rest())});
    if (marks == nullptr) continue;
    marks->plain.push_back(name.plain);
    marks->joined.push_back(name.heldJoined());
    marks->joinedText.emplace_back(name.heldJoined() ? name.joined() : std::string_view{});
  }
  return names;
}

template <typename Write>
std::string written(Write write) {
  StringSink sink;
  TextWriter out(sink);
  write(out);
  out.flush();
  return sink.text();
}

// What a name marked plain promises: every format writes each part as it is.
void expectWrittenAsTheyAre(std::string_view part) {
  ASSERT_EQ(part.find(' '), std::string_view::npos) << part;
  std::string quoted(1, '"');
  quoted.append(part).push_back('"');
  EXPECT_EQ(written([&](TextWriter& out) { writeJsonString(out, part); }), quoted);
  EXPECT_EQ(written([&](TextWriter& out) { writeRisValue(out, part); }), part);
  BibtexEscaper escaper;
  EXPECT_EQ(written([&](TextWriter& out) { escaper.write(out, part, true); }), part);
}

TEST(NameReader, ReadsWhatTheSearchesRead) {
  const std::vector<std::string> kPieces{
      "Aab", "M\xC3\xBCller", "van", "der", " ", " ", ",", ";", ";", "<eds>", "<ed>", "<", ">",
      ".", "R.P.", "J.-P.", "K.", "de", "\xC3", "\xBC", "\xE2\x95\x97", "\xC3\xA9", "\xC2\x80",
      "\"", "{", "\\", "\t", "&", "Abcdefghijklmnopqrstuvwxyz"};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  std::uniform_int_distribution<std::size_t> count(0, 12);
  std::size_t plainNames = 0;
  for (int k = 0; k < 100000; ++k) {
    std::string list;
    for (std::size_t n = count(random); n > 0; --n) list += kPieces[pick(random)];
    Marks marks;
    const std::vector<ReadName> names = namesOf<NameReader>(list, &marks);
    ASSERT_EQ(names, namesOf<NameReaderBySearches>(list)) << list;
    const auto& [plain, joined, joinedText] = marks;
    for (std::size_t n = 0; n < names.size(); ++n) {
      if (!plain[n]) continue;
      ++plainNames;
      ASSERT_FALSE(names[n].literal) << list;
      expectWrittenAsTheyAre(names[n].vonLast);
      expectWrittenAsTheyAre(names[n].given);
      if (joined[n]) {
        ASSERT_EQ(joinedText[n], names[n].vonLast + ", " + names[n].given) << list;
      }
    }
  }
  EXPECT_GT(plainNames, 1000u);
}

// The names the converter writes take the bits' way and are told plain;
// the others are left to the writers' own look.
TEST(NameReader, TellsTheCommonNamesPlain) {
  const struct {
    std::string_view list;
    std::vector<bool> plain;
  } cases[] = {
      {"Aab, R.;M\xC3\xBCller, K. <eds>", {true, true}},
      {"Aab, R. <ed>; Bab, C.", {true, true}},
      {"Aab,", {true}},
      {"van der Berg, J.;Aab, R.P.;A{b}, C.", {false, false, false}},
      {"World Health Organization;Aab, Karl Heinz", {false, false}},
      {"Aab, \xE2\x95\x97.;Aab, \xC3", {false, false}},
  };
  for (const auto& c : cases) {
    Marks marks;
    namesOf<NameReader>(c.list, &marks);
    EXPECT_EQ(marks.plain, c.plain) << c.list;
  }
}

}  // namespace
}  // namespace bib::exporter::testing
