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

// The name after `opening`, a literal: a name its reading told plain goes
// out with the opening in one write, inline where it is called.
template <typename Opening>
[[gnu::always_inline]] inline void writeJsonNameAfter(TextWriter& out, Opening opening,
                                                      const Name& name) {
  if (!name.plain) {
    out.write(opening);
    writeJsonName(out, name);
  } else if (name.given.empty()) {
    out.write(opening, "\"family\": \"", name.vonLast, "\"}");
  } else {
    out.write(opening, "\"family\": \"", name.vonLast, "\", \"given\": \"", name.given, "\"}");
  }
}

// The same part by part, each split off and escaped: the reference the
// tests and the fuzz target hold the one write to, and the way every other
// name goes.
void writeJsonNameByParts(TextWriter& out, const Name& name);

}  // namespace bib::exporter
