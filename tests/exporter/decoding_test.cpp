// The decoding to UTF-8, eight bytes a step, against the table a byte at a
// time: every length around the words' edges, with bytes beyond ASCII at
// every place, alone and in pairs.

#include <gtest/gtest.h>

#include <string>

#include "exporter/decoding.h"

namespace bib::exporter::testing {
namespace {

void expectAsTheTable(const std::string& text) {
  std::string byWords = "before";
  plainCodePage850().appendUtf8(text, byWords);
  std::string byBytes = "before";
  appendUtf8ByBytes(text, byBytes);
  ASSERT_EQ(byWords, byBytes) << text;
  bool ascii = true;
  for (const char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
  ASSERT_EQ(isAscii(text), ascii) << text;
}

TEST(Decoding, RunsDecodeAsTheTableAtEveryPlace) {
  for (std::size_t size = 0; size <= 26; ++size) {
    std::string plain(size, 'a');
    for (std::size_t k = 0; k < size; ++k) plain[k] = static_cast<char>('A' + k % 26);
    expectAsTheTable(plain);
    for (std::size_t place = 0; place < size; ++place) {
      for (const char high : {'\x80', '\x81', '\xE1', '\xFF', '\x7F'}) {
        std::string text = plain;
        text[place] = high;
        expectAsTheTable(text);
        for (std::size_t second = place + 1; second < size; ++second) {
          std::string two = text;
          two[second] = '\x94';
          expectAsTheTable(two);
        }
      }
    }
  }
}

}  // namespace
}  // namespace bib::exporter::testing
