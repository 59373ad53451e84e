#pragma once
// A name as a CSL JSON name object's members, from the first member to the
// closing brace: "literal", or "family" with "given" and
// "non-dropping-particle" where the name has them.

#include "common/text_writer.h"
#include "exporter/names.h"

namespace bib::exporter {

// Most names are a surname of one plain word and plain given names: they
// go out in one write, with no particle to split off and nothing to escape.
void writeJsonName(TextWriter& out, const Name& name);

// The same part by part, each split off and escaped: the reference the
// tests and the fuzz target hold the one write to, and the way every other
// name goes.
void writeJsonNameByParts(TextWriter& out, const Name& name);

}  // namespace bib::exporter
