#pragma once
// The kind of a record by a search of its lines a line at a time, each
// colon of each line looked at for the tag text before it: the plain
// reading of the rule in exporter/record_kind.h that the entry reading's one
// pass over the tags is held to.

#include <span>
#include <string_view>

#include "exporter/entry.h"

namespace bib::exporter {

Kind recordKind(std::span<const std::string_view> lines);

}  // namespace bib::exporter
