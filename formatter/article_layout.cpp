/*
 * Writes a record's fields in a fixed order with the layout's punctuation around them, through one
 * template for both the direct writer and the entry buffer.
 */
#include "formatter/layouts.h"
#include "formatter/piece.h"

namespace bib::formatter {
namespace {

template <typename Out>
void articleLayout(const RecordBuffer& record, Out& out) {
  const TagFlags& f = record.flags;
  writePiece(out, "", fieldOf(record, "S", 'T'), ". ");
  writePiece(out, "", fieldOf(record, "J", 'R'), ", ");
  writePiece(out, "", fieldOf(record, "V", '#'), ", ");
  // chooseLayouts asks only for hasJR and hasST here, so these three pieces each wait on a flag.
  if (f.hasIssue) writePiece(out, "", fieldOf(record, "I", '#'), ", ");
  if (f.hasPG) writePiece(out, "", fieldOf(record, "P", 'G'), ". ");
  if (f.hasSD) writePiece(out, " <", fieldOf(record, "S", 'D'), ">. ");
}

}  // namespace

void writeArticleLayout(const RecordBuffer& record, TextWriter& out) { articleLayout(record, out); }
void writeArticleLayout(const RecordBuffer& record, EntryText& out) { articleLayout(record, out); }

}  // namespace bib::formatter
