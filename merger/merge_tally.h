#pragma once
// What a merge found of its inputs, filled in as it goes: the first entry
// out of order in each, the entries of each file placed, those of the new
// file written, and the new entries that the main file already holds. The
// run tells from it at the end.

#include <cstdint>

#include "common/first_few.h"
#include "merger/input_order.h"
#include "merger/repeated_entry.h"

namespace bib::merger {

// What becomes of an entry of the new file that the main file holds.
enum class Repeats {
  // Both are written, the main one first, as any two equal keys are.
  keepBoth,
  // The main file's entry alone.
  keepMain,
};

struct MergeTally {
  InputOrder order;
  std::uint64_t mainEntries = 0;
  std::uint64_t newEntries = 0;
  // The new entries that went to the merged file.
  std::uint64_t inserted = 0;
  FirstFew<RepeatedEntry> repeated;
};

}  // namespace bib::merger
