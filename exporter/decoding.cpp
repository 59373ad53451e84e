#include "exporter/decoding.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "exporter/code_page_850.h"

namespace bib::exporter {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t wordAt(std::string_view text, std::size_t at) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + at, sizeof word);
  return word;
}

// Where the first byte beyond ASCII is from `at` on, or text.size(): eight
// bytes a step, the first high bit of a word telling its place, and a tail
// of fewer than eight in the word that ends at the text's end.
std::size_t highByteFrom(std::string_view text, std::size_t at) {
  const std::size_t size = text.size();
  for (; at + 8 <= size; at += 8) {
    const std::uint64_t high = wordAt(text, at) & kHighBits;
    if (high != 0) return at + static_cast<std::size_t>(std::countr_zero(high)) / 8;
  }
  if (at >= size) return size;
  if (size < 8) {
    while (at < size && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
  }
  // The last word's bytes before `at` were looked at already.
  const std::size_t last = size - 8;
  const std::uint64_t high = wordAt(text, last) & kHighBits & (~std::uint64_t{0} << (8 * (at - last)));
  return high == 0 ? size : last + static_cast<std::size_t>(std::countr_zero(high)) / 8;
}

}  // namespace

bool isAscii(std::string_view text) { return highByteFrom(text, 0) == text.size(); }

void Decoding::appendUtf8(std::string_view cp850, std::string& out) const {
  // ASCII goes over in runs; only the bytes above it take the table.
  std::size_t runStart = 0;
  for (std::size_t k = highByteFrom(cp850, 0); k < cp850.size(); k = highByteFrom(cp850, k + 1)) {
    out.append(cp850.substr(runStart, k - runStart));
    out.append(kCp850UpperUtf8[static_cast<unsigned char>(cp850[k]) - 0x80u].view());
    runStart = k + 1;
  }
  out.append(cp850.substr(runStart));
}

void appendUtf8ByBytes(std::string_view cp850, std::string& out) {
  for (const char c : cp850) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      out.append(kCp850UpperUtf8[byte - 0x80u].view());
    }
  }
}

const Decoding& plainCodePage850() {
  static const Decoding kPlain;
  return kPlain;
}

}  // namespace bib::exporter
