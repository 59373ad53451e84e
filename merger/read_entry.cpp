#include "merger/read_entry.h"

namespace bib::merger {
namespace {

// Passes whatever the entry read last left of its line, and the line end.
void leaveLine(EntryFile& file) {
  if (!file.insideLine) return;
  file.reader.skipLineEnd();
  file.insideLine = false;
}

// One line by the reader's piecewise reads into the entry's copies, any
// line; true when it is an entry, and the reader then stands inside it.
bool readLineCopying(EntryFile& file, MergeEntry& entry, int separatorLimit) {
  file.reader.read(entry.copy);
  if (entry.copy.full()) {
    file.reader.read(entry.continuation);
  } else {
    entry.continuation.clear();
  }
  if (entry.copy.length() > separatorLimit) {
    entry.text = entry.copy;
    file.insideLine = true;
    return true;
  }
  file.reader.skipLineEnd();
  return false;
}

// A line that does not lie whole in the buffer, about once a block: out of
// line, so that the loop of the lines that do stays small. Its reads may fill
// the buffer again, so the entry before takes a copy of its bytes first.
[[gnu::noinline]] bool readCutLine(EntryFile& file, MergeEntry& entry, int separatorLimit) {
  file.previous().keepText();
  return readLineCopying(file, entry, separatorLimit);
}

bool noEntryLeft(EntryFile& file) {
  file.entry() = MergeEntry{};
  return false;
}

}  // namespace

bool readEntryInPlace(EntryFile& file, int separatorLimit) {
  leaveLine(file);
  file.turn();
  MergeEntry& entry = file.entry();
  TextReader& reader = file.reader;
  for (;;) {
    // The entry before is still compared with this one, and may show the
    // buffer's bytes: before any call that fills the buffer again, about
    // once a block, it takes a copy of them.
    if (!reader.holdsBytes()) file.previous().keepText();
    if (reader.atEnd()) return noEntryLeft(file);
    ++file.lineNumber;
    // A line whose CR LF is buffered, nearly every one, is left where it is:
    // no copy, no continuation, and nothing of it is left to pass.
    std::string_view line;
    if (reader.takeWholeLineInBuffer(line)) {
      entry.text = LineView(line);
      entry.continuation.clear();
      if (entry.text.length() > separatorLimit) return true;
      continue;
    }
    if (readCutLine(file, entry, separatorLimit)) return true;
  }
}

bool readEntryWhole(EntryFile& file, int separatorLimit) {
  leaveLine(file);
  file.turn();
  MergeEntry& entry = file.entry();
  TextReader& reader = file.reader;
  while (!reader.atEnd()) {
    ++file.lineNumber;
    if (reader.takeWholeLine(entry.copy)) {
      entry.text = entry.copy;
      entry.continuation.clear();
      if (entry.text.length() > separatorLimit) return true;
      continue;
    }
    if (readLineCopying(file, entry, separatorLimit)) return true;
  }
  return noEntryLeft(file);
}

bool readEntryCopying(EntryFile& file, int separatorLimit) {
  leaveLine(file);
  file.turn();
  MergeEntry& entry = file.entry();
  while (!file.reader.atEnd()) {
    ++file.lineNumber;
    if (readLineCopying(file, entry, separatorLimit)) return true;
  }
  return noEntryLeft(file);
}

}  // namespace bib::merger
