#pragma once
// One entry of a bibliography as the merge holds it, and the input file it
// came from.

#include <array>
#include <cstdint>
#include <optional>

#include "common/line_string.h"
#include "common/text_reader.h"
#include "merger/input_order.h"

namespace bib::merger {

struct MergeEntry {
  // The first 255 bytes of the line, as read.
  LineString text;
  // The next 255 bytes of the same line; empty unless `text` is full.
  LineString continuation;

  // What the entry sorts by: `text` with the changes of makeKey.
  const LineString& key() const { return keys_[current_]; }
  // The key that makeKey formed before the present one: read entry by entry
  // from one file, the key of the entry before (empty for the first).
  const LineString& previousKey() const { return keys_[current_ ^ 1]; }
  // Where makeKey forms a new key. The two buffers take turns, so the key
  // it replaces stays as previousKey() without being copied.
  LineString& freshKey() {
    current_ ^= 1;
    return keys_[current_];
  }

  // A full continuation may be followed by more of the line, which is never
  // held: it stays in the file and is streamed out when the entry is written.
  bool mayGoOn() const { return continuation.full(); }

 private:
  std::array<LineString, 2> keys_;
  int current_ = 0;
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
  // The line that `entry` starts on: the count of lines begun so far.
  std::uint64_t lineNumber = 0;
  // The first entry of the file that sorted before the one read before it.
  std::optional<OutOfOrderEntry> outOfOrder;
};

}  // namespace bib::merger
