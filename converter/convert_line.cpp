#include "converter/convert_line.h"

#include "converter/article_writer.h"
#include "converter/book_writer.h"
#include "converter/chapter_writer.h"
#include "converter/classify_reference.h"
#include "converter/find_markers.h"
#include "converter/landmarks.h"
#include "converter/normalise_line.h"
#include "converter/unclassified_writer.h"

namespace bib::converter {

namespace {

RecordKind kindOf(const Landmarks& landmarks) {
  if (landmarks.isEditedBook) return RecordKind::editedBook;
  if (landmarks.isBook) return RecordKind::book;
  if (landmarks.isChapter) return RecordKind::chapter;
  if (landmarks.isArticle) return RecordKind::article;
  return RecordKind::unclassified;
}

}  // namespace

RecordKind convertPaddedLine(PaddedLine& padded, RecordFile& records) {
  // Half the lines of a bibliography are the empty ones between entries.
  // Normalising and marking only ever shorten the body, so a line shorter
  // than the shortest body fails the length test whatever they would find.
  if (padded.size() < static_cast<std::size_t>(kShortestBody)) return RecordKind::none;
  Landmarks landmarks;
  normaliseLine(padded, landmarks);
  const FirstPositions first = findMarkers(padded, landmarks);
  const LineView line = padded.line();
  if (!classifyReference(line, first, landmarks)) return RecordKind::none;

  // Each test is made after the writer before it has finished; exactly one
  // of them holds.
  records.cutFrom(padded);
  if (landmarks.isBook || landmarks.isEditedBook) writeBook(line, first, landmarks, records);
  if (landmarks.isChapter) writeChapter(line, first, landmarks, records);
  if (landmarks.isArticle) writeArticle(line, first, landmarks, records);
  if (landmarks.isUnclassified) writeUnclassified(line, first, landmarks, records);
  records.endCut();
  return kindOf(landmarks);
}

void convertPaddedLine(PaddedLine& padded, RecordFile& records, ConversionTally& tally) {
  // The normalisation shortens the line: a line cut when read is told by
  // its length before.
  const bool cut = padded.size() == static_cast<std::size_t>(LineView::kCapacity);
  const RecordKind kind = convertPaddedLine(padded, records);
  if (kind == RecordKind::none) {
    tally.noteNoRecord(padded.view());
  } else {
    tally.noteRecord(kind, cut);
  }
}

bool convertLine(LineView line, RecordFile& records) {
  if (line.length() < kShortestBody) return false;
  PaddedLine padded(line);
  return convertPaddedLine(padded, records) != RecordKind::none;
}

// One padded copy serves all the lines. A line that the reader's buffer
// holds whole is copied once, from there into the padded copy.
void convertLines(TextReader& bibliography, RecordFile& records, ConversionTally& tally) {
  static_assert(kWholeLineRoom <= PaddedLine::kRoom);
  LineString line;
  PaddedLine padded;
  do {
    tally.nextLine();
    const std::size_t taken = bibliography.takeWholeLineInto(padded.room());
    if (taken < static_cast<std::size_t>(kShortestBody)) {
      // The empty lines between entries, half the lines of a bibliography,
      // give no record whatever the analysis would find.
      tally.noteNoRecord({reinterpret_cast<const char*>(padded.room()), taken});
      continue;
    }
    if (taken != kNotTaken) {
      padded.takeWritten(taken);
    } else {
      bibliography.readLine(line);
      padded.copy(line);
    }
    convertPaddedLine(padded, records, tally);
  } while (!bibliography.atEnd());
}

void convertLines(TextReader& bibliography, RecordFile& records) {
  ConversionTally unused;
  convertLines(bibliography, records, unused);
}

}  // namespace bib::converter
