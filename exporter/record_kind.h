#pragma once
// The kind of a record, decided as the formatter chooses its layout: from
// the tag texts that occur anywhere in the record's lines, not only at their
// starts, so that a record is exported as the kind it is formatted as.

#include <span>
#include <string_view>

#include "exporter/entry.h"

namespace bib::exporter {

// Book when AU, YR, BT (or AT), PL and PR occur and no BC line holds "<ed";
// else chapter when BT, ST and a BC line holding "<ed" occur; else article
// when JR and ST occur; else other. A record the formatter gives two
// layouts takes the first of these. A book whose first AU: field holds an
// editor marker is an edited book. The lines are taken with their
// continuation lines joined; a record whose first line is TY: is of the
// kind its word names (modernRecordKind()).
Kind recordKind(std::span<const std::string_view> lines);

// True when a name list carries an editor marker ("<ed>", "<eds>", "<ed …").
inline bool hasEditorMarker(std::string_view names) {
  return names.find("<ed") != std::string_view::npos;
}

}  // namespace bib::exporter
