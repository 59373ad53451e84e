#pragma once
// An entry of the new file that the main file already holds: the same text
// but for the blanks and line-end bytes after it. Such texts have keys that
// are the same but for those last bytes, and with both files in order the
// pending new entry meets every main entry whose key is not greater than its
// own, and the first that is greater: the merge finds each such pair in its
// one pass. Main entries of a key that the pending entry shares are kept
// until a new entry of another key comes, for the new entries of that key
// after it; they are few, so memory stays fixed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/stand_ins.h"
#include "merger/input_order.h"
#include "merger/merge_entry.h"

namespace bib::merger {

struct RepeatedEntry {
  // The new file's entry, shown as an entry out of order is.
  OutOfOrderEntry repeat;
  // The line of the main file's entry it repeats.
  std::uint64_t mainLine = 0;

  friend bool operator==(const RepeatedEntry&, const RepeatedEntry&) = default;
};

// The bytes that do not count at the end of an entry: blanks and line-end
// bytes.
inline bool isTrailingByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string_view withoutTrailing(std::string_view bytes) {
  std::size_t size = bytes.size();
  while (size > 0 && isTrailingByte(bytes[size - 1])) --size;
  return bytes.substr(0, size);
}

// Which main entry, if any, each new entry repeats, watched through the
// merge's comparisons.
class RepeatWatch {
 public:
  // The main entries of one key kept at most; a main file with more of the
  // same key that differ in their text may hide a repeat of one of them.
  static constexpr std::size_t kKeptMains = 16;

  // A new entry was read and keyed: the main entries kept for another key
  // are let go. No later entry of a file in order can repeat them.
  void newEntryRead(const EntryFile& news) {
    metLine_ = 0;
    if (!kept_.empty()) letGoOfOtherKeys(news);
  }
  // The pending new entry is compared with the main entry being placed.
  // Keys that differ in more than their last blanks, nearly all, differ in
  // their length, the longer not ending in a blank: told here, inline.
  void meet(const EntryFile& news, const EntryFile& mains) {
    const std::string_view newKey = news.entry().key();
    const std::string_view mainKey = mains.entry().key();
    if (newKey.size() != mainKey.size()) {
      const std::string_view longer = newKey.size() > mainKey.size() ? newKey : mainKey;
      if (!isTrailingByte(longer.back())) return;
    }
    meetLikeKeys(news, mains);
  }
  // The pending new entry is placed: the first line of the main file whose
  // entry it repeats, 0 for none.
  std::uint64_t repeatedLine(const EntryFile& news) const {
    return kept_.empty() ? metLine_ : repeatedKeptLine(news);
  }

 private:
  struct KeptMain {
    MergeEntry entry;
    std::uint64_t line;
    // The characters its stand-ins stood for.
    StandIns standIns;
  };
  void meetLikeKeys(const EntryFile& news, const EntryFile& mains);
  void letGoOfOtherKeys(const EntryFile& news);
  std::uint64_t repeatedKeptLine(const EntryFile& news) const;

  // The line of the main entry met that the pending entry repeats, when it
  // could not be kept.
  std::uint64_t metLine_ = 0;
  // The key, without its last blanks, of the main entries kept.
  std::string keptKey_;
  std::vector<KeptMain> kept_;
};

}  // namespace bib::merger
