// The decoding to UTF-8, ASCII in runs, against the code page's table a
// byte at a time: every length, with bytes beyond ASCII at every place,
// alone and in pairs.

#include <gtest/gtest.h>

#include <string>

#include "common/code_page_table.h"
#include "common/utf8.h"
#include "exporter/decoding.h"

namespace bib::exporter::testing {
namespace {

void expectAsTheTable(const std::string& text) {
  std::string byRuns = "before";
  plainCodePage850().appendUtf8(text, byRuns);
  std::string byBytes = "before";
  for (const char c : text) {
    char encoded[utf8::kMaxSequence];
    byBytes.append(encoded, utf8::encode(unicodeOf(static_cast<unsigned char>(c)), encoded));
  }
  ASSERT_EQ(byRuns, byBytes) << text;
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
