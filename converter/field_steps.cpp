#include "converter/field_steps.h"

namespace bib::converter {
namespace {

constexpr int kYearLength = 4;

}  // namespace

int titleStart(const LineString& line, int yearPos) {
  const int start = yearPos + kTitleAfterYear;
  return line.is(start, kBlank) ? start + 1 : start;
}

void trimFinalPeriod(const LineString& line, Landmarks& landmarks) {
  if (line.is(landmarks.bodyEnd, kPeriod)) --landmarks.bodyEnd;
}

void writeDescription(RecordFile& records, std::string_view tag, const LineString& line,
                      const FirstPositions& first) {
  writeSpanField(records, tag, line, first.descriptionOpen + 1, first.descriptionClose - 1);
}

void writeYear(RecordFile& records, const LineString& line, const Landmarks& landmarks) {
  writeSpanField(records, "YR:", line, landmarks.yearPos, landmarks.yearPos + kYearLength - 1);
}

void writeKeywords(RecordFile& records, const LineString& line, const FirstPositions& first,
                   Landmarks& landmarks) {
  if (line.is(landmarks.bodyEnd + 2, kBlank)) ++landmarks.bodyEnd;
  if (landmarks.hasDescription) landmarks.bodyEnd = first.descriptionClose;
  const int start = landmarks.bodyEnd + 2;
  records.field(
      "KW:", start < landmarks.lineEnd ? line.span(start, landmarks.lineEnd) : std::string_view{});
}

void writeEditorMarkers(RecordFile& records, const FirstPositions& first) {
  if (first.edsMark > 0) records.text(" <eds>");
  if (first.edPeriodMark > 0) records.text(" <ed>");
}

void writeNoticeWhenTooLong(RecordFile& records, const Landmarks& landmarks,
                            std::string_view notice) {
  if (landmarks.tooLong) records.noticeLine(notice);
}

}  // namespace bib::converter
