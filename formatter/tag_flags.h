#pragma once
// Noting which field tags a line of a record contains.

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/line_view.h"
#include "formatter/record_buffer.h"

namespace bib::formatter {

struct TagText {
  unsigned char first;
  unsigned char second;
  bool TagFlags::*flag;
};

// "AT:" counts as a book title; "V#:", "KW:" and "AN:" set nothing.
inline constexpr std::array<TagText, 13> kTagTexts{{
    {'A', 'U', &TagFlags::hasAU},
    {'B', 'T', &TagFlags::hasBT},
    {'A', 'T', &TagFlags::hasBT},
    {'S', 'T', &TagFlags::hasST},
    {'B', 'D', &TagFlags::hasBD},
    {'S', 'D', &TagFlags::hasSD},
    {'P', 'L', &TagFlags::hasPL},
    {'P', 'R', &TagFlags::hasPR},
    {'Y', 'R', &TagFlags::hasYR},
    {'J', 'R', &TagFlags::hasJR},
    {'I', '#', &TagFlags::hasIssue},
    {'P', 'G', &TagFlags::hasPG},
    {'S', 'F', &TagFlags::hasSF},
}};

// Bit k of a tag set stands for kTagTexts[k], the bit after them for "BC",
// whose flag also needs an editor marker in the line, and the next two for
// "CT", a continuation line, and "TY", the type line of a record of the
// modern reading, which set no flag.
using TagSet = std::uint16_t;
inline constexpr TagSet kCollectionEditors = TagSet{1} << kTagTexts.size();
inline constexpr TagSet kContinuation = TagSet{1} << (kTagTexts.size() + 1);
inline constexpr TagSet kModernType = TagSet{1} << (kTagTexts.size() + 2);
inline constexpr TagSet kFlagless = kCollectionEditors | kContinuation | kModernType;
static_assert(kTagTexts.size() + 3 <= 16, "one bit per tag text");

// The tag texts (with "BC", "CT" and "TY") that begin with a byte, or that
// end with it.
constexpr TagSet tagTextsWith(unsigned char byte, bool asFirst) {
  TagSet set = 0;
  for (std::size_t k = 0; k < kTagTexts.size(); ++k) {
    if ((asFirst ? kTagTexts[k].first : kTagTexts[k].second) == byte) set |= TagSet{1} << k;
  }
  if (byte == (asFirst ? 'B' : 'C')) set |= kCollectionEditors;
  if (byte == (asFirst ? 'C' : 'T')) set |= kContinuation;
  if (byte == (asFirst ? 'T' : 'Y')) set |= kModernType;
  return set;
}

// Sets the flag of every tag text in `found`; the bits of kFlagless set
// none.
// A fixed walk over the texts, so the flags cost no branch on the set.
inline void setFlagsOf(TagSet found, TagFlags& flags) {
  for (std::size_t k = 0; k < kTagTexts.size(); ++k) {
    flags.*kTagTexts[k].flag |= ((found >> k) & 1U) != 0;
  }
}

// Sets the flag of every tag text that occurs anywhere in the line, at its
// start or inside other text. Flags already set stay set.
void noteTags(LineView line, TagFlags& flags);

// The same flags as noteTags, found the way a field line is built: the colon
// of a tag at the line's start is looked at in place, only the rest of the
// line is searched for more colons, and each colon's tag is told by two
// table look-ups instead of a walk over the tag texts.
void noteTagsFast(LineView line, TagFlags& flags);

}  // namespace bib::formatter
