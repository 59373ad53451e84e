#pragma once
// Reading one IBID record's lines into the places of an Entry.

#include <cstdint>
#include <span>
#include <string_view>

#include "exporter/entry.h"

namespace bib::exporter {

// Every line may hold a colon past its tag.
inline constexpr std::uint64_t kEveryLine = ~std::uint64_t{0};

// `lines` are the record's lines as read from the record file, in code page
// 850, without their CR LF: field lines "TAG:text" and the field end mark
// 0xFA, and the record-end line (first byte 0xAE), which may be missing. A
// field line is known by its tag and colon; its text is what follows the
// colon, without the field end mark when the line ends in one. Of two lines
// with one tag the first counts, but for the names, keywords and notes,
// which every line adds to. Nothing is dropped: a line without a known tag,
// a repeated field and a field the entry's kind has no place for go to the
// notes whole; only empty fields and the record-end line give nothing.
//
// Bit k of `colonLines` clear says that line k holds no colon but its
// tag's: no tag text can stand inside it, and it is not searched for one.
void readEntry(std::span<const std::string_view> lines, Entry& entry,
               std::uint64_t colonLines = kEveryLine);

// True when the record holds nothing but empty lines, lines of blanks and
// its record-end line, as the empty line after the last record of a file
// written by hand: such a record is no reference and gives no entry.
bool holdsOnlyEmptyLines(std::span<const std::string_view> lines);

}  // namespace bib::exporter
