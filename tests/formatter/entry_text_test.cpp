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

// Pieces of a record's text of every length from every place, each between
// literals and pieces from outside the text: those copied in whole blocks
// give the bytes of the pieces alone, as write() gives them, and a block's
// bytes past a piece never show.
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
      StringSink blocks;
      StringSink plain;
      {
        TextWriter out(blocks);
        EntryText entry(out, text.data(), kRecordTextCapacity);
        entry.writeField(piece(at, length));
        entry.write(", ");
        entry.writeField(outside);
        entry.writeField(piece(at + 1, length));
        entry.put('.');
        entry.flush();
        out.flush();
      }
      {
        TextWriter out(plain);
        EntryText entry(out);
        entry.write(piece(at, length));
        entry.write(", ");
        entry.write(outside);
        entry.write(piece(at + 1, length));
        entry.put('.');
        entry.flush();
        out.flush();
      }
      const std::string expected = std::string(piece(at, length)) + ", " + outside +
                                   std::string(piece(at + 1, length)) + ".";
      ASSERT_EQ(blocks.text(), expected) << "at " << at << ", length " << length;
      ASSERT_EQ(plain.text(), expected) << "at " << at << ", length " << length;
    }
  }
}

}  // namespace
}  // namespace bib::formatter
