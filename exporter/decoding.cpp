/*
 * Turns code page 850 text into UTF-8, looking up each byte above ASCII in a table and copying the
 * rest unchanged.
 */
#include "exporter/decoding.h"

#include <algorithm>

#include "common/code_page_table.h"
#include "common/utf8.h"

namespace bib::exporter {

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void Decoding::appendUtf8(std::string_view cp850, std::string& out) const {
  // ASCII goes over in runs; only the bytes above it are encoded.
  std::size_t run = 0;
  for (std::size_t at = 0; at < cp850.size(); ++at) {
    const auto byte = static_cast<unsigned char>(cp850[at]);
    if (byte < 0x80) continue;
    out.append(cp850.substr(run, at - run));
    char encoded[utf8::kMaxSequence];
    out.append(encoded, utf8::encode(unicodeOf(byte), encoded));
    // The next run starts past the encoded byte: for "a\x84z", "a" goes out, then the encoded ä,
    // and "z" after the loop.
    run = at + 1;
  }
  out.append(cp850.substr(run));
}

// Built on the first call and kept until the program ends, so the reference stays valid.
const Decoding& plainCodePage850() {
  static const Decoding kPlain;
  return kPlain;
}

}  // namespace bib::exporter
