#include "merger/merge.h"

#include <algorithm>
#include <string>

#include "merger/base_letters.h"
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

void noteOutOfOrder(EntryFile& file) {
  file.outOfOrder = shownEntryOf(file);
}

// Whether the entry last read from the file sorts before the one read
// before it: the test of a file's order that the merge makes as it goes.
bool sortsBeforePrevious(const EntryFile& file) {
  return compareKeys(file.entry().key(), file.previous().key()) < 0;
}

// Reads an entry and keys it with its line's stand-ins, which live in its
// reader until the next read. Its order is noted until the file's order
// first breaks; after that the file has nothing more to tell.
bool readKeyedEntry(EntryFile& file, int separatorLimit, BaseLetters& baseLetters) {
  if (!readEntry(file, separatorLimit)) return false;
  makeKey(file.entry(), file.standIns(), baseLetters);
  if (!file.outOfOrder && sortsBeforePrevious(file)) noteOutOfOrder(file);
  return true;
}

bool sortsBefore(const EntryFile& pending, const EntryFile& current) {
  return compareKeys(pending.entry().key(), current.entry().key()) < 0;
}

// The one pass, with `write` given each entry in merged order before the next
// read from its file. The merge writes it out; the check passes it over, and
// so reads each file with the very separator limits of the merge.
template <typename Write>
MergeTally mergeInOrder(TextReader& mainFile, TextReader& newFile, Repeats repeats, Write write) {
  EntryFile mains(mainFile);
  EntryFile news(newFile);
  BaseLetters baseLetters;
  MergeTally tally;
  RepeatWatch watch;
  const auto placeNew = [&] {
    ++tally.newEntries;
    if (const std::uint64_t mainLine = watch.repeatedLine(news); mainLine != 0) {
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

  const auto readNew = [&] {
    if (!readKeyedEntry(news, kMergingSeparatorLimit, baseLetters)) return false;
    watch.newEntryRead(news);
    return true;
  };

  bool hasPendingNew = readNew();
  while (hasPendingNew) {
    if (!readKeyedEntry(mains, kMergingSeparatorLimit, baseLetters)) {
      // The main file ran out first: the pending entry and all after it.
      do {
        placeNew();
      } while (readNew());
      return finish();
    }
    // Equal keys leave the new entry pending, so the main entry goes first.
    for (;;) {
      watch.meet(news, mains);
      if (!sortsBefore(news, mains)) break;
      placeNew();
      hasPendingNew = readNew();
      if (!hasPendingNew) break;
    }
    placeMain();
  }
  while (readKeyedEntry(mains, kCopyingSeparatorLimit, baseLetters)) placeMain();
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
