/*
 * Finds how far a text runs without a byte its output format must escape, tests whether a whole
 * text is such a run, and copies it while testing. Tables built at compile time hold the answer
 * for each byte value and set. The templates go through block helpers, which come from the SSE2
 * header or from the fallbacks here, while the ByBytes functions read the tables directly.
 */
#include "exporter/plain_runs.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>


namespace bib::exporter {
namespace {

using PlainBytes = std::array<bool, 256>;
// Starts from all false, so control bytes, 0x7F and everything from 0x80 up stay not plain
// whatever `specials` holds.
constexpr PlainBytes plainBytesBut(std::string_view specials) {
  PlainBytes plain{};
  for (std::size_t b = 0x20; b < 0x7F; ++b) plain[b] = true;
  for (const char c : specials) plain[static_cast<unsigned char>(c)] = false;
  return plain;
}

// Indexed by the value of PlainSet, so the rows must stay in the order of its enumerators.
constexpr std::array<PlainBytes, 6> kPlain{
    plainBytesBut("\"\\"),
    plainBytesBut(""),
    plainBytesBut("{}\\%&$#_~^"),
    plainBytesBut("{}\\%&$#_~^,"),
    plainBytesBut("{}\\%&$#_~^, "),
    plainBytesBut("\"\\ "),
};

const PlainBytes& tableOf(PlainSet set) { return kPlain[static_cast<std::size_t>(set)]; }

}  // namespace
}  // namespace bib::exporter

#if defined(__SSE2__)
#include "exporter/plain_run_blocks.h"
#endif

namespace bib::exporter {
namespace {

// With SSE2 the runs are scanned sixteen bytes a step by the blocks of
// plain_run_blocks.h, which the tests and the fuzz target hold to the
// table; without it, the table is the scan.
#if !defined(__SSE2__)
template <PlainSet>
std::size_t blocksRunEnd(std::string_view, std::size_t at) {
  // No progress is made here, so the table loop in plainRunEndIn() does the whole scan.
  return at;
}

// `to` is touched only when kCopy is true, which lets isPlainTextIn() pass a null pointer.
template <PlainSet kSet, bool kCopy>
bool blocksArePlain(std::string_view text, char* to) {
  if constexpr (kCopy) return copyIfPlainByBytes(text, to, kSet);
  return plainRunEndByBytes(text, 0, kSet) == text.size();
}
#endif

}  // namespace

bool isPlainByte(unsigned char byte, PlainSet set) { return tableOf(set)[byte]; }

template <PlainSet kSet>
std::size_t plainRunEndIn(std::string_view text, std::size_t at) {
  at = blocksRunEnd<kSet>(text, at);
  // The blocks stopped at a byte that is not plain, or fewer than four are
  // left: the table takes them.
  const PlainBytes& plain = tableOf(kSet);
  while (at < text.size() && plain[static_cast<unsigned char>(text[at])]) ++at;
  return at;
}

// The template bodies are visible only in this file, so a new set needs its instantiations here as
// well as its row in kPlain.
template std::size_t plainRunEndIn<PlainSet::json>(std::string_view, std::size_t);
template std::size_t plainRunEndIn<PlainSet::ris>(std::string_view, std::size_t);
template std::size_t plainRunEndIn<PlainSet::bibtex>(std::string_view, std::size_t);
template std::size_t plainRunEndIn<PlainSet::bibtexName>(std::string_view, std::size_t);
template std::size_t plainRunEndIn<PlainSet::bibtexWord>(std::string_view, std::size_t);
template std::size_t plainRunEndIn<PlainSet::jsonWord>(std::string_view, std::size_t);

// For json, `ab"c` gives 2 from 0 and again 2 from 2; an `at` at or past the end comes back
// unchanged.
std::size_t plainRunEndByBytes(std::string_view text, std::size_t at, PlainSet set) {
  const PlainBytes& plain = tableOf(set);
  while (at < text.size() && plain[static_cast<unsigned char>(text[at])]) ++at;
  return at;
}

template <PlainSet kSet>
bool isPlainTextIn(std::string_view text) {
  return blocksArePlain<kSet, false>(text, nullptr);
}

template bool isPlainTextIn<PlainSet::json>(std::string_view);
template bool isPlainTextIn<PlainSet::ris>(std::string_view);
template bool isPlainTextIn<PlainSet::bibtex>(std::string_view);
template bool isPlainTextIn<PlainSet::bibtexName>(std::string_view);
template bool isPlainTextIn<PlainSet::bibtexWord>(std::string_view);
template bool isPlainTextIn<PlainSet::jsonWord>(std::string_view);

template <PlainSet kSet>
bool copyIfPlain(std::string_view text, char* to) {
  return blocksArePlain<kSet, true>(text, to);
}

// Only these three sets can be copied from other files; another one would fail to link.
template bool copyIfPlain<PlainSet::json>(std::string_view, char*);
template bool copyIfPlain<PlainSet::ris>(std::string_view, char*);
template bool copyIfPlain<PlainSet::bibtex>(std::string_view, char*);

bool copyIfPlainByBytes(std::string_view text, char* to, PlainSet set) {
  // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
  if (!text.empty()) std::memcpy(to, text.data(), text.size());
  return plainRunEndByBytes(text, 0, set) == text.size();
}

}  // namespace bib::exporter
