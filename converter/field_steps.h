#pragma once
// The steps the record writers share: field text cut from the line between
// two landmarks, the title start, the final-period trim, the description,
// year and keyword fields, the editor markers and the notice line.

#include <string_view>

#include "common/line_string.h"
#include "converter/first_positions.h"
#include "converter/landmarks.h"
#include "converter/record_file.h"

namespace bib::converter {

inline constexpr unsigned char kBlank = ' ';
inline constexpr unsigned char kPeriod = '.';
inline constexpr unsigned char kDoubleQuote = '"';

inline constexpr std::string_view kTooLongNotice = "TOO LONG REFERENCE!!!";
inline constexpr std::string_view kChapterTooLongNotice = "REFERENCE TOO LONG!!!";

// The bytes at a..b into the field being written. Bounds computed from
// landmarks may lie outside the line; only the part of a..b inside
// 1..lineEnd is written, so a bound past either end cuts the text there.
inline void writeSpan(RecordFile& records, LineView line, int a, int b) {
  records.text(line.span(a, b));
}

// A whole field line whose text is the span a..b.
inline void writeSpanField(RecordFile& records, std::string_view tag, LineView line, int a,
                           int b) {
  records.field(tag, line.span(a, b));
}

// The first position after the year's ")" and ".": six past yearPos, seven
// past a year with a letter such as "(1991b)".
int pastYear(LineView line, int yearPos);

// Where the title after "(1985). " begins: past the year, one more past a
// blank.
int titleStart(LineView line, int yearPos);

// A period at bodyEnd leaves the body.
void trimFinalPeriod(LineView line, Landmarks& landmarks);

// "BD:" or "SD:": the text between the first "<" and the first ">".
void writeDescription(RecordFile& records, std::string_view tag, LineView line,
                      const FirstPositions& first);

// "YR:": the four bytes from yearPos, whatever they are, and the year's
// letter when it has one.
void writeYear(RecordFile& records, LineView line, const Landmarks& landmarks);

// "KW:": from two past the body (or past the description) to the end of the line.
void writeKeywords(RecordFile& records, LineView line, const FirstPositions& first,
                   Landmarks& landmarks);

// " <eds>" and then " <ed>", each when the line holds its mark.
void writeEditorMarkers(RecordFile& records, const FirstPositions& first);

// "AN:" with the notice, for a line that filled all 255 bytes.
void writeNoticeWhenTooLong(RecordFile& records, const Landmarks& landmarks,
                            std::string_view notice);

}  // namespace bib::converter
