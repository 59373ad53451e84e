#include "merger/merge.h"

#include <algorithm>
#include <optional>
#include <string>

#include "merger/base_letters.h"
#include "merger/entry_order.h"
#include "merger/key_order.h"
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

// Out of line: it runs at most once per file.
[[gnu::noinline, gnu::cold]] void noteOutOfOrder(EntryFile& file) {
  const std::string_view text = file.entry().text.view();
  const std::size_t shown = std::min<std::size_t>(text.size(), kShownEntryLength);
  file.outOfOrder = OutOfOrderEntry{file.lineNumber, std::string(text.substr(0, shown)),
                                    text.size() > shown};
}

// An entry of a UTF-8 file is keyed with its line's stand-ins, which live in
// its reader until the next read. A line without stand-ins, nearly every
// one, has the key of a DOS line. Out of line, so that the DOS keying stays
// small in its callers.
[[gnu::noinline]] void keyUtf8Entry(MergeEntry& entry, const StandIns& standIns,
                                    BaseLetters& baseLetters) {
  if (standIns.empty()) {
    makeKeyWithoutCopy(entry);
  } else {
    makeKey(entry, standIns, baseLetters);
  }
}

// baseLetters is there for UTF-8 files.
void keyEntry(EntryFile& file, BaseLetters* baseLetters) {
  if (const StandIns* standIns = file.reader.standIns()) [[unlikely]] {
    keyUtf8Entry(file.entry(), *standIns, *baseLetters);
  } else {
    makeKeyWithoutCopy(file.entry());
  }
}

// An entry to be placed: keyed, and its order noted until the file's order
// first breaks; after that the file has nothing more to tell.
bool readKeyedEntry(EntryFile& file, BaseLetters* baseLetters) {
  if (!readEntry(file, kMergingSeparatorLimit)) return false;
  keyEntry(file, baseLetters);
  if (!file.outOfOrder && keySortsBeforePrevious(file)) noteOutOfOrder(file);
  return true;
}

// An entry of a copied rest: never keyed for the merge, so its order is
// told from the texts wherever they can tell it. A UTF-8 entry's key needs
// its line's stand-ins, which are there only now: it is keyed at once.
bool readCopiedEntry(EntryFile& file, int separatorLimit, BaseLetters* baseLetters) {
  if (!readEntry(file, separatorLimit)) return false;
  if (file.outOfOrder) return true;
  if (baseLetters) [[unlikely]] {
    keyEntry(file, baseLetters);
    if (keySortsBeforePrevious(file)) noteOutOfOrder(file);
    return true;
  }
  if (sortsBeforePrevious(file)) noteOutOfOrder(file);
  return true;
}

// Eight bytes at a time, inline: compareKeys, the plain order, costs a
// library call for keys that mostly part in their first word.
bool sortsBefore(const EntryFile& pending, const EntryFile& current) {
  return key_order::partingOf(pending.entry().sortKey(), current.entry().sortKey()).firstBefore;
}

// The one pass, with `write` given each entry in merged order before the next
// read from its file. The merge writes it out; the check passes it over, and
// so reads each file with the very separator limits of the merge.
template <typename Write>
InputOrder mergeInOrder(TextReader& mainFile, TextReader& newFile, Write write) {
  // Both inputs read from one buffer (the standard input named twice in
  // the dialogue): a read of either may fill it again under the other's
  // entry, so both are read into copies.
  const bool ownBuffers = !mainFile.readsSameInputAs(newFile);
  EntryFile mains(mainFile, ownBuffers);
  EntryFile news(newFile, ownBuffers);
  std::optional<BaseLetters> utf8Letters;
  if (mainFile.readsUtf8() || newFile.readsUtf8()) utf8Letters.emplace();
  BaseLetters* const baseLetters = utf8Letters ? &*utf8Letters : nullptr;
  bool hasPendingNew = readKeyedEntry(news, baseLetters);
  while (hasPendingNew) {
    if (!readKeyedEntry(mains, baseLetters)) {
      // The main file ran out first: the pending entry and all after it.
      write(news);
      while (readCopiedEntry(news, kMergingSeparatorLimit, baseLetters)) write(news);
      return {mains.outOfOrder, news.outOfOrder};
    }
    // Equal keys leave the new entry pending, so the main entry goes first.
    while (hasPendingNew && sortsBefore(news, mains)) {
      write(news);
      hasPendingNew = readKeyedEntry(news, baseLetters);
    }
    write(mains);
  }
  while (readCopiedEntry(mains, kCopyingSeparatorLimit, baseLetters)) write(mains);
  return {mains.outOfOrder, news.outOfOrder};
}

}  // namespace

InputOrder mergeBibliographies(TextReader& mainFile, TextReader& newFile, TextWriter& merged) {
  return mergeInOrder(mainFile, newFile,
                      [&merged](EntryFile& file) { writeMergeEntry(file, merged); });
}

InputOrder checkInputOrder(TextReader& mainFile, TextReader& newFile) {
  return mergeInOrder(mainFile, newFile, [](EntryFile&) {});
}

}  // namespace bib::merger
