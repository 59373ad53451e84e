#include "converter/chapter_writer.h"

#include "converter/editor_list.h"
#include "converter/field_steps.h"
#include "converter/line_scans.h"

namespace bib::converter {
namespace {

// The chapter title ends three before the "In"; a title in double quotes is
// written without them and without the period inside them.
void writeChapterTitle(LineView line, Landmarks& lm, RecordFile& records) {
  lm.stStart = titleStart(line, lm.yearPos);
  if (line.is(lm.stStart, kDoubleQuote)) ++lm.stStart;
  if (line.is(lm.inPos - 2, kDoubleQuote)) --lm.inPos;
  writeSpanField(records, "ST:", line, lm.stStart, lm.inPos - 3);
}

// The collection title begins after the first blank past the editor mark
// and keeps its final period. With no blank after the mark the field is
// empty: the search stops at the end of the line.
void writeCollectionTitle(LineView line, Landmarks& lm, RecordFile& records) {
  lm.btStart = searchForwardTo(line, lm.edPos + 1, " ") + 1;
  const bool pagesBeforePlace = lm.hasPageRange && lm.ppPos < lm.placeStart;
  writeSpanField(records, "BT:", line, lm.btStart,
                 pagesBeforePlace ? lm.ppPos - 1 : lm.placeStart - 2);
}

// The editors of the collection follow "In " or "In: ". A list that begins
// with an initial is turned surname first; any other is copied as it stands.
void writeCollectionEditors(LineView line, const FirstPositions& first, Landmarks& lm,
                            RecordFile& records) {
  constexpr int kPastIn = 3;
  lm.inPos += kPastIn;
  if (line.is(lm.inPos, kBlank)) ++lm.inPos;
  records.beginField("BC:");
  if (line.is(lm.inPos + 1, kPeriod)) {
    convertEditorList(line, lm, records);
  } else {
    writeSpan(records, line, lm.inPos, lm.edPos - 2);
  }
  if (lm.hasAuthorMark) records.mark(" <author>");
  writeEditorMarkers(records, first);
  records.endField();
}

// Pages after the publisher end it at ppPos, without a period there.
void writePublisher(LineView line, Landmarks& lm, RecordFile& records) {
  if (lm.ppPos > lm.placeStart) {
    const int end = line.is(lm.ppPos, kPeriod) ? lm.ppPos - 1 : lm.ppPos;
    writeSpanField(records, "PR:", line, lm.publisherStart, end);
  } else {
    trimFinalPeriod(line, lm);
    writeSpanField(records, "PR:", line, lm.publisherStart, lm.bodyEnd);
  }
}

// The pages run up to a period, comma, closing parenthesis or blank; pages
// that end the line without one run to its end.
void writePages(LineView line, const Landmarks& lm, RecordFile& records) {
  const int end = searchForwardTo(line, lm.pageStart + 1, ".,) ");
  writeSpanField(records, "PG:", line, lm.pageStart, end - 1);
}

}  // namespace

void writeChapter(LineView line, const FirstPositions& first, Landmarks& lm,
                  RecordFile& records) {
  writeSpanField(records, "AU:", line, 1, lm.yearPos - 3);
  writeChapterTitle(line, lm, records);
  if (lm.hasDescription) writeDescription(records, "SD:", line, first);
  writeCollectionTitle(line, lm, records);
  writeCollectionEditors(line, first, lm, records);
  writeSpanField(records, "PL:", line, lm.placeStart, lm.publisherStart - 3);
  writePublisher(line, lm, records);
  writeYear(records, line, lm);
  if (lm.hasPageRange) writePages(line, lm, records);
  if (lm.hasKeywords) writeKeywords(records, line, first, lm);
  writeNoticeWhenTooLong(records, lm, kChapterTooLongNotice);
  records.recordEnd();
}

}  // namespace bib::converter
