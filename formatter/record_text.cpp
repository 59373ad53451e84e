#include "formatter/record_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "formatter/block_bits.h"
#include "formatter/find_field_line.h"
#include "formatter/tag_flags.h"

namespace bib::formatter {
namespace {

constexpr unsigned char kColon = ':';
constexpr int kTagColon = 2;

// For each byte, the indexed tags (the low half) and the tag texts (the high
// half) that begin with it, or that end with it: the tags of a line's first
// two bytes are those of both look-ups.
using LineTags = std::uint32_t;
constexpr int kTextShift = 16;
static_assert(kIndexedTags.size() <= kTextShift, "the indexed tags fit the low half");
using LineTagTable = std::array<LineTags, 256>;

constexpr LineTagTable lineTagTable(bool byFirst) {
  LineTagTable table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    table[byte] = indexedTagsWith(b, byFirst) |
                  (static_cast<LineTags>(tagTextsWith(b, byFirst)) << kTextShift);
  }
  return table;
}
constexpr LineTagTable kLineTagsByFirst = lineTagTable(true);
constexpr LineTagTable kLineTagsBySecond = lineTagTable(false);

// A line of no indexed tag is put in a slot after theirs, so a line costs no
// branch on whether it has one.
constexpr LineTags kNoIndexedTag = LineTags{1} << kTextShift;
constexpr LineTags kIndexedPart = kNoIndexedTag - 1;
using FieldIndex = std::array<LineSet, kTextShift + 1>;

// The bytes of the record's lines with their CR LF: from its first line to
// the end of its last, when that one shows where it lies.
std::size_t textSizeOf(const RecordBuffer& record) {
  const LineView first = record.lines[0];
  const LineView last = record.lines[static_cast<std::size_t>(record.lineCount - 1)];
  if (!last.empty()) {
    return static_cast<std::size_t>(last.view().data() - first.view().data()) +
           static_cast<std::size_t>(last.length()) + 2;
  }
  std::size_t size = 0;
  for (int k = 0; k < record.lineCount; ++k) {
    size += static_cast<std::size_t>(record.lines[static_cast<std::size_t>(k)].length()) + 2;
  }
  return size;
}

// The record's text copied and its colons counted: a block at a time where
// the source may be read up to a block past its end, which is so for all but
// a record at the end of the buffer; otherwise copied by the library and
// counted from the copy. Either way zero bytes follow the copy.
constexpr std::size_t kReadAhead = 16;

int copyThenCountColons(unsigned char* to, const unsigned char* from, std::size_t size) {
  std::memcpy(to, from, size);
  std::memset(to + size, 0, kRecordTextPadding);
  return colonsInPaddedText(to, size);
}

int copyCountingColons(unsigned char* to, const unsigned char* from, std::size_t size) {
#if defined(__SSE2__)
  static_assert(kReadAhead == sizeof(__m128i));
  const __m128i colon = _mm_set1_epi8(static_cast<char>(kColon));
  const __m128i one = _mm_set1_epi8(1);
  const __m128i zero = _mm_setzero_si128();
  __m128i sums = zero;
  __m128i block = zero;
  std::size_t k = 0;
  for (; k < size; k += kReadAhead) {
    block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), block);
    const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(block, colon), one);
    sums = _mm_add_epi64(sums, _mm_sad_epu8(hits, zero));
  }
  std::memset(to + size, 0, kRecordTextPadding);
  // The last block's bytes past the text belong to what follows it.
  const auto past = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, colon))) >>
                    (size + kReadAhead - k);
  return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)) -
         bitsOfBlockMask(past);
#else
  return copyThenCountColons(to, from, size);
#endif
}

// The lines of a record's text pointed there, their tags noted and their
// field lines indexed in one pass.
[[gnu::always_inline]] inline void noteLinesInText(RecordBuffer& record, int colons) {
  FieldIndex index{};
  TagSet found = 0;
  int tagColons = 0;
  bool editors = false;
  std::size_t offset = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(record.lineCount); ++k) {
    const unsigned char* bytes = record.text.data() + offset;
    const int length = record.lines[k].length();
    record.lines[k] = LineView(bytes, length);
    offset += static_cast<std::size_t>(length) + 2;
    // A line shorter than two bytes meets its CR LF here, which begins no tag.
    const LineTags tags = kLineTagsByFirst[bytes[0]] & kLineTagsBySecond[bytes[1]];
    const auto slot = static_cast<std::size_t>(std::countr_zero((tags & kIndexedPart) | kNoIndexedTag));
    index[slot] |= LineSet{1} << k;
    // Both tested, so the line's length costs no branch.
    const bool tagColon = (length > kTagColon) & (bytes[kTagColon] == kColon);
    tagColons += tagColon ? 1 : 0;
    const auto lineTexts = static_cast<TagSet>(tagColon ? tags >> kTextShift : 0);
    found |= lineTexts;
    // The collection's editor marker counts only beside "BC:" in one line.
    if ((lineTexts & kCollectionEditors) != 0) editors |= record.lines[k].holds("<ed");
  }
  std::copy_n(index.begin(), record.tagLines.size(), record.tagLines.begin());
  record.linesInText = true;
  // A continuation or type line has its tag at its start, where `found`
  // looked.
  record.special = (found & (kContinuation | kModernType)) != 0;
  // Only the colons of the lines' own tags were looked at: a record with a
  // colon anywhere else has its lines searched the whole way.
  if (colons != tagColons) {
    for (int number = 1; number <= record.lineCount; ++number) {
      noteTagsFast(record.line(number), record.flags);
    }
    return;
  }
  setFlagsOf(found, record.flags);
  record.flags.hasBCEd |= editors;
}

}  // namespace

int colonsInPaddedText(const unsigned char* text, std::size_t size) {
#if defined(__SSE2__)
  const __m128i colon = _mm_set1_epi8(static_cast<char>(kColon));
  const __m128i one = _mm_set1_epi8(1);
  const __m128i zero = _mm_setzero_si128();
  __m128i sums = zero;
  for (std::size_t k = 0; k < size; k += sizeof(__m128i)) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + k));
    const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(block, colon), one);
    sums = _mm_add_epi64(sums, _mm_sad_epu8(hits, zero));
  }
  return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
#else
  return static_cast<int>(std::count(text, text + size, kColon));
#endif
}

void takeRecordText(RecordBuffer& record, std::size_t readable) {
  const std::size_t size = textSizeOf(record);
  const auto* from = reinterpret_cast<const unsigned char*>(record.lines[0].view().data());
  const int colons = readable >= kReadAhead ? copyCountingColons(record.text.data(), from, size)
                                             : copyThenCountColons(record.text.data(), from, size);
  noteLinesInText(record, colons);
}

void noteRecordText(RecordBuffer& record, int colons) { noteLinesInText(record, colons); }

}  // namespace bib::formatter
