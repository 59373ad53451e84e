#include "formatter/entry_text.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "common/text_writer.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {
namespace {

// A piece, a literal, a piece from elsewhere and another piece, written to
// an entry that copies pieces of the `size` bytes at `readable` in blocks.
std::string entryOf(const unsigned char* readable, std::size_t size, std::string_view first,
                    std::string_view elsewhere, std::string_view second) {
  StringSink sink;
  TextWriter out(sink);
  EntryText entry(out, readable, size);
  entry.writeField(first);
  entry.write(", ");
  entry.writeField(elsewhere);
  entry.writeField(second);
  entry.put('.');
  entry.flush();
  out.flush();
  return sink.text();
}

// Pieces of a record's text of every length from every place, each between
// literals and pieces from outside the text: those copied in whole blocks
// give the bytes of the pieces alone, as a copy by their lengths gives them,
// and a block's bytes past a piece never show.
TEST(EntryText, FieldPiecesCopiedInBlocksAreThePiecesAlone) {
  std::array<unsigned char, kRecordTextCapacity + kRecordTextPadding> text{};
  std::mt19937 random(7);
  for (unsigned char& byte : text) byte = static_cast<unsigned char>('a' + random() % 26);
  const std::string outside = "outside the text";
  const auto piece = [&text](std::size_t at, std::size_t length) {
    return std::string_view(reinterpret_cast<const char*>(text.data()) + at, length);
  };
  for (const std::size_t at : {std::size_t{0}, std::size_t{5}, std::size_t{31},
                               kRecordTextCapacity - 300}) {
    for (std::size_t length = 0; length <= 3 * kFieldBlock + 1; ++length) {
      const std::string expected = std::string(piece(at, length)) + ", " + outside +
                                   std::string(piece(at + 1, length)) + ".";
      ASSERT_EQ(entryOf(text.data(), kRecordTextCapacity, piece(at, length), outside,
                        piece(at + 1, length)),
                expected)
          << "at " << at << ", length " << length;
      ASSERT_EQ(entryOf(nullptr, 0, piece(at, length), outside, piece(at + 1, length)), expected)
          << "at " << at << ", length " << length;
    }
  }
}

}  // namespace
}  // namespace bib::formatter
