#include "formatter/tag_flags.h"

#include <array>

namespace bib::formatter {
namespace {

struct TagText {
  unsigned char first;
  unsigned char second;
  bool TagFlags::*flag;
};

// "AT:" counts as a book title; "V#:", "KW:" and "AN:" set nothing.
constexpr std::array<TagText, 13> kTagTexts{{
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

}  // namespace

void noteTags(const LineString& line, TagFlags& flags) {
  // Every tag text ends in a colon, so one pass over the colons of the line
  // finds them all, overlapping ones included.
  bool holdsBC = false;
  for (int colon = line.find(":", 3); colon > 0; colon = line.find(":", colon + 1)) {
    const int first = line.at(colon - 2);
    const int second = line.at(colon - 1);
    if (first == 'B' && second == 'C') holdsBC = true;
    for (const TagText& tag : kTagTexts) {
      if (first == tag.first && second == tag.second) flags.*tag.flag = true;
    }
  }
  // The collection's editor marker counts only beside "BC:" in one line.
  if (holdsBC && line.holds("<ed")) flags.hasBCEd = true;
}

}  // namespace bib::formatter
