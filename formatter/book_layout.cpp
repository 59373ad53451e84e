#include "formatter/layouts.h"
#include "formatter/piece.h"
#include "formatter/publisher_brackets.h"

namespace bib::formatter {
namespace {

template <typename Out>
void bookLayout(const RecordBuffer& record, Out& out) {
  writePiece(out, "", fieldOf(record, "BA", 'T'), ". ");
  writePiece(out, "", fieldOf(record, "P", 'L'), ": ");
  writeBracketsAsParentheses(withoutClosingMark(fieldOf(record, "P", 'R'), ". "), out);
  out.write(". ");
  if (record.flags.hasBD) writePiece(out, "<", fieldOf(record, "B", 'D'), ">. ");
}

}  // namespace

void writeBookLayout(const RecordBuffer& record, TextWriter& out) { bookLayout(record, out); }
void writeBookLayout(const RecordBuffer& record, EntryText& out) { bookLayout(record, out); }

}  // namespace bib::formatter
