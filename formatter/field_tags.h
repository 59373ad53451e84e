#pragma once
// The field tags the formatter knows, by their two letters: those whose
// texts set the record's tag flags and those the layouts look for at the
// start of a line.

#include <array>
#include <cstddef>
#include <cstdint>

namespace bib::formatter {

// Which field tags occur somewhere in the record's lines.
struct TagFlags {
  bool hasAU = false;
  bool hasBT = false;
  bool hasST = false;
  bool hasBD = false;
  bool hasSD = false;
  bool hasBCEd = false;
  bool hasPL = false;
  bool hasPR = false;
  bool hasYR = false;
  bool hasJR = false;
  bool hasIssue = false;
  bool hasPG = false;
  bool hasSF = false;
  friend bool operator==(const TagFlags&, const TagFlags&) = default;
};

// The first two characters of a field line, without the colon.
struct TagLetters {
  unsigned char first;
  unsigned char second;
  friend bool operator==(const TagLetters&, const TagLetters&) = default;
};

struct FieldTag {
  TagLetters letters;
  // The flag its text followed by a colon sets anywhere in a line; none for
  // a tag the layouts only look for.
  bool TagFlags::*flag;
};

// "AT:" counts as a book title. "BC:" sets its flag only with an editor
// marker, "<ed", in the same line. "AD" and "V#" are only looked for, "CT"
// and "TY" begin a continuation line and the type line of a record of the
// modern reading; "KW:" and "AN:" are neither.
inline constexpr std::array<FieldTag, 18> kFieldTags{{
    {{'A', 'U'}, &TagFlags::hasAU},    {{'B', 'T'}, &TagFlags::hasBT},
    {{'A', 'T'}, &TagFlags::hasBT},    {{'S', 'T'}, &TagFlags::hasST},
    {{'B', 'D'}, &TagFlags::hasBD},    {{'A', 'D'}, nullptr},
    {{'S', 'D'}, &TagFlags::hasSD},    {{'P', 'L'}, &TagFlags::hasPL},
    {{'P', 'R'}, &TagFlags::hasPR},    {{'Y', 'R'}, &TagFlags::hasYR},
    {{'J', 'R'}, &TagFlags::hasJR},    {{'V', '#'}, nullptr},
    {{'I', '#'}, &TagFlags::hasIssue}, {{'P', 'G'}, &TagFlags::hasPG},
    {{'B', 'C'}, &TagFlags::hasBCEd},  {{'S', 'F'}, &TagFlags::hasSF},
    {{'C', 'T'}, nullptr},             {{'T', 'Y'}, nullptr},
}};

// The place of two letters in kFieldTags, or -1.
constexpr int placeOf(unsigned char first, unsigned char second) {
  for (std::size_t k = 0; k < kFieldTags.size(); ++k) {
    if (kFieldTags[k].letters == TagLetters{first, second}) return static_cast<int>(k);
  }
  return -1;
}

// A set of field tags: bit k for kFieldTags[k].
using TagSet = std::uint32_t;
static_assert(kFieldTags.size() <= 32, "one bit per tag");

constexpr TagSet tagBit(unsigned char first, unsigned char second) {
  return TagSet{1} << placeOf(first, second);
}

// The tag two letters make, found by a look-up for each letter: the tags
// with that first letter, and those with that second one.
class TagTable {
 public:
  constexpr TagTable() {
    for (std::size_t k = 0; k < kFieldTags.size(); ++k) {
      byFirst_[kFieldTags[k].letters.first] |= TagSet{1} << k;
      bySecond_[kFieldTags[k].letters.second] |= TagSet{1} << k;
    }
  }
  // No tag or one, as no two tags share both letters.
  constexpr TagSet of(unsigned char first, unsigned char second) const {
    return byFirst_[first] & bySecond_[second];
  }

 private:
  std::array<TagSet, 256> byFirst_{};
  std::array<TagSet, 256> bySecond_{};
};
inline constexpr TagTable kTagTable;

constexpr bool tagsAreDistinct() {
  for (std::size_t a = 0; a < kFieldTags.size(); ++a) {
    for (std::size_t b = a + 1; b < kFieldTags.size(); ++b) {
      if (kFieldTags[a].letters == kFieldTags[b].letters) return false;
    }
  }
  return true;
}
static_assert(tagsAreDistinct());

}  // namespace bib::formatter
