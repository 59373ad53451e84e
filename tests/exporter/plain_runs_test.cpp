// The scan of plain runs, sixteen bytes at a time, against the byte at a
// time table it replaces: every byte value, in every place of a block and
// of the tail after the last whole block, for every format's set.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exporter/plain_runs.h"

namespace bib::exporter::testing {
namespace {

constexpr PlainSet kSets[] = {PlainSet::json, PlainSet::ris, PlainSet::bibtex,
                              PlainSet::bibtexName, PlainSet::bibtexWord, PlainSet::jsonWord};

TEST(PlainRuns, EveryByteStopsTheScanWhereTheTableSays) {
  for (const PlainSet set : kSets) {
    for (int byte = 0; byte < 256; ++byte) {
      for (std::size_t place = 0; place < 40; ++place) {
        std::string text(40, 'a');
        text[place] = static_cast<char>(byte);
        for (const std::size_t from : {std::size_t{0}, std::size_t{3}, std::size_t{17}}) {
          ASSERT_EQ(plainRunEnd(text, from, set), plainRunEndByBytes(text, from, set))
              << static_cast<int>(set) << " byte " << byte << " at " << place << " from " << from;
        }
      }
    }
  }
}

// A tail shorter than a block is tested in two loads that may overlap:
// every length of text and start, a byte of every value in every place,
// and two stops, of which the first is the end wherever the loads meet.
TEST(PlainRuns, EveryTailLengthStopsWhereTheTableSays) {
  for (const PlainSet set : kSets) {
    for (std::size_t size = 0; size <= 36; ++size) {
      for (std::size_t from = 0; from <= std::min<std::size_t>(size, 3); ++from) {
        const std::string plain(size, 'a');
        ASSERT_EQ(plainRunEnd(plain, from, set), size) << size << " from " << from;
        for (std::size_t place = from; place < size; ++place) {
          for (int byte = 0; byte < 256; ++byte) {
            std::string text = plain;
            text[place] = static_cast<char>(byte);
            ASSERT_EQ(plainRunEnd(text, from, set), plainRunEndByBytes(text, from, set))
                << static_cast<int>(set) << " size " << size << " byte " << byte << " at "
                << place << " from " << from;
          }
          for (std::size_t second = place + 1; second < size; ++second) {
            std::string text = plain;
            text[place] = text[second] = '\x01';
            ASSERT_EQ(plainRunEnd(text, from, set), place)
                << static_cast<int>(set) << " size " << size << " stops " << place << ", "
                << second << " from " << from;
          }
        }
      }
    }
  }
}

// What each set lets through and what it stops at, as the formats escape.
TEST(PlainRuns, EachFormatStopsAtWhatItEscapes) {
  const struct {
    PlainSet set;
    std::string_view plain;
    std::string_view stops;
  } cases[] = {
      {PlainSet::json, "{}%&$#_~^,'a Z09", "\"\\\x7F\x1F\x80\xFF"},
      {PlainSet::ris, "{}%&$#_~^,'\"\\ ", "\t\r\n\x7F\xC3"},
      {PlainSet::bibtex, "\"',.;:!?()[]<>@ aZ", "{}\\%&$#_~^\x01\xE9"},
      {PlainSet::bibtexName, "\"'.;: aZ", "{}\\%&$#_~^,\x7F\xA0"},
      {PlainSet::bibtexWord, "\"'.;:-aZ", "{}\\%&$#_~^, \x7F\xA0"},
      {PlainSet::jsonWord, "{}%&$#_~^,'-aZ09", "\"\\ \x7F\x1F\x80"},
  };
  for (const auto& c : cases) {
    const std::string plain = std::string(c.plain) + std::string(c.plain);
    EXPECT_EQ(plainRunEnd(plain, 0, c.set), plain.size()) << plain;
    for (const char stop : c.stops) {
      const std::string text = plain + stop + "tail";
      EXPECT_EQ(plainRunEnd(text, 0, c.set), plain.size()) << static_cast<int>(stop);
    }
  }
}

// The whole text's test, which needs no place of a stop: at every length
// up to three blocks, a byte of every value in every place, every set.
TEST(PlainRuns, TheWholeTextIsPlainWhereTheTableSays) {
  for (const PlainSet set : kSets) {
    for (std::size_t size = 0; size <= 48; ++size) {
      const std::string plain(size, 'a');
      ASSERT_TRUE(isPlainText(plain, set)) << size;
      for (std::size_t place = 0; place < size; ++place) {
        for (int byte = 0; byte < 256; ++byte) {
          std::string text = plain;
          text[place] = static_cast<char>(byte);
          ASSERT_EQ(isPlainText(text, set), plainRunEndByBytes(text, 0, set) == size)
              << static_cast<int>(set) << " size " << size << " byte " << byte << " at "
              << place;
        }
      }
    }
  }
}

// The copy that tests as it goes: at every length up to three blocks, a
// byte of every value in every place, it tells what the table tells, and a
// plain text lands whole with the bytes around it untouched.
TEST(PlainRuns, TheCopyTellsPlainTextAsTheTableDoes) {
  for (const PlainSet set : {PlainSet::json, PlainSet::ris, PlainSet::bibtex}) {
    const auto copyIn = [&](std::string_view text, char* to) {
      switch (set) {
        case PlainSet::json: return copyIfPlain<PlainSet::json>(text, to);
        case PlainSet::ris: return copyIfPlain<PlainSet::ris>(text, to);
        default: return copyIfPlain<PlainSet::bibtex>(text, to);
      }
    };
    for (std::size_t size = 0; size <= 48; ++size) {
      std::string plain(size, 'a');
      for (std::size_t k = 0; k < size; ++k) plain[k] = static_cast<char>('A' + k % 26);
      std::string room(size + 8, '*');
      ASSERT_TRUE(copyIn(plain, room.data() + 4)) << size;
      EXPECT_EQ(room, "****" + plain + "****") << static_cast<int>(set) << " size " << size;
      for (std::size_t place = 0; place < size; ++place) {
        for (int byte = 0; byte < 256; ++byte) {
          std::string text = plain;
          text[place] = static_cast<char>(byte);
          std::string expected(size, '\0');
          ASSERT_EQ(copyIn(text, room.data()), copyIfPlainByBytes(text, expected.data(), set))
              << static_cast<int>(set) << " size " << size << " byte " << byte << " at "
              << place;
        }
      }
    }
  }
}

}  // namespace
}  // namespace bib::exporter::testing
