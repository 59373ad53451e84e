#pragma once
// One entry of a bibliography as the merge holds it, and the input file it
// came from.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "common/line_string.h"
#include "common/stand_ins.h"
#include "common/text_reader.h"
#include "merger/input_order.h"

namespace bib::merger {

struct MergeEntry {
  // The first 255 bytes of the line, as read.
  LineString text;
  // The next 255 bytes of the same line; empty unless `text` is full.
  LineString continuation;
  // What the entry sorts by: `text` with the changes of makeKey. Most keys
  // are their texts, which are then not copied.
  std::string_view key() const { return keyIsText ? text.view() : keyText.view(); }
  // The key where it differs from `text`.
  LineString keyText;
  bool keyIsText = false;

  // A full continuation may be followed by more of the line, which is never
  // held: it stays in the file and is streamed out when the entry is written.
  bool mayGoOn() const { return continuation.full(); }
};

// An input bibliography, the one entry last read from it and the one read
// before that. The entry lives beside its reader because the rest of an
// overlong line is still in that reader: the entry must be written before
// the next read from the same file, and keeping the entry per file makes
// that the only possible order.
struct EntryFile {
  explicit EntryFile(TextReader& from) : reader(from) {}

  EntryFile(const EntryFile&) = delete;
  EntryFile& operator=(const EntryFile&) = delete;

  MergeEntry& entry() { return *current_; }
  const MergeEntry& entry() const { return *current_; }
  // The entry read before entry(), kept so that the order of the two can be
  // told without copying either; empty before the second entry.
  MergeEntry& previous() { return *previous_; }
  const MergeEntry& previous() const { return *previous_; }
  // The next entry is read into the other buffer, so the last stays as
  // previous().
  void turn() { std::swap(current_, previous_); }

  // The characters that the stand-ins of entry() stand for: those of the
  // line the reader read last. A DOS line holds none.
  const StandIns& standIns() const {
    static const StandIns kNone;
    const StandIns* standIns = reader.standIns();
    return standIns != nullptr ? *standIns : kNone;
  }

  TextReader& reader;
  // The reader stands inside the line of entry(); what is left of that line,
  // and its line end, are passed before the next line is read.
  bool insideLine = false;
  // The line that entry() starts on: the count of lines begun so far.
  std::uint64_t lineNumber = 0;
  // The first entry of the file that sorted before the one read before it.
  std::optional<OutOfOrderEntry> outOfOrder;

 private:
  std::array<MergeEntry, 2> entries_;
  MergeEntry* current_ = &entries_[0];
  MergeEntry* previous_ = &entries_[1];
};

}  // namespace bib::merger
