#include "merger/write_merge_entry.h"

#include <string_view>

namespace bib::merger {
namespace {

// The entry's own line end and the empty line that follows every entry.
constexpr std::string_view kEntryEnd = "\r\n\r\n";

// An entry of one piece in UTF-8: its end is two LFs, put in as such, not
// encoded as a piece. Out of line, so the DOS writing saves no more
// registers for it.
[[gnu::noinline]] void writeUtf8Entry(const MergeEntry& entry, TextWriter& out) {
  out.write(entry.text.view());
  out.lineEnd();
  out.lineEnd();
}

}  // namespace

void writeMergeEntry(EntryFile& file, TextWriter& out) {
  const MergeEntry& entry = file.entry();
  // The stand-ins of a UTF-8 line are those of its own file's reader.
  out.useStandIns(file.reader.standIns());
  // Nearly every entry is one piece: it goes out with its end under one test
  // of the room left.
  if (entry.continuation.empty()) {
    if (!out.writesUtf8()) [[likely]] {
      out.write(entry.text.view(), kEntryEnd);
      return;
    }
    writeUtf8Entry(entry, out);
    return;
  }
  out.write(entry.text.view());
  out.write(entry.continuation.view());
  // An entry is never cut: past its 510 bytes the line goes from the input
  // straight to the output.
  if (entry.mayGoOn() && file.insideLine) file.reader.copyRestOfLine(out);
  out.write(kEntryEnd);
}

}  // namespace bib::merger
