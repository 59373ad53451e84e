#include "merger/merge.h"

#include <optional>

#include "merger/base_letters.h"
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

// An entry of a UTF-8 file is keyed with its line's stand-ins, which live
// in its reader until the next read; baseLetters is there for such files.
bool readKeyedEntry(EntryFile& file, BaseLetters* baseLetters) {
  if (!readEntry(file, kMergingSeparatorLimit)) return false;
  if (const StandIns* standIns = file.reader.standIns()) [[unlikely]] {
    makeKey(file.entry, *standIns, *baseLetters);
  } else {
    makeKey(file.entry);
  }
  return true;
}

void copyRemainingEntries(EntryFile& file, int separatorLimit, TextWriter& merged) {
  while (readEntry(file, separatorLimit)) writeMergeEntry(file, merged);
}

bool sortsBefore(const EntryFile& pending, const EntryFile& current) {
  if (pending.entry.keyHoldsStandIns || current.entry.keyHoldsStandIns) [[unlikely]] {
    return compareKeysWithStandIns(pending.entry.key, pending.reader.standIns(), current.entry.key,
                                   current.reader.standIns()) < 0;
  }
  return compareKeys(pending.entry.key, current.entry.key) < 0;
}

}  // namespace

void mergeBibliographies(TextReader& mainFile, TextReader& newFile, TextWriter& merged) {
  EntryFile mains(mainFile);
  EntryFile news(newFile);
  std::optional<BaseLetters> utf8Letters;
  if (mainFile.readsUtf8() || newFile.readsUtf8()) utf8Letters.emplace();
  BaseLetters* const baseLetters = utf8Letters ? &*utf8Letters : nullptr;
  bool hasPendingNew = readKeyedEntry(news, baseLetters);
  while (hasPendingNew) {
    if (!readKeyedEntry(mains, baseLetters)) {
      // The main file ran out first: the pending entry and all after it.
      writeMergeEntry(news, merged);
      copyRemainingEntries(news, kMergingSeparatorLimit, merged);
      return;
    }
    // Equal keys leave the new entry pending, so the main entry goes first.
    while (hasPendingNew && sortsBefore(news, mains)) {
      writeMergeEntry(news, merged);
      hasPendingNew = readKeyedEntry(news, baseLetters);
    }
    writeMergeEntry(mains, merged);
  }
  copyRemainingEntries(mains, kCopyingSeparatorLimit, merged);
}

}  // namespace bib::merger
