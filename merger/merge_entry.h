#pragma once
// One entry of a bibliography as the merge holds it, and the input file it
// came from.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "common/line_string.h"
#include "common/line_view.h"
#include "common/text_reader.h"
#include "merger/input_order.h"

namespace bib::merger {

struct MergeEntry {
  MergeEntry() = default;
  // A copy shows its own bytes where the original showed its own.
  MergeEntry(const MergeEntry& other) { *this = other; }
  MergeEntry& operator=(const MergeEntry& other) {
    if (this == &other) return *this;
    copy = other.copy;
    text = other.textIsCopied() ? LineView(copy) : other.text;
    continuation = other.continuation;
    key = other.key;
    keyIsText = other.keyIsText;
    return *this;
  }

  // The first 255 bytes of the line, as read: in the reader's buffer where
  // the line lay whole in it, else in `copy`.
  LineView text;
  // The bytes `text` shows when they are not in the reader's buffer.
  LineString copy;
  // The next 255 bytes of the same line; empty unless `text` is full.
  LineString continuation;
  // What the entry sorts by: `text` with the changes of makeKey. Unset
  // when keyIsText.
  LineString key;
  // makeKeyWithoutCopy found no byte to change: the key is `text` itself.
  bool keyIsText = false;

  std::string_view sortKey() const { return keyIsText ? text.view() : key.view(); }

  // A full continuation may be followed by more of the line, which is never
  // held: it stays in the file and is streamed out when the entry is written.
  bool mayGoOn() const { return continuation.full(); }

  void assignText(std::string_view bytes) {
    copy.assign(bytes);
    text = copy;
  }
  bool textIsCopied() const { return text.view().data() == copy.view().data(); }
  // Before the reader's buffer is filled again: a text shown in it moves
  // into `copy`.
  void keepText() {
    if (!textIsCopied()) assignText(text.view());
  }
};

// An input bibliography, the one entry last read from it and the one read
// before that. The entry lives beside its reader because the rest of an
// overlong line is still in that reader, and its text mostly shows that
// reader's buffer: the entry must be written before the next read from the
// same file, and keeping the entry per file makes that the only possible
// order.
struct EntryFile {
  // `inPlace`: whether entries may be shown in the reader's buffer, which
  // only this file's reads may fill again.
  explicit EntryFile(TextReader& from, bool inPlace = true)
      : reader(from), readsInPlace(inPlace && !from.readsUtf8()) {}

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

  TextReader& reader;
  // readEntry may leave entries in the reader's buffer: a DOS file whose
  // buffer no other file's reads fill.
  const bool readsInPlace;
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
