#pragma once
// The tag flags and the field lines of a record found by walks over its
// lines and over the tag texts, as the rules state them.

#include <string_view>

#include "common/line_view.h"
#include "formatter/record_buffer.h"

namespace bib::formatter::reference {

// The flags of the tag texts the line holds: at each colon from position 3
// on, the two bytes before it compared with each tag text.
void noteTagsByWalk(LineView line, TagFlags& flags);

// The flags of lines 1 to lineCount of the record.
TagFlags flagsByWalk(const RecordBuffer& record);

// The first line from line 1 on whose first character is one of
// `firstLetters` and whose second is `second`, or 0.
int findFieldLineByWalk(const RecordBuffer& record, std::string_view firstLetters,
                        unsigned char second);

// "(", the year, "). " for each line that begins with "YR", in order.
std::string yearPieceByWalk(const RecordBuffer& record);

}  // namespace bib::formatter::reference
