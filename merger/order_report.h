#pragma once
// The lines that tell where the order of an input breaks: a warning after a
// merge, a finding of the order check.

#include <string>
#include <string_view>

#include "common/diagnostics.h"
#include "merger/input_order.h"

namespace bib::merger {

// The names of the two inputs as the user gave them ("-" for the standard
// input), in the terminal's characters.
struct InputNames {
  std::string mainFile;
  std::string newFile;
};

// 'main.bib: line 57 ("Adler, A. (1990). Memory and the telling…")'. The
// entry's bytes are code page 850: in UTF-8 when `utf8`, as they are
// otherwise; a control byte shows as '?'. An entry longer than the bytes
// shown ends in an ellipsis, "…" in UTF-8 and "..." otherwise.
std::string entryText(std::string_view fileName, const OutOfOrderEntry& entry, bool utf8);

// The same, and " is out of order".
std::string outOfOrderText(std::string_view fileName, const OutOfOrderEntry& entry, bool utf8);

// One warning for each input out of order, main first, saying that the
// merged file is out of order from that entry on.
void warnOfOrder(Diagnostics& diagnostics, const InputNames& names, const InputOrder& order,
                 bool utf8);

// The same findings as plain lines, for a check that writes no merged file.
void reportOrder(Diagnostics& diagnostics, const InputNames& names, const InputOrder& order,
                 bool utf8);

}  // namespace bib::merger
