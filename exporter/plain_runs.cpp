#include "exporter/plain_runs.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bib::exporter {
namespace {

using PlainBytes = std::array<bool, 256>;
constexpr PlainBytes plainBytesBut(std::string_view specials) {
  PlainBytes plain{};
  for (std::size_t b = 0x20; b < 0x7F; ++b) plain[b] = true;
  for (const char c : specials) plain[static_cast<unsigned char>(c)] = false;
  return plain;
}

constexpr std::array<PlainBytes, 4> kPlain{
    plainBytesBut("\"\\"),
    plainBytesBut(""),
    plainBytesBut("{}\\%&$#_~^"),
    plainBytesBut("{}\\%&$#_~^,"),
};

const PlainBytes& tableOf(PlainSet set) { return kPlain[static_cast<std::size_t>(set)]; }

#if defined(__SSE2__)
// The first byte of sixteen blocks that is no printable ASCII or is one of
// `Specials`. Compared as signed bytes, everything from 0x80 on is below
// the blank, as the controls are.
template <char... Specials>
std::size_t vectorRunEnd(std::string_view text, std::size_t at) {
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i del = _mm_set1_epi8(0x7F);
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    __m128i other = _mm_or_si128(_mm_cmplt_epi8(bytes, blank), _mm_cmpeq_epi8(bytes, del));
    ((other = _mm_or_si128(other, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(Specials)))), ...);
    const auto stops = static_cast<unsigned>(_mm_movemask_epi8(other));
    if (stops != 0) return at + static_cast<std::size_t>(std::countr_zero(stops));
  }
  return at;
}

std::size_t blocksRunEnd(std::string_view text, std::size_t at, PlainSet set) {
  switch (set) {
    case PlainSet::json: return vectorRunEnd<'"', '\\'>(text, at);
    case PlainSet::ris: return vectorRunEnd<>(text, at);
    case PlainSet::bibtex:
      return vectorRunEnd<'{', '}', '\\', '%', '&', '$', '#', '_', '~', '^'>(text, at);
    case PlainSet::bibtexName:
      return vectorRunEnd<'{', '}', '\\', '%', '&', '$', '#', '_', '~', '^', ','>(text, at);
  }
  return at;
}
#else
std::size_t blocksRunEnd(std::string_view, std::size_t at, PlainSet) { return at; }
#endif

}  // namespace

bool isPlainByte(unsigned char byte, PlainSet set) { return tableOf(set)[byte]; }

std::size_t plainRunEnd(std::string_view text, std::size_t at, PlainSet set) {
  at = blocksRunEnd(text, at, set);
  // A block stopped at a byte that is not plain, or fewer than sixteen are
  // left: the table takes them.
  return plainRunEndByBytes(text, at, set);
}

std::size_t plainRunEndByBytes(std::string_view text, std::size_t at, PlainSet set) {
  const PlainBytes& plain = tableOf(set);
  while (at < text.size() && plain[static_cast<unsigned char>(text[at])]) ++at;
  return at;
}

}  // namespace bib::exporter
