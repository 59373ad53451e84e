#include "formatter/editor_list.h"
#include "formatter/layouts.h"
#include "formatter/name_marks.h"
#include "formatter/piece.h"

namespace bib::formatter {
namespace {

// The collection title comes with the period or blank that closed it in the
// bibliography line; the layout writes its own ". " instead. A title that
// ends otherwise, as one written straight before "(pp" or one from another
// source, is written whole.
std::string_view collectionTitle(LineView line) {
  const int last = line.length() - 1;
  const bool closed = last >= kFieldTextStart && (line.is(last, kPeriod) || line.is(last, kBlank));
  return line.span(kFieldTextStart, closed ? last - 1 : last);
}

}  // namespace

void writeChapterLayout(const RecordBuffer& record, EntryText& out) {
  const TagFlags& f = record.flags;
  writePiece(out, "", fieldOf(record, "S", 'T'), ". ");
  writeEditorList(record, out);
  writePiece(out, "", collectionTitle(fieldLine(record, "BA", 'T')), ". ");
  if (f.hasPG) writePiece(out, "(pp. ", fieldOf(record, "P", 'G'), "). ");
  writePiece(out, "", fieldOf(record, "P", 'L'), ": ");
  if (f.hasPR) writePiece(out, "", fieldOf(record, "P", 'R'), ". ");
  if (f.hasBD) writePiece(out, " <", fieldOf(record, "B", 'D'), ">. ");
  if (f.hasSD) writePiece(out, " <", fieldOf(record, "S", 'D'), ">. ");
}

}  // namespace bib::formatter
