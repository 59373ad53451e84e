/*
 * Reads on to the next line whose text is longer than separatorLimit, counting the shorter ones
 * passed in lineNumber. A found line is left with its end unread and insideLine set, so the next
 * call passes that end first.
 */
#include "tests/reference/merger/entry_by_parts.h"

namespace bib::merger::reference {

bool readEntryByParts(EntryFile& file, int separatorLimit) {
  if (file.insideLine) {
    file.reader.skipLineEnd();
    file.insideLine = false;
  }
  file.turn();
  MergeEntry& entry = file.entry();
  while (!file.reader.atEnd()) {
    ++file.lineNumber;
    file.reader.read(entry.text);
    entry.continuation.clear();
    // Only a full text can have more of its line to come.
    if (entry.text.full()) file.reader.read(entry.continuation);
    if (entry.text.length() > separatorLimit) {
      file.insideLine = true;
      return true;
    }
    file.reader.skipLineEnd();
  }
  entry = MergeEntry{};
  return false;
}

}  // namespace bib::merger::reference
