#pragma once
// The one-pass merge of a main bibliography and a file of new references,
// and the same pass that only checks their order.

#include "common/text_reader.h"
#include "common/text_writer.h"
#include "merger/input_order.h"
#include "merger/merge_tally.h"

namespace bib::merger {

// Writes every entry of both files to `merged`, each new entry before the
// first main entry whose key is greater than its own, each followed by an
// empty line. Both files are read forwards once, and only the last entry of
// each and the one before it are held; their order is taken as it comes, and
// each entry is only compared with the one before it. Returns, for each
// file, its first entry whose key is less than that of the entry before it
// in the same file: from there on the merged file is out of order too.
InputOrder mergeBibliographies(TextReader& mainFile, TextReader& newFile, TextWriter& merged);

// The same merge, with what it found besides the order: the entries of each
// file, the new entries written, and each new entry that the main file
// already holds, which `repeats` says whether to write.
MergeTally mergeBibliographies(TextReader& mainFile, TextReader& newFile, TextWriter& merged,
                               Repeats repeats);

// Reads both files to their end as the merge would, writing nothing, and
// returns what the merge would: the files are read with the merge's
// separator limits, so the rest of the main file after the last new entry
// is read with 15-byte separators. A main line of 11 to 15 bytes there is
// dropped by the merge, never reaches the merged file and cannot put it out
// of order, so it is passed over here too; while new entries remain, such a
// line is an entry and is checked.
InputOrder checkInputOrder(TextReader& mainFile, TextReader& newFile);

// The same check, with the rest of what the merge would find; no entry is
// written, so none is inserted.
MergeTally checkInputs(TextReader& mainFile, TextReader& newFile);

}  // namespace bib::merger
