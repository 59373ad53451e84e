#include "converter/convert_line.h"

#include "converter/article_writer.h"
#include "converter/book_writer.h"
#include "converter/chapter_writer.h"
#include "converter/classify_reference.h"
#include "converter/find_markers.h"
#include "converter/landmarks.h"
#include "converter/normalise_line.h"
#include "converter/padded_line.h"
#include "converter/unclassified_writer.h"

namespace bib::converter {

bool convertLine(LineString& line, RecordFile& records) {
  // Half the lines of a bibliography are the empty ones between entries.
  // Normalising and marking only ever shorten the body, so a line shorter
  // than the shortest body fails the length test whatever they would find.
  if (line.length() < kShortestBody) return false;
  Landmarks landmarks;
  resetLandmarks(landmarks);
  // One padded copy serves the normalisation's test and the first search.
  PaddedLine padded(line);
  normaliseLineFast(line, padded, landmarks);
  const FirstPositions first = findMarkers(line, padded, landmarks);
  if (!classifyReference(line, first, landmarks)) return false;

  // Each test is made after the writer before it has finished; exactly one
  // of them holds.
  if (landmarks.isBook || landmarks.isEditedBook) writeBook(line, first, landmarks, records);
  if (landmarks.isChapter) writeChapter(line, first, landmarks, records);
  if (landmarks.isArticle) writeArticle(line, first, landmarks, records);
  if (landmarks.isUnclassified) writeUnclassified(line, first, landmarks, records);
  return true;
}

void convertLines(TextReader& bibliography, RecordFile& records) {
  LineString line;
  do {
    bibliography.readLine(line);
    convertLine(line, records);
  } while (!bibliography.atEnd());
}

}  // namespace bib::converter
