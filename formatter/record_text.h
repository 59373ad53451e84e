#pragma once
// A record that lay whole in the reader's buffer, taken into the record's own
// text in one copy, and its tags noted and its field lines indexed in one
// pass over its lines.

#include <cstddef>

#include "formatter/record_buffer.h"

namespace bib::formatter {

// Copies the record's lines, which must stand one after the other in one
// buffer, each with its CR LF, into record.text, points the lines there and
// notes their tags and their index: the flags and tagLines that the tag
// noting and indexFieldLines give the same lines. The record must hold its
// lines first in the order read, at most kRecordLines of them, the first
// one not empty; `readable` bytes of that buffer follow the last line's CR LF.
void takeRecordText(RecordBuffer& record, std::size_t readable);

// The noting of takeRecordText, for a record whose lines stand in
// record.text as they would have been copied there, zero bytes after them,
// and whose text holds `colons` colons.
void noteRecordText(RecordBuffer& record, int colons);

// The number of colons in bytes [0, size) of a text followed by at least 15
// zero bytes.
int colonsInPaddedText(const unsigned char* text, std::size_t size);

}  // namespace bib::formatter
