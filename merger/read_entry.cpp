#include "merger/read_entry.h"

namespace bib::merger {
namespace {

// Passes whatever the entry read last left of its line, and the line end.
void leaveLine(EntryFile& file) {
  if (!file.insideLine) return;
  file.reader.skipLineEnd();
  file.insideLine = false;
}

}  // namespace

bool readEntry(EntryFile& file, int separatorLimit) {
  leaveLine(file);
  file.turn();
  MergeEntry& entry = file.entry();
  while (!file.reader.atEnd()) {
    ++file.lineNumber;
    // A line whose CR LF is buffered, nearly every one, is taken whole: no
    // continuation, and nothing of it is left to pass.
    if (file.reader.takeWholeLine(entry.text)) {
      entry.continuation.clear();
      if (entry.text.length() > separatorLimit) return true;
      continue;
    }
    file.reader.read(entry.text);
    if (entry.text.full()) {
      file.reader.read(entry.continuation);
    } else {
      entry.continuation.clear();
    }
    if (entry.text.length() > separatorLimit) {
      file.insideLine = true;
      return true;
    }
    file.reader.skipLineEnd();
  }
  entry = MergeEntry{};
  return false;
}

}  // namespace bib::merger
