/*
 * Builds an entry from pieces written in a fixed order, each behind the flag of its tag, because
 * writePiece puts out its literals even for an absent field and would leave stray punctuation.
 */
#include "formatter/layouts.h"
#include "formatter/piece.h"

namespace bib::formatter {

void writeOtherLayout(const RecordBuffer& record, EntryText& out) {
  const TagFlags& f = record.flags;
  if (f.hasBT) writePiece(out, "", fieldOf(record, "BA", 'T'), ". ");
  if (f.hasST) writePiece(out, "", fieldOf(record, "S", 'T'), ". ");
  // A record without a place ends its entry with its titles.
  if (!f.hasPL) return;
  // From here a place is certain, and the bracketed pieces come last.
  writePiece(out, "", fieldOf(record, "P", 'L'), ". ");
  if (f.hasPR) writePiece(out, "", fieldOf(record, "P", 'R'), ". ");
  if (f.hasBCEd) writePiece(out, "", fieldOf(record, "B", 'C'), ". ");
  if (f.hasBD) writePiece(out, " <", fieldOf(record, "BA", 'D'), ">. ");
  if (f.hasSD) writePiece(out, " <", fieldOf(record, "S", 'D'), " >. ");
  if (f.hasSF) writePiece(out, " <", fieldOf(record, "S", 'F'), ">. ");
}

}  // namespace bib::formatter
