#include "converter/book_writer.h"

#include "converter/field_steps.h"

namespace bib::converter {

void writeBook(LineView line, const FirstPositions& first, Landmarks& lm,
               RecordFile& records) {
  if (lm.isEditedBook) {
    // The names end before the blank that precedes "(Ed" or "(Author)".
    records.beginField("AU:");
    writeSpan(records, line, 1, lm.edPos - 2);
    writeEditorMarkers(records, first);
    records.endField();
  } else {
    writeSpanField(records, "AU:", line, 1, lm.yearPos - 3);
  }

  // placeStart lies two past the period or "?" that ends the title.
  lm.btStart = titleStart(line, lm.yearPos);
  writeSpanField(records, "BT:", line, lm.btStart, lm.placeStart - 3);
  if (lm.hasDescription) writeDescription(records, "BD:", line, first);
  writeSpanField(records, "PL:", line, lm.placeStart, lm.publisherStart - 3);
  trimFinalPeriod(line, lm);
  writeSpanField(records, "PR:", line, lm.publisherStart, lm.bodyEnd);
  writeYear(records, line, lm);
  if (lm.hasKeywords) writeKeywords(records, line, first, lm);
  writeNoticeWhenTooLong(records, lm, kTooLongNotice);
  records.recordEnd();
}

}  // namespace bib::converter
