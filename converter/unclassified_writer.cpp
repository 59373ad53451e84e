#include "converter/unclassified_writer.h"

#include "converter/field_steps.h"

namespace bib::converter {
namespace {

void writeWithYear(LineView line, const FirstPositions& first, Landmarks& lm,
                   RecordFile& records) {
  writeSpanField(records, "AU:", line, 1, lm.yearPos - 3);
  // One byte after "(1985)." is passed, a blank or an opening quote.
  lm.stStart = pastYear(line, lm.yearPos);
  if (line.is(lm.stStart, kBlank) || line.is(lm.stStart, kDoubleQuote)) ++lm.stStart;
  writeSpanField(records, "ST:", line, lm.stStart, lm.bodyEnd - 1);
  if (lm.hasDescription) writeDescription(records, "SD:", line, first);
  writeYear(records, line, lm);
  if (lm.hasKeywords) writeKeywords(records, line, first, lm);
  // A cut line says so here too, as in every other kind of record.
  writeNoticeWhenTooLong(records, lm, kTooLongNotice);
  records.recordEnd();
}

void writeWithoutYear(LineView line, const FirstPositions& first, Landmarks& lm,
                      RecordFile& records) {
  writeSpanField(records, "ST:", line, 1, lm.bodyEnd);
  if (lm.hasDescription) writeDescription(records, "SD:", line, first);
  writeKeywords(records, line, first, lm);
  writeNoticeWhenTooLong(records, lm, kTooLongNotice);
  records.recordEnd();
}

}  // namespace

void writeUnclassified(LineView line, const FirstPositions& first, Landmarks& lm,
                       RecordFile& records) {
  if (lm.yearPos > 0) {
    writeWithYear(line, first, lm, records);
  } else {
    writeWithoutYear(line, first, lm, records);
  }
}

}  // namespace bib::converter
