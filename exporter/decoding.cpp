#include "exporter/decoding.h"

#include <cstdint>
#include <cstring>

#include "exporter/code_page_850.h"

namespace bib::exporter {

namespace {

// Whether one of the eight bytes at `at` is beyond ASCII.
bool anyHighByte(std::string_view text, std::size_t at) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + at, sizeof word);
  return (word & 0x8080808080808080ull) != 0;
}

}  // namespace

bool isAscii(std::string_view text) {
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    if (anyHighByte(text, at)) return false;
  }
  for (; at < text.size(); ++at) {
    if (static_cast<unsigned char>(text[at]) >= 0x80) return false;
  }
  return true;
}

void Decoding::appendUtf8(std::string_view cp850, std::string& out) const {
  std::size_t runStart = 0;
  for (std::size_t k = 0; k < cp850.size(); ++k) {
    // Most field text is ASCII: eight bytes at a time go by untouched.
    while (k + 8 <= cp850.size() && !anyHighByte(cp850, k)) k += 8;
    if (k >= cp850.size()) break;
    const auto byte = static_cast<unsigned char>(cp850[k]);
    if (byte < 0x80) continue;
    // ASCII goes over in runs; only the bytes above it take the table.
    out.append(cp850.substr(runStart, k - runStart));
    out.append(kCp850UpperUtf8[byte - 0x80u].view());
    runStart = k + 1;
  }
  out.append(cp850.substr(runStart));
}

const Decoding& plainCodePage850() {
  static const Decoding kPlain;
  return kPlain;
}

}  // namespace bib::exporter
