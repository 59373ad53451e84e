#pragma once
// The fast path of the UTF-8 line reading: a line that the reader's buffer
// holds whole with its LF or CR LF, decoded in one pass of vector blocks when
// it is at most 255 bytes of plain ASCII and two-byte characters of U+0080 to
// U+00FF that code page 850 holds as themselves, nearly every line of a
// bibliography or a record file. The line end stops a block's run of plain
// bytes as any control byte does, so it needs no search of its own. Any
// other line is left to the reader's plain way.

#include <cstddef>

#include "common/buffered_input.h"
#include "common/line_string.h"
#include "common/plain_run.h"
#include "common/stand_ins.h"

namespace bib {

// The line at the front of `input`, when it is such a line, taken into
// `into` after one look at the bytes the buffer holds, and true returned:
// its text's map `standIns` is cleared first unless `perRecord`, and notes
// the held bytes. A byte that stands for another character in a record's
// map leaves the line to the plain way, which gives that character a
// stand-in too. Otherwise false, and nothing is taken, changed or noted.
bool takeWholeUtf8LineNarrow(BufferedInput& input, StandIns& standIns, bool perRecord,
                             LineString& into);
// The same in wide blocks; only where widestBlock() gives them.
bool takeWholeUtf8LineWide(BufferedInput& input, StandIns& standIns, bool perRecord,
                           LineString& into);

// The room a line decoded in place needs: its 255 bytes and a CR LF, the
// most bytes it is read from, as no block is written past those.
inline constexpr std::size_t kWholeLineRoom = LineString::kCapacity + 2;
// What the decoding in place gives for a line left to the plain way.
inline constexpr std::size_t kNotTaken = ~std::size_t{0};

// The same line decoded straight into `room`, which has kWholeLineRoom
// bytes, and its length returned; or kNotTaken, with nothing taken or noted,
// and any bytes of `room` written over.
std::size_t decodeWholeUtf8LineNarrow(BufferedInput& input, StandIns& standIns, bool perRecord,
                                      unsigned char* room);
std::size_t decodeWholeUtf8LineWide(BufferedInput& input, StandIns& standIns, bool perRecord,
                                    unsigned char* room);

// The one of the two for `width`: each is a call of its own, so that the
// wide one can use the wider vectors.
inline bool takeWholeUtf8Line(BufferedInput& input, StandIns& standIns, bool perRecord,
                              BlockWidth width, LineString& into) {
  return width == BlockWidth::wide ? takeWholeUtf8LineWide(input, standIns, perRecord, into)
                                   : takeWholeUtf8LineNarrow(input, standIns, perRecord, into);
}

inline std::size_t decodeWholeUtf8Line(BufferedInput& input, StandIns& standIns, bool perRecord,
                                       BlockWidth width, unsigned char* room) {
  return width == BlockWidth::wide ? decodeWholeUtf8LineWide(input, standIns, perRecord, room)
                                   : decodeWholeUtf8LineNarrow(input, standIns, perRecord, room);
}

}  // namespace bib
