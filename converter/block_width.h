#pragma once
// The vector blocks the first-position pass reads: the 16 bytes that every
// x86-64 processor takes, or the 32 of the wider vectors (AVX2) that most
// have, chosen when the program runs, so the same program runs on any of
// them.

#include <cstddef>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BIB_WIDE_BLOCKS 1
#endif

namespace bib::converter {

enum class BlockWidth : std::size_t { narrow = 16, wide = 32 };

// The widest block the processor this runs on takes. The wide paths also
// count trailing zeros by BMI, which every processor with AVX2 has.
inline BlockWidth widestBlock() {
#if defined(BIB_WIDE_BLOCKS)
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi")) return BlockWidth::wide;
#endif
  return BlockWidth::narrow;
}

}  // namespace bib::converter
