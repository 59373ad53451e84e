/*
 * Sets each mask a byte at a time, which also serves texts under four bytes, too short for
 * nameBytesOf's word loads.
 */
#include "exporter/name_bytes.h"

namespace bib::exporter {
namespace {

constexpr std::string_view kEscapedInNames = "\"#$%&\\^_{}~,";

bool isNotPlain(unsigned char byte) {
  return byte <= ' ' || byte >= 0x7F ||
         kEscapedInNames.find(static_cast<char>(byte)) != std::string_view::npos;
}

// `at` must stay below 32, or the shift is undefined; kWidth bounds it.
std::uint32_t bitIf(bool set, std::size_t at) { return set ? std::uint32_t{1} << at : 0; }

}  // namespace

NameBytes nameBytesByBytes(std::string_view text) {
  NameBytes bytes;
  bytes.size = std::min(text.size(), NameBytes::kWidth);
  for (std::size_t at = 0; at < bytes.size; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    bytes.stops |= bitIf(byte == ';' || byte == '<' || byte == '>', at);
    bytes.commas |= bitIf(byte == ',', at);
    bytes.blanks |= bitIf(byte <= ' ', at);
    // The masks overlap: "A, B" gives commas 2, blanks 4 and notPlain 6.
    bytes.notPlain |= bitIf(isNotPlain(byte), at);
  }
  return bytes;
}

}  // namespace bib::exporter
