#include "exporter/decoding.h"

#include "exporter/code_page_850.h"

namespace bib::exporter {

void Decoding::appendUtf8(std::string_view cp850, std::string& out) const {
  std::size_t runStart = 0;
  for (std::size_t k = 0; k < cp850.size(); ++k) {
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
