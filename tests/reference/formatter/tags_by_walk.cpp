/*
 * Finds tags, field lines and years in a record by plain comparison, with positions in a line
 * counted from 1. The walks over a record take its lines in order from 1 to lineCount. Flags are
 * only ever set, so calls for several lines gather into one TagFlags, which the caller must start
 * clear.
 */
#include "tests/reference/formatter/tags_by_walk.h"

#include <array>
#include <string>

#include "formatter/field_text.h"

namespace bib::formatter::reference {
namespace {

struct TagText {
  char first;
  char second;
  bool TagFlags::*flag;
};

// AT and BT share the flag hasBT, so the flags cannot tell which of the two was met.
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

void noteTagsByWalk(LineView line, TagFlags& flags) {
  bool holdsBC = false;
  // The search starts at 3 so that colon - 2 is at least 1: in "AU:" the colon stands at 3 and the
  // letters at 1 and 2.
  for (int colon = line.find(":", 3); colon > 0; colon = line.find(":", colon + 1)) {
    const int first = line.at(colon - 2);
    const int second = line.at(colon - 1);
    if (first == 'B' && second == 'C') holdsBC = true;
    for (const TagText& tag : kTagTexts) {
      if (first == tag.first && second == tag.second) flags.*tag.flag = true;
    }
  }
  // Tested after the walk because "<ed" may stand on either side of the "BC:" in the same line.
  if (holdsBC && line.holds("<ed")) flags.hasBCEd = true;
}

TagFlags flagsByWalk(const RecordBuffer& record) {
  TagFlags flags;
  for (int number = 1; number <= record.lineCount; ++number) {
    noteTagsByWalk(record.line(number), flags);
  }
  return flags;
}

int findFieldLineByWalk(const RecordBuffer& record, std::string_view firstLetters,
                        unsigned char second) {
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineView line = record.line(number);
    if (!line.is(2, second)) continue;
    for (const char letter : firstLetters) {
      // The cast keeps a letter from 0x80 up from comparing as negative where char is signed.
      if (line.at(1) == static_cast<unsigned char>(letter)) return number;
    }
  }
  return 0;
}

std::string yearPieceByWalk(const RecordBuffer& record) {
  std::string piece;
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineView line = record.line(number);
    if (!line.is(1, 'Y') || !line.is(2, 'R')) continue;
    const std::string_view text = fieldText(line);
    // "1998a" passes, so its span ends at kFieldTextStart + 4; "1998", "1998A" and "1998ab" do
    // not, and end at + 3.
    const bool lettered = text.size() == 5 && text[4] >= 'a' && text[4] <= 'z';
    piece.append("(")
        .append(line.span(kFieldTextStart, kFieldTextStart + (lettered ? 4 : 3)))
        .append("). ");
  }
  return piece;
}

}  // namespace bib::formatter::reference
