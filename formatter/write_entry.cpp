/*
 * Builds an entry piece by piece from flags and layout choices that must already be set, with one
 * template serving both outputs.
 */
#include "formatter/write_entry.h"

#include "formatter/author_list.h"
#include "formatter/layouts.h"

namespace bib::formatter {
namespace {

template <typename Out>
void entry(const RecordBuffer& record, Out& out) {
  const LayoutChoice& choice = record.layouts;
  if (record.flags.hasAU) {
    makeRoom(out, kAuthorListRoom);
    writeAuthorList(record, out);
  }
  // "YR:" inside other text also sets this flag; if no line begins with YR, the piece writes
  // nothing.
  if (record.flags.hasYR) {
    makeRoom(out, kYearPieceRoom);
    writeYearPiece(record, out);
  }
  // Each choice is tested on its own, so a record with two set gets both layouts.
  if (choice.bookLayout) {
    makeRoom(out, kLayoutRoom);
    writeBookLayout(record, out);
  }
  if (choice.chapterLayout) {
    makeRoom(out, kLayoutRoom);
    writeChapterLayout(record, out);
  }
  if (choice.articleLayout) {
    makeRoom(out, kLayoutRoom);
    writeArticleLayout(record, out);
  }
  if (choice.otherLayout) {
    makeRoom(out, kLayoutRoom);
    writeOtherLayout(record, out);
  }
}

}  // namespace

void writeEntry(const RecordBuffer& record, TextWriter& out) { entry(record, out); }
void writeEntry(const RecordBuffer& record, EntryText& out) { entry(record, out); }

}  // namespace bib::formatter
