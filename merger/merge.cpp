#include "merger/merge.h"

#include <algorithm>
#include <optional>
#include <string>

#include "merger/base_letters.h"
#include "merger/entry_order.h"
#include "merger/key_order.h"
#include "merger/merge_entry.h"
#include "merger/read_entry.h"
#include "merger/repeated_entry.h"
#include "merger/sort_key.h"
#include "merger/write_merge_entry.h"

namespace bib::merger {
namespace {

// While entries of both files are being placed, a line of more than 10
// bytes is an entry; once the new file is used up, the rest of the main file
// is copied with lines up to 15 bytes taken for separators.
constexpr int kMergingSeparatorLimit = 10;
constexpr int kCopyingSeparatorLimit = 15;

// The entry last read from the file, by its line and its first bytes.
OutOfOrderEntry shownEntryOf(const EntryFile& file) {
  const std::string_view text = file.entry().text.view();
  const std::size_t shown = std::min<std::size_t>(text.size(), kShownEntryLength);
  return {file.lineNumber, std::string(text.substr(0, shown)), text.size() > shown};
}

// Out of line: it runs at most once per file.
[[gnu::noinline, gnu::cold]] void noteOutOfOrder(EntryFile& file) {
  file.outOfOrder = shownEntryOf(file);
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
MergeTally mergeInOrder(TextReader& mainFile, TextReader& newFile, Repeats repeats, Write write) {
  // Both inputs read from one buffer (the standard input named twice in
  // the dialogue): a read of either may fill it again under the other's
  // entry, so both are read into copies.
  const bool ownBuffers = !mainFile.readsSameInputAs(newFile);
  EntryFile mains(mainFile, ownBuffers);
  EntryFile news(newFile, ownBuffers);
  std::optional<BaseLetters> utf8Letters;
  if (mainFile.readsUtf8() || newFile.readsUtf8()) utf8Letters.emplace();
  BaseLetters* const baseLetters = utf8Letters ? &*utf8Letters : nullptr;
  MergeTally tally;
  RepeatWatch watch;
  const auto newRead = [&](bool read, bool keyed) {
    if (read) watch.newEntryRead(news, keyed);
    return read;
  };
  const auto placeNew = [&] {
    ++tally.newEntries;
    if (const std::uint64_t mainLine = watch.repeatedLine(news); mainLine != 0) [[unlikely]] {
      tally.repeated.note({shownEntryOf(news), mainLine});
      if (repeats == Repeats::keepMain) return;
    }
    ++tally.inserted;
    write(news);
  };
  const auto placeMain = [&] {
    ++tally.mainEntries;
    write(mains);
  };
  const auto finish = [&] {
    tally.order = {mains.outOfOrder, news.outOfOrder};
    return tally;
  };

  bool hasPendingNew = newRead(readKeyedEntry(news, baseLetters), true);
  while (hasPendingNew) {
    if (!readKeyedEntry(mains, baseLetters)) {
      // The main file ran out first: the pending entry and all after it.
      placeNew();
      while (newRead(readCopiedEntry(news, kMergingSeparatorLimit, baseLetters), false)) {
        placeNew();
      }
      return finish();
    }
    // Equal keys leave the new entry pending, so the main entry goes first.
    for (;;) {
      watch.meet(news, mains);
      if (!sortsBefore(news, mains)) break;
      placeNew();
      hasPendingNew = newRead(readKeyedEntry(news, baseLetters), true);
      if (!hasPendingNew) break;
    }
    placeMain();
  }
  while (readCopiedEntry(mains, kCopyingSeparatorLimit, baseLetters)) placeMain();
  return finish();
}

}  // namespace

MergeTally mergeBibliographies(TextReader& mainFile, TextReader& newFile, TextWriter& merged,
                               Repeats repeats) {
  return mergeInOrder(mainFile, newFile, repeats,
                      [&merged](EntryFile& file) { writeMergeEntry(file, merged); });
}

InputOrder mergeBibliographies(TextReader& mainFile, TextReader& newFile, TextWriter& merged) {
  return mergeBibliographies(mainFile, newFile, merged, Repeats::keepBoth).order;
}

MergeTally checkInputs(TextReader& mainFile, TextReader& newFile) {
  return mergeInOrder(mainFile, newFile, Repeats::keepBoth, [](EntryFile&) {});
}

InputOrder checkInputOrder(TextReader& mainFile, TextReader& newFile) {
  return checkInputs(mainFile, newFile).order;
}

}  // namespace bib::merger
