#pragma once
// What the merge finds of the order of its inputs: for each file, the first
// entry whose key sorts before the key of the entry before it, or nothing.

#include <cstdint>
#include <optional>
#include <string>

namespace bib::merger {

// An entry is shown by this many of its first characters.
inline constexpr int kShownEntryLength = 40;

struct OutOfOrderEntry {
  // The line of its file that the entry starts on, counted from 1 as the
  // lines are read.
  std::uint64_t line = 0;
  // The entry's first kShownEntryLength bytes (all of a shorter one), as
  // read: code page 850.
  std::string start;
  // The entry goes on past `start`.
  bool goesOn = false;

  friend bool operator==(const OutOfOrderEntry&, const OutOfOrderEntry&) = default;
};

struct InputOrder {
  std::optional<OutOfOrderEntry> mainFile;
  std::optional<OutOfOrderEntry> newFile;

  bool inOrder() const { return !mainFile && !newFile; }
  friend bool operator==(const InputOrder&, const InputOrder&) = default;
};

}  // namespace bib::merger
