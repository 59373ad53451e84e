#include "converter/find_markers.h"

namespace bib::converter {
namespace {

constexpr unsigned char kDescriptionClose = '>';

// A description without its ">" is closed over the byte before the keywords,
// or else over the last byte of the line. The line keeps its length.
void closeDescription(PaddedLine& line, const Landmarks& landmarks, int keywordOpen) {
  if (landmarks.hasKeywords) {
    // A "[" at position 1 leaves no byte before it to write over.
    if (keywordOpen > 1) line.set(keywordOpen - 1, kDescriptionClose);
  } else {
    line.set(landmarks.lineEnd, kDescriptionClose);
  }
}

}  // namespace

int findYear(const FirstPositions& first) {
  const bool twentiesFirst =
      first.twentiesYear > 0 && (first.nineteen == 0 || first.twentiesYear < first.nineteen);
  return twentiesFirst ? first.twentiesYear + 1 : first.nineteen;
}

FirstPositions findMarkers(PaddedLine& line, Landmarks& landmarks) {
  FirstPositions first = findFirstPositions(line);
  if (first.keywordOpen > 0) {
    landmarks.hasKeywords = true;
    landmarks.bodyEnd = first.keywordOpen - 2;
  }
  if (first.descriptionOpen > 0) {
    landmarks.hasDescription = true;
    landmarks.bodyEnd = first.descriptionOpen - 2;
    if (first.descriptionClose == 0) {
      closeDescription(line, landmarks, first.keywordOpen);
      // The written byte may have stood in any text; look again.
      first = findFirstPositions(line);
    }
  }

  landmarks.yearPos = findYear(first);
  if (landmarks.yearPos == 0) landmarks.isUnclassified = true;
  landmarks.edPos = first.edMark;
  landmarks.authorMarkPos = first.authorMark;
  if (landmarks.authorMarkPos > 0) {
    landmarks.hasAuthorMark = true;
    landmarks.edPos = landmarks.authorMarkPos;
  }
  return first;
}

}  // namespace bib::converter
