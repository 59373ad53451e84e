/*
 * Writes a book record's title, place, publisher and any BD text, each with its closing
 * punctuation.
 */
#include "formatter/layouts.h"
#include "formatter/piece.h"
#include "formatter/publisher_brackets.h"

namespace bib::formatter {

void writeBookLayout(const RecordBuffer& record, EntryText& out) {
  // "BA" is two first letters to try, not a tag.
  writePiece(out, "", fieldOf(record, "BA", 'T'), ". ");
  writePiece(out, "", fieldOf(record, "P", 'L'), ": ");
  writeBracketsAsParentheses(withoutClosingMark(fieldOf(record, "P", 'R'), ". "), out);
  out.write(". ");
  if (record.flags.hasBD) writePiece(out, "<", fieldOf(record, "B", 'D'), ">. ");
}

}  // namespace bib::formatter
