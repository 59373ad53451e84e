#pragma once
// One entry of a bibliography as the merge holds it, and the input file it
// came from.

#include "common/line_string.h"
#include "common/text_reader.h"

namespace bib::merger {

struct MergeEntry {
  // The first 255 bytes of the line, as read.
  LineString text;
  // The next 255 bytes of the same line; empty unless `text` is full.
  LineString continuation;
  // What the entry sorts by: `text` with the changes of makeKey.
  LineString key;
  // Read from a UTF-8 file, the key holds a stand-in of a character that
  // sorts after every letter, so it is compared through its line's map.
  bool keyHoldsStandIns = false;

  // A full continuation may be followed by more of the line, which is never
  // held: it stays in the file and is streamed out when the entry is written.
  bool mayGoOn() const { return continuation.full(); }
};

// An input bibliography and the one entry last read from it. The entry lives
// beside its reader because the rest of an overlong line is still in that
// reader: the entry must be written before the next read from the same file,
// and keeping one entry per file makes that the only possible order.
struct EntryFile {
  explicit EntryFile(TextReader& from) : reader(from) {}

  TextReader& reader;
  MergeEntry entry;
  // The reader stands inside the line of `entry`; what is left of that line,
  // and its line end, are passed before the next line is read.
  bool insideLine = false;
};

}  // namespace bib::merger
