#include "merger/read_entry.h"

namespace bib::merger {
namespace {

// Passes whatever the entry read last left of its line, and the line end.
void leaveLine(EntryFile& file) {
  if (!file.insideLine) return;
  file.reader.skipLineEnd();
  file.insideLine = false;
}

// One line into the entry; true when it is an entry. A line that the reader
// takes whole, nearly every one, leaves nothing of itself to pass; any other
// is read in its two parts, and the reader then stands inside an entry's
// line.
bool readLine(EntryFile& file, MergeEntry& entry, int separatorLimit) {
  TextReader& reader = file.reader;
  if (reader.takeWholeLine(entry.text)) {
    entry.continuation.clear();
    return entry.text.length() > separatorLimit;
  }
  reader.read(entry.text);
  if (entry.text.full()) {
    reader.read(entry.continuation);
  } else {
    entry.continuation.clear();
  }
  if (entry.text.length() > separatorLimit) {
    file.insideLine = true;
    return true;
  }
  reader.skipLineEnd();
  return false;
}

}  // namespace

bool readEntry(EntryFile& file, int separatorLimit) {
  leaveLine(file);
  file.turn();
  MergeEntry& entry = file.entry();
  while (!file.reader.atEnd()) {
    ++file.lineNumber;
    if (readLine(file, entry, separatorLimit)) return true;
  }
  entry = MergeEntry{};
  return false;
}

}  // namespace bib::merger
