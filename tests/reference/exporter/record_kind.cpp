#include "tests/reference/exporter/record_kind.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exporter/continuation_lines.h"
#include "exporter/clean_up.h"
#include "exporter/field_tags.h"
#include "exporter/modern_entry.h"
#include "exporter/record_kind.h"

namespace bib::exporter {
namespace {

struct TagFlags {
  bool hasAU = false;
  bool hasBT = false;
  bool hasST = false;
  bool hasBCEd = false;
  bool hasPL = false;
  bool hasPR = false;
  bool hasYR = false;
  bool hasJR = false;
};

struct TagText {
  char first;
  char second;
  bool TagFlags::*flag;
};

constexpr std::array<TagText, 8> kTagTexts{{
    {'A', 'U', &TagFlags::hasAU},
    {'B', 'T', &TagFlags::hasBT},
    {'A', 'T', &TagFlags::hasBT},
    {'S', 'T', &TagFlags::hasST},
    {'P', 'L', &TagFlags::hasPL},
    {'P', 'R', &TagFlags::hasPR},
    {'Y', 'R', &TagFlags::hasYR},
    {'J', 'R', &TagFlags::hasJR},
}};

void noteTags(std::string_view line, TagFlags& flags) {
  // Every tag text ends in a colon: one pass over the colons finds them all.
  // Nearly every line begins with its tag, whose colon needs no search.
  bool holdsBC = false;
  const std::size_t first = line.size() > 2 && line[2] == ':' ? 2 : line.find(':', 2);
  for (std::size_t colon = first; colon != std::string_view::npos;
       colon = line.find(':', colon + 1)) {
    const char before = line[colon - 2];
    const char last = line[colon - 1];
    if (before == 'B' && last == 'C') holdsBC = true;
    for (const TagText& tag : kTagTexts) {
      if (before == tag.first && last == tag.second) flags.*tag.flag = true;
    }
  }
  if (holdsBC && line.find("<ed") != std::string_view::npos) flags.hasBCEd = true;
}

// The kind of a record of the modern reading: its TY: word's, an edited
// book for a book whose first AU: field that is not empty carries an
// editor marker.
Kind modernRecordKind(std::span<const std::string_view> lines) {
  const std::optional<Kind> named =
      tagOf(lines[0]) == Tag::TY ? kindOfWord(trimmed(fieldTextOf(lines[0]))) : std::nullopt;
  const Kind kind = named.value_or(Kind::other);
  for (const std::string_view line : lines.subspan(1)) {
    if (tagOf(line) != Tag::AU) continue;
    const std::string_view names = trimmed(fieldTextOf(line));
    if (names.empty()) continue;
    return kind == Kind::book && hasEditorMarker(names) ? Kind::editedBook : kind;
  }
  return kind;
}

bool firstAuthorFieldHasEditorMarker(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    if (line.starts_with("AU:")) return hasEditorMarker(line);
  }
  return false;
}

}  // namespace

Kind recordKind(std::span<const std::string_view> given) {
  std::string text;
  std::vector<std::string_view> lines;
  joinContinuationLines(given, text, lines);
  if (!lines.empty() && lines.front().starts_with("TY:")) return modernRecordKind(lines);
  TagFlags f;
  for (const std::string_view line : lines) noteTags(line, f);
  if (f.hasAU && f.hasYR && f.hasBT && f.hasPL && f.hasPR && !f.hasBCEd) {
    return firstAuthorFieldHasEditorMarker(lines) ? Kind::editedBook : Kind::book;
  }
  if (f.hasBT && f.hasBCEd && f.hasST) return Kind::chapter;
  if (f.hasJR && f.hasST) return Kind::article;
  return Kind::other;
}

}  // namespace bib::exporter
