/*
 * Sends a record either to the modern layouts or through author list, years and chosen layouts,
 * each writing to the same `out`.
 */
#include "formatter/write_entry.h"

#include "formatter/author_list.h"
#include "formatter/layouts.h"
#include "formatter/modern_layouts.h"

namespace bib::formatter {

void writeEntry(const RecordBuffer& record, EntryText& out) {
  if (isModernRecord(record)) {
    writeModernEntry(record, out);
    return;
  }
  const LayoutChoice& choice = record.layouts;
  if (record.flags.hasAU) writeAuthorList(record, out);
  if (record.flags.hasYR) writeYearPiece(record, out);
  // The choices do not exclude each other: with bookLayout and articleLayout both set, both are
  // written.
  if (choice.bookLayout) writeBookLayout(record, out);
  if (choice.chapterLayout) writeChapterLayout(record, out);
  if (choice.articleLayout) writeArticleLayout(record, out);
  if (choice.otherLayout) writeOtherLayout(record, out);
}

}  // namespace bib::formatter
