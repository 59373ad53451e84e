#include "converter/article_writer.h"

#include "converter/field_steps.h"

namespace bib::converter {

void writeArticle(LineView line, const FirstPositions& first, Landmarks& lm,
                  RecordFile& records) {
  writeSpanField(records, "AU:", line, 1, lm.yearPos - 3);

  // A title in double quotes is written without them.
  lm.stStart = titleStart(line, lm.yearPos);
  if (line.is(lm.stStart, kDoubleQuote)) ++lm.stStart;
  if (line.is(lm.journalStart - 3, kDoubleQuote)) --lm.journalStart;
  writeSpanField(records, "ST:", line, lm.stStart, lm.journalStart - 3);

  if (lm.hasDescription) writeDescription(records, "SD:", line, first);
  writeSpanField(records, "JR:", line, lm.journalStart, lm.volumeStart - 2);
  writeYear(records, line, lm);
  if (lm.volumeStart >= 1) {
    writeSpanField(records, "V#:", line, lm.volumeStart, lm.pageStart - 3);
  } else {
    records.field("V#:", {});
  }
  // The last byte of the body is taken for its final period.
  writeSpanField(records, "PG:", line, lm.pageStart, lm.bodyEnd - 1);
  if (lm.hasKeywords) writeKeywords(records, line, first, lm);
  writeNoticeWhenTooLong(records, lm, kTooLongNotice);
  records.recordEnd();
}

}  // namespace bib::converter
