#include "converter/classify_reference.h"

#include "converter/line_scans.h"

namespace bib::converter {
namespace {

void withdrawChapter(Landmarks& lm) {
  lm.isChapter = false;
  lm.isUnclassified = true;
}

// The publisher colon of a chapter: the first ":" or "." going back from two
// before the body's end; a period well after the editor mark may end a
// title or "pp.", so one more ":" or "." further back gets its chance.
int findChapterColon(LineView line, Landmarks& lm) {
  int stop = lm.i = scanBackTo(line, lm.bodyEnd - 2, ":.");
  if (stop > 0 && line.is(stop, '.') && stop > lm.edPos + 5) {
    stop = lm.i = scanBackTo(line, stop - 1, ":.");
  }
  return (stop > 0 && line.is(stop, ':')) ? stop : 0;
}

// ppPos ends the text that precedes the page reference: the collection title
// when the pages stand before the place, the publisher when they follow it.
void findChapterPages(LineView line, const FirstPositions& first, Landmarks& lm) {
  const int dash = lm.i = scanBackTo(line, lm.bodyEnd - 1, "-");
  if (dash > 0 && isDigit(line.at(dash - 1)) && isDigit(line.at(dash + 1))) {
    lm.hasPageRange = true;
    lm.i = scanBack(line, dash - 1, [&](int pos) { return !isDigit(line.at(pos)); });
    lm.pageStart = lm.i + 1;
    if (first.blankPp > lm.placeStart) {
      lm.ppPos = first.blankPp;
    } else if (first.parenPp > lm.placeStart) {
      lm.ppPos = first.parenPp - 1;
    } else {
      lm.ppPos = lm.pageStart;
    }
  }
  if (first.parenPp > 0 && first.parenPp < lm.placeStart) lm.ppPos = first.parenPp - 1;
  if (first.blankPpPeriod > 0 && first.blankPp < lm.placeStart) lm.ppPos = first.blankPpPeriod;
}

// The publisher after the chapter's colon and the place before it.
bool findChapterPublisher(LineView line, Landmarks& lm) {
  const int colon = findChapterColon(line, lm);
  if (colon == 0) return false;
  lm.publisherStart = colon + 2;
  const int placeStop = lm.i = scanBackTo(line, colon - 5, ".,?");
  if (placeStop == 0) return false;
  lm.placeStart = placeStop + 2;
  return true;
}

void testChapter(LineView line, const FirstPositions& first, Landmarks& lm) {
  const int marker = first.inBlank > 0 ? first.inBlank : first.inColon;
  lm.isChapter = true;
  lm.inPos = marker < lm.edPos ? marker + 1 : 1;
  if (!findChapterPublisher(line, lm)) {
    withdrawChapter(lm);
    return;
  }
  if (first.dash > lm.edPos) findChapterPages(line, first, lm);
}

// Before the pages: a blank, a volume that ends in a digit and a separator,
// a blank, and the journal name after the end of the title.
bool findArticleParts(LineView line, int dash, Landmarks& lm) {
  const int pagesBlank = lm.i = scanBackTo(line, dash - 1, " ");
  if (pagesBlank == 0) return false;
  lm.pageStart = pagesBlank + 1;

  constexpr int kLowestVolumeEnd = 2;  // the byte before it must be a digit
  const int volumeEnd = lm.i = scanBack(
      line, pagesBlank - 1,
      [&](int pos) {
        const int byte = line.at(pos);
        return (byte == ',' || byte == ':' || byte == '.') && isDigit(line.at(pos - 1));
      },
      kLowestVolumeEnd);
  if (volumeEnd == 0) return false;

  const int volumeBlank = lm.i = scanBackTo(line, volumeEnd - 1, " ");
  if (volumeBlank == 0) return false;
  lm.volumeStart = volumeBlank + 1;

  // Starts three before the volume's blank, past the separator before it.
  const int titleEnd = lm.i = scanBackTo(line, volumeBlank - 3, ".,?");
  if (titleEnd == 0) return false;
  lm.journalStart = titleEnd + 2;
  return true;
}

// An article ends its body with a page range: the last "-" between two digits
// and at most six positions before the end.
void testArticle(LineView line, Landmarks& lm) {
  const int dash = lm.i = scanBackTo(line, lm.bodyEnd - 1, "-");
  if (dash == 0) return;
  const bool pagesEndBody =
      isDigit(line.at(dash - 1)) && isDigit(line.at(dash + 1)) && lm.bodyEnd - dash < 7;
  if (!pagesEndBody) return;
  lm.isArticle = true;
  if (!findArticleParts(line, dash, lm)) lm.isArticle = false;
}

// Place and publisher from the last colon of the body.
void testBook(LineView line, Landmarks& lm) {
  const int colon = lm.i = scanBackTo(line, lm.bodyEnd - 1, ":");
  if (colon == 0) return;
  lm.publisherStart = colon + 2;
  const int titleEnd = lm.i = scanBackTo(line, colon - 1, ".?");
  if (titleEnd == 0) return;
  lm.placeStart = titleEnd + 2;
  lm.isBook = true;
  if (lm.edPos > 0 && lm.edPos < lm.yearPos) lm.isEditedBook = true;
}

}  // namespace

bool classifyReference(LineView line, const FirstPositions& first, Landmarks& lm) {
  if (lm.bodyEnd < kShortestBody) return false;

  const bool edAfterYear = lm.edPos > lm.yearPos;
  if (edAfterYear && first.inBlank > 0 && first.inColon > 0) lm.isUnclassified = true;

  const bool holdsIn = first.inBlank > 0 || first.inColon > 0;
  if (edAfterYear && lm.edPos < lm.bodyEnd && !lm.isUnclassified && holdsIn) {
    testChapter(line, first, lm);
  }
  if (first.dash > 0 && !lm.isChapter && !lm.isUnclassified) testArticle(line, lm);
  // "(Ed" is looked at itself here: edPos may be the author mark.
  if (!lm.isChapter && !lm.isArticle && !lm.isUnclassified && first.edMark <= lm.yearPos &&
      first.colon > 0) {
    testBook(line, lm);
  }
  if (!lm.isBook && !lm.isEditedBook && !lm.isChapter && !lm.isArticle) lm.isUnclassified = true;
  return true;
}

}  // namespace bib::converter
