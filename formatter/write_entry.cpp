#include "formatter/write_entry.h"

#include "formatter/author_list.h"
#include "formatter/layouts.h"
#include "formatter/modern_layouts.h"

namespace bib::formatter {
namespace {

template <typename Out>
void entry(const RecordBuffer& record, Out& out) {
  const LayoutChoice& choice = record.layouts;
  if (record.flags.hasAU) {
    makeRoom(out, kAuthorListRoom);
    writeAuthorList(record, out);
  }
  if (record.flags.hasYR) {
    makeRoom(out, kYearPieceRoom);
    writeYearPiece(record, out);
  }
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

void writeEntry(const RecordBuffer& record, TextWriter& out) {
  if (isModernRecord(record)) {
    writeModernEntry(record, out);
    return;
  }
  entry(record, out);
}

void writeEntry(const RecordBuffer& record, EntryText& out) {
  // The room of an entry's steps holds the pieces of lines of 255 bytes:
  // an entry with a joined line, or a modern one, goes straight to the
  // writer.
  if (record.special && (record.joinedLines != 0 || isModernRecord(record))) [[unlikely]] {
    out.flush();
    writeEntry(record, out.writer());
    return;
  }
  entry(record, out);
}

}  // namespace bib::formatter
