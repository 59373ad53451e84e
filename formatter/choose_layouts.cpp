#include "formatter/choose_layouts.h"

namespace bib::formatter {

void chooseLayouts(RecordBuffer& record) {
  const TagFlags& f = record.flags;
  LayoutChoice& choice = record.layouts;
  // Every flag is tested, so that the record's kind costs no branch.
  choice.bookLayout = f.hasAU & f.hasYR & f.hasBT & f.hasPL & f.hasPR & !f.hasBCEd;
  choice.chapterLayout = f.hasBT & f.hasBCEd & f.hasST;
  choice.articleLayout = f.hasJR & f.hasST;
  choice.otherLayout = !(choice.bookLayout | choice.chapterLayout | choice.articleLayout);
}

}  // namespace bib::formatter
