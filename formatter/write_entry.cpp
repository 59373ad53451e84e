#include "formatter/write_entry.h"

#include "formatter/author_list.h"
#include "formatter/layouts.h"

namespace bib::formatter {
namespace {

template <typename Out>
void entry(const RecordBuffer& record, Out& out) {
  const LayoutChoice& choice = record.layouts;
  if (record.flags.hasAU) writeAuthorList(record, out);
  if (record.flags.hasYR) writeYearPiece(record, out);
  if (choice.bookLayout) writeBookLayout(record, out);
  if (choice.chapterLayout) writeChapterLayout(record, out);
  if (choice.articleLayout) writeArticleLayout(record, out);
  if (choice.otherLayout) writeOtherLayout(record, out);
}

}  // namespace

void writeEntry(const RecordBuffer& record, TextWriter& out) { entry(record, out); }
void writeEntry(const RecordBuffer& record, EntryText& out) { entry(record, out); }

}  // namespace bib::formatter
