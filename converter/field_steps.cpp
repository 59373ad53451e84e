#include "converter/field_steps.h"

namespace bib::converter {
namespace {

constexpr int kYearLength = 4;
constexpr unsigned char kYearClose = ')';
// The ")" and the "." that follow the year.
constexpr int kYearClosing = 2;

// The letters that tell apart two works of one author and year.
constexpr bool isYearLetter(int byte) { return byte >= 'a' && byte <= 'z'; }

// How many characters the year at yearPos has: four, or five when a letter
// follows them inside the parenthesis, as in "(1991b)". The year step and
// every title start that counts from the year ask here, so they agree.
int yearLength(LineView line, int yearPos) {
  const int letterPos = yearPos + kYearLength;
  const bool hasLetter = isYearLetter(line.at(letterPos)) && line.is(letterPos + 1, kYearClose);
  return hasLetter ? kYearLength + 1 : kYearLength;
}

}  // namespace

int pastYear(LineView line, int yearPos) {
  return yearPos + yearLength(line, yearPos) + kYearClosing;
}

int titleStart(LineView line, int yearPos) {
  const int start = pastYear(line, yearPos);
  return line.is(start, kBlank) ? start + 1 : start;
}

void trimFinalPeriod(LineView line, Landmarks& landmarks) {
  if (line.is(landmarks.bodyEnd, kPeriod)) --landmarks.bodyEnd;
}

void writeDescription(RecordFile& records, std::string_view tag, LineView line,
                      const FirstPositions& first) {
  writeSpanField(records, tag, line, first.descriptionOpen + 1, first.descriptionClose - 1);
}

void writeYear(RecordFile& records, LineView line, const Landmarks& landmarks) {
  const int yearPos = landmarks.yearPos;
  writeSpanField(records, "YR:", line, yearPos, yearPos + yearLength(line, yearPos) - 1);
}

void writeKeywords(RecordFile& records, LineView line, const FirstPositions& first,
                   Landmarks& landmarks) {
  if (line.is(landmarks.bodyEnd + 2, kBlank)) ++landmarks.bodyEnd;
  if (landmarks.hasDescription) landmarks.bodyEnd = first.descriptionClose;
  const int start = landmarks.bodyEnd + 2;
  records.field(
      "KW:", start < landmarks.lineEnd ? line.span(start, landmarks.lineEnd) : std::string_view{});
}

void writeEditorMarkers(RecordFile& records, const FirstPositions& first) {
  if (first.edsMark > 0) records.mark(" <eds>");
  if (first.edPeriodMark > 0) records.mark(" <ed>");
}

void writeNoticeWhenTooLong(RecordFile& records, const Landmarks& landmarks,
                            std::string_view notice) {
  if (landmarks.tooLong) records.noticeLine(notice);
}

}  // namespace bib::converter
