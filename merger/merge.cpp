#include "merger/merge.h"

#include "merger/merge_entry.h"
#include "merger/read_entry.h"
#include "merger/sort_key.h"
#include "merger/write_merge_entry.h"

namespace bib::merger {
namespace {

// While entries of both files are being placed, a line of more than 10
// bytes is an entry; once the new file is used up, the rest of the main file
// is copied with lines up to 15 bytes taken for separators.
constexpr int kMergingSeparatorLimit = 10;
constexpr int kCopyingSeparatorLimit = 15;

bool readKeyedEntry(EntryFile& file) {
  if (!readEntry(file, kMergingSeparatorLimit)) return false;
  makeKey(file.entry);
  return true;
}

void copyRemainingEntries(EntryFile& file, int separatorLimit, TextWriter& merged) {
  while (readEntry(file, separatorLimit)) writeMergeEntry(file, merged);
}

bool sortsBefore(const EntryFile& pending, const EntryFile& current) {
  return compareKeys(pending.entry.key, current.entry.key) < 0;
}

}  // namespace

void mergeBibliographies(TextReader& mainFile, TextReader& newFile, TextWriter& merged) {
  EntryFile mains(mainFile);
  EntryFile news(newFile);
  bool hasPendingNew = readKeyedEntry(news);
  while (hasPendingNew) {
    if (!readKeyedEntry(mains)) {
      // The main file ran out first: the pending entry and all after it.
      writeMergeEntry(news, merged);
      copyRemainingEntries(news, kMergingSeparatorLimit, merged);
      return;
    }
    // Equal keys leave the new entry pending, so the main entry goes first.
    while (hasPendingNew && sortsBefore(news, mains)) {
      writeMergeEntry(news, merged);
      hasPendingNew = readKeyedEntry(news);
    }
    writeMergeEntry(mains, merged);
  }
  copyRemainingEntries(mains, kCopyingSeparatorLimit, merged);
}

}  // namespace bib::merger
