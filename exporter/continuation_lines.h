#pragma once
// A field text too long for one line of the record file goes on in "CT:"
// lines straight after its field line; a reading takes the field whole.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bib::exporter {

// The record's lines with each run of continuation lines joined to the
// line before it: that line's text, without its field end mark, then each
// continuation's text, then the end mark again, no byte added between.
// A continuation line goes on only a line that holds a tag and its colon,
// so one at the start of a record, or after a line of no field, stays a
// line of its own. The joined lines are built in `text` and listed, with
// the others as they are, in `joined`, whose views last as long as `text`
// is not changed and the lines' own text lasts.
void joinContinuationLines(std::span<const std::string_view> lines, std::string& text,
                           std::vector<std::string_view>& joined);

}  // namespace bib::exporter
