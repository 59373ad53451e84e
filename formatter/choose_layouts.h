#pragma once
// Which layouts the entry of a gathered record takes.

#include "formatter/record_buffer.h"

namespace bib::formatter {

// Sets the four layout choices from the tag flags. Book, chapter and article
// are decided independently, so a record can take two of them; the other
// layout is taken when none of the three holds.
void chooseLayouts(RecordBuffer& record);

}  // namespace bib::formatter
