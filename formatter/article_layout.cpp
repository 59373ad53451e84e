/*
 * Writes an article entry's fields in a fixed order, each with its own punctuation.
 */
#include "formatter/layouts.h"
#include "formatter/piece.h"

namespace bib::formatter {

void writeArticleLayout(const RecordBuffer& record, EntryText& out) {
  const TagFlags& f = record.flags;
  writePiece(out, "", fieldOf(record, "S", 'T'), ". ");
  writePiece(out, "", fieldOf(record, "J", 'R'), ", ");
  writePiece(out, "", fieldOf(record, "V", '#'), ", ");
  // From here a field whose flag is unset is passed over, its punctuation with it.
  if (f.hasIssue) writePiece(out, "", fieldOf(record, "I", '#'), ", ");
  if (f.hasPG) writePiece(out, "", fieldOf(record, "P", 'G'), ". ");
  if (f.hasSD) writePiece(out, " <", fieldOf(record, "S", 'D'), ">. ");
}

}  // namespace bib::formatter
