#pragma once
// A bibliography through the modern reading: the first line is its heading
// only when it does not read as a reference; after it every line that
// holds more than blanks gives one record, read whole however long.

#include <functional>
#include <string_view>

#include "common/text_reader.h"
#include "converter/record_file.h"
#include "modern/reference.h"

namespace bib::modern {

// `firstLine` was read before the records were created, and its stand-ins
// are still the reader's. `afterRecord` runs after each line's record with
// its kind, while the line's stand-ins are the reader's.
void convertLines(TextReader& bibliography, std::string_view firstLine,
                  converter::RecordFile& records,
                  const std::function<void(Kind)>& afterRecord = {});

}  // namespace bib::modern
