#pragma once
// The kind of a record, decided as the formatter chooses its layout: from
// the tag texts that occur anywhere in the record's lines, not only at their
// starts, so that a record is exported as the kind it is formatted as.

#include <string_view>

#include "exporter/entry.h"
#include "exporter/field_tags.h"

namespace bib::exporter {

// The kind from the tag texts of all the lines (KindText bits) and whether
// the first AU: field holds an editor marker. Book when AU, YR, BT (or AT), PL and PR occur and no BC line holds "<ed";
// else chapter when BT, ST and a BC line holding "<ed" occur; else article
// when JR and ST occur; else other. A record the formatter gives two
// layouts takes the first of these. A book whose first AU: field holds an
// editor marker is an edited book. The lines are taken with their
// continuation lines joined; a record whose first line is TY: is of the
// kind its word names (kindOfWord() in modern_entry.h).
inline Kind kindOf(unsigned texts, bool firstAuthorsEdited) {
  const auto has = [&](unsigned bits) { return (texts & bits) == bits; };
  if (has(kAU | kYR | kBT | kPL | kPR) && (texts & kBC) == 0) {
    return firstAuthorsEdited ? Kind::editedBook : Kind::book;
  }
  if (has(kBT | kBC | kST)) return Kind::chapter;
  if (has(kJR | kST)) return Kind::article;
  return Kind::other;
}

// True when a name list carries an editor marker ("<ed>", "<eds>", "<ed …").
inline bool hasEditorMarker(std::string_view names) {
  return names.find("<ed") != std::string_view::npos;
}

}  // namespace bib::exporter
