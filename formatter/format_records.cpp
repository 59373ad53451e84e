#include "formatter/format_records.h"

#include "formatter/choose_layouts.h"
#include "formatter/entry_text.h"
#include "formatter/gather_record.h"
#include "formatter/record_buffer.h"
#include "formatter/write_entry.h"

namespace bib::formatter {

void formatRecords(TextReader& records, TextWriter& bibliography, FormattingTally& tally) {
  RecordBuffer record;
  // Pieces of the record's text are copied into the entry in whole blocks,
  // which the text's room after it lets them read past their end.
  static_assert(kRecordTextPadding >= kFieldBlock);
  EntryText entry(bibliography, record.text.data(), kRecordTextCapacity);
  do {
    // A UTF-8 record's stand-ins must last until its entry is written.
    records.beginRecord();
    gatherRecord(records, record);
    chooseLayouts(record);
    const std::uint64_t before = entry.written();
    writeEntry(record, entry);
    tally.noteRecord(record, entry.written() == before);
    entry.write(kLineEnd);
    entry.write(kLineEnd);
    // A UTF-8 record's entry goes to the writer before the next record's
    // stand-ins replace its own; DOS entries go together as the buffer fills.
    if (records.readsUtf8()) entry.flush();
  } while (!records.atEnd());
  entry.flush();
}

void formatRecords(TextReader& records, TextWriter& bibliography) {
  FormattingTally unused;
  formatRecords(records, bibliography, unused);
}

}  // namespace bib::formatter
