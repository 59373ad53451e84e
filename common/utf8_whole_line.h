#pragma once
// The fast path of the UTF-8 line reading (utf8_reading.h): a line that the
// reader's buffer holds whole with its LF or CR LF, decoded in one pass of
// sixteen-byte blocks when it is at most 255 bytes of plain ASCII and
// two-byte characters of U+0080 to U+00FF that code page 850 holds as
// themselves, nearly every line of a bibliography or a record file. The line
// end stops a block's run of plain bytes as any control byte does, so it
// needs no search of its own. Any other line is left to the reader's plain
// way, which the tests hold this one to.

#include <cstddef>

#include "common/buffered_input.h"
#include "common/line_string.h"
#include "common/stand_ins.h"

namespace bib {

// The room a line decoded in place needs: its 255 bytes and a CR LF, the
// most bytes it is read from, as no block is written past those.
inline constexpr std::size_t kWholeLineRoom = LineString::kCapacity + 2;
// What the decoding in place gives for a line left to the plain way.
inline constexpr std::size_t kNotTaken = ~std::size_t{0};

// The line at the front of `input`, when it is such a line, decoded into
// `room`, which has kWholeLineRoom bytes, after one look at the bytes the
// buffer holds, and its length returned: its text's map `standIns` is
// cleared first unless `perRecord`, and notes the held bytes. A byte that
// stands for another character in a record's map leaves the line to the
// plain way, which gives that character a stand-in too. Otherwise kNotTaken,
// with nothing taken, changed or noted, and any bytes of `room` written
// over.
std::size_t decodeWholeUtf8Line(BufferedInput& input, StandIns& standIns, bool perRecord,
                                unsigned char* room);

// The same into a line string.
bool takeWholeUtf8Line(BufferedInput& input, StandIns& standIns, bool perRecord,
                       LineString& into);

}  // namespace bib
