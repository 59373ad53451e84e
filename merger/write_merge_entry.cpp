#include "merger/write_merge_entry.h"

#include <string_view>

namespace bib::merger {
namespace {

// The entry's own line end and the empty line that follows every entry.
constexpr std::string_view kEntryEnd = "\r\n\r\n";

}  // namespace

void writeMergeEntry(EntryFile& file, TextWriter& out) {
  const MergeEntry& entry = file.entry();
  // Each entry is written with the stand-ins of its own file's line.
  out.useStandIns(&file.standIns());
  // An entry is never cut: past its 510 bytes the line goes from the input
  // straight to the output.
  if (entry.mayGoOn() && file.insideLine) {
    out.write(entry.text.view(), entry.continuation.view());
    file.reader.copyRestOfLine(out);
    out.write(kEntryEnd);
    return;
  }
  out.write(entry.text.view(), entry.continuation.view(), kEntryEnd);
}

}  // namespace bib::merger
