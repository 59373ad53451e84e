#pragma once
// The one-pass merge of a main bibliography and a file of new references.

#include "common/text_reader.h"
#include "common/text_writer.h"

namespace bib::merger {

// Writes every entry of both files to `merged`, each new entry before the
// first main entry whose key is greater than its own, each followed by an
// empty line. Both files are read forwards once, and only one entry of each
// is held at any time; their order is taken as it comes, never checked.
void mergeBibliographies(TextReader& mainFile, TextReader& newFile, TextWriter& merged);

}  // namespace bib::merger
