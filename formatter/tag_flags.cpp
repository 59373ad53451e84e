#include "formatter/tag_flags.h"

#include <algorithm>
#include <array>
#include <bit>

#include "formatter/tags_at_line_starts.h"

namespace bib::formatter {
namespace {

constexpr std::size_t kTagColon = 2;

TagSet tagBefore(std::string_view bytes, std::size_t colon) {
  return kTagTable.of(static_cast<unsigned char>(bytes[colon - 2]),
                      static_cast<unsigned char>(bytes[colon - 1]));
}

// The tags that set a flag: their places in kFieldTags and their flags.
struct FlagOfTag {
  std::size_t place = 0;
  bool TagFlags::*flag = nullptr;
};
constexpr std::size_t kFlaggedTags = static_cast<std::size_t>(
    std::ranges::count_if(kFieldTags, [](const FieldTag& tag) { return tag.flag != nullptr; }));
constexpr std::array<FlagOfTag, kFlaggedTags> kFlagsOfTags = [] {
  std::array<FlagOfTag, kFlaggedTags> flags{};
  std::size_t n = 0;
  for (std::size_t k = 0; k < kFieldTags.size(); ++k) {
    if (kFieldTags[k].flag != nullptr) flags[n++] = {k, kFieldTags[k].flag};
  }
  return flags;
}();

}  // namespace

void setFlags(TagSet found, TagFlags& flags) {
  // Every flag is set from its tag's bit, so that which tags were found
  // costs no branch.
  for (const FlagOfTag& tag : kFlagsOfTags) flags.*tag.flag |= ((found >> tag.place) & 1U) != 0;
}

void noteTags(LineView line, TagFlags& flags) {
  const std::string_view bytes = line.view();
  // Every tag text ends in a colon, so one pass over the colons of the line
  // finds them all, overlapping ones included.
  TagSet found = 0;
  for (std::size_t colon = bytes.find(':', kTagColon); colon != std::string_view::npos;
       colon = bytes.find(':', colon + 1)) {
    found |= tagBefore(bytes, colon);
  }
  setFlags(withEditorMarker(bytes, found), flags);
}

void noteRecordTags(RecordBuffer& record) {
  constexpr TagSet kContinuationOrType = tagBit('C', 'T') | tagBit('T', 'Y');
  // A line that begins with no tag is noted in a slot after the tags', so
  // that a line costs no branch on whether it begins with one.
  constexpr TagSet kNoTag = TagSet{1} << kFieldTags.size();
  std::array<LineSet, kFieldTags.size() + 1> tagLines{};
  // The tag texts that begin lines, with their colons.
  TagSet atStarts = 0;
  TagSet continuationOrType = 0;
  int tagColons = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(record.lineCount); ++k) {
    const std::string_view bytes = record.lines[k].view();
    // Every line stands in the record's text followed by its CR LF, or is a
    // joined line, which begins with its tag: so its first three bytes can
    // be read whatever its length, those of a shorter line being a CR, an
    // LF or the first byte after them, and a CR or an LF begins no tag. The
    // starts are read without a branch on what they hold.
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    const TagSet tag = kTagTable.of(start[0], start[1]);
    tagLines[static_cast<std::size_t>(std::countr_zero(tag | kNoTag))] |= LineSet{1} << k;
    const bool tagColon = (bytes.size() > kTagColon) & (start[kTagColon] == ':');
    tagColons += tagColon ? 1 : 0;
    const TagSet startTag = tagColon ? tag : 0;
    // A continuation or type line begins with its tag and the tag's colon.
    continuationOrType |= startTag & kContinuationOrType;
    atStarts |= withEditorMarker(bytes, startTag);
  }
  std::copy_n(tagLines.begin(), record.tagLines.size(), record.tagLines.begin());
  record.special = continuationOrType != 0;
  record.flags = {};
  if (holdsOnlyTagColons(record, tagColons)) {
    setFlags(atStarts, record.flags);
    return;
  }
  for (int number = 1; number <= record.lineCount; ++number) {
    noteTags(record.line(number), record.flags);
  }
}

}  // namespace bib::formatter
