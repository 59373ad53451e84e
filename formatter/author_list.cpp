#include "formatter/author_list.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "formatter/editor_suffix.h"
#include "formatter/find_field_line.h"
#include "formatter/name_marks.h"
#include "formatter/name_scans.h"
#include "formatter/padded_lines.h"

namespace bib::formatter {
namespace {

// The byte at pos, written when it lies in the line: through a one-byte span
// for a LineView, as a single byte for a line read ahead.
template <typename Out>
void writeByteAt(LineView line, int pos, Out& out) {
  out.write(line.span(pos, pos));
}
template <typename Line, typename Out>
  requires kReadsAhead<Line>
void writeByteAt(const Line& line, int pos, Out& out) {
  if (pos >= 1 && pos <= line.length()) out.put(static_cast<unsigned char>(line.at(pos)));
}

template <typename Line>
int separatorsOf(const Line& line) {
  if constexpr (kReadsAhead<Line>) return separatorsIn(line.bytes(), line.length());
  return static_cast<int>(std::count(line.view().begin(), line.view().end(),
                                     static_cast<char>(kNameSeparator)));
}

// Reading one "AU:" line. `last` is the position before the field end mark,
// where every scan of the list stops. Line is a LineView, or a PaddedLine or
// a TextLine for the same reading without bounds tests, a surname's scan
// sixteen positions at a time.
template <typename Line, typename Out>
class AuthorReader {
 public:
  // `continues`: the list goes on past its last name, so no name is the
  // last one, and every separator is written ", ".
  AuthorReader(const Line& line, Out& out, bool continues = false)
      : line_(line),
        out_(out),
        last_(line.length() - 1),
        separatorCount_(separatorsOf(line) + (continues ? 1 : 0)) {}

  void writeNames() {
    while (pos_ < last_) {
      writeSurname();
      if (line_.is(pos_ + 2, kMarkerOpen)) {
        out_.write(". ");
        skipMarker();
      }
      ++pos_;  // the blank after the surname's comma
      if (pos_ < last_ - 1) writeInitials();
    }
  }

 private:
  // Up to and including the surname's comma, or up to a separator or marker
  // ahead. A separator met on the way is written as ", " or, before the last
  // name, ", & ". The characters go out as spans between separators.
  void writeSurname() {
    if constexpr (kReadsAhead<Line>) {
      writeSurnameByBlocks();
      return;
    }
    int runStart = pos_ + 1;
    for (;;) {
      ++pos_;
      if (line_.is(pos_, kNameSeparator)) writeSeparator(runStart);
      if (stopsSurname()) break;
    }
    writeFieldText(out_, line_.span(runStart, pos_));
  }

  // The same scan, each step to the next separator or stop found by a
  // block scan: the positions it passes are those at which the scan above
  // would neither meet a separator nor stop.
  void writeSurnameByBlocks() {
    int runStart = pos_ + 1;
    for (;;) {
      pos_ = surnameStop(line_.bytes(), pos_ + 1, last_);
      if (!line_.is(pos_, kNameSeparator)) break;
      writeSeparator(runStart);
      if (stopsSurname()) break;
    }
    writeFieldText(out_, line_.span(runStart, pos_));
  }

  bool stopsSurname() const {
    return line_.is(pos_, kComma) || line_.is(pos_ + 1, kNameSeparator) ||
           line_.is(pos_ + 2, kMarkerOpen) || pos_ >= last_;
  }

  // At a separator: the surname so far, then ", " or, before the last name,
  // ", & ", and on past the separator.
  void writeSeparator(int& runStart) {
    writeFieldText(out_, line_.span(runStart, pos_ - 1));
    // Each literal written by itself, so its length is known here.
    if (nameNumber_ < separatorCount_) {
      out_.write(", ");
    } else {
      out_.write(", & ");
    }
    ++pos_;
    ++nameNumber_;
    runStart = pos_;
  }

  // One initial per word of the given names: a blank, its first letter and a
  // period. Markers among them are passed over. Inside a word, a period
  // directly followed by a capital gives that capital too ("R.P." gives
  // "R. P."), and a period followed by "-" and a capital gives "-", the
  // capital and a period ("J.-P." stays "J.-P."); the scan goes on through the
  // capital with its stop tests as before, so a name ends where it always did.
  void writeInitials() {
    do {
      ++pos_;
      out_.put(kBlank);
      writeByteAt(line_, pos_, out_);
      out_.put(kPeriod);
      for (;;) {
        ++pos_;
        if (line_.is(pos_, kBlank) || line_.is(pos_ + 1, kNameSeparator) ||
            line_.is(pos_ + 1, kMarkerOpen) || pos_ >= last_) {
          break;
        }
        if (line_.is(pos_, kPeriod)) writeJoinedInitial();
      }
      if (line_.is(pos_ + 1, kMarkerOpen)) skipMarker();
    } while (!(pos_ >= last_ || line_.is(pos_ + 1, kNameSeparator) ||
               line_.is(pos_ + 2, kMarkerOpen)));
  }

  // At a period inside a given-name word, short of the list's end: the
  // capital after it, or after a "-" that follows it, as an initial of its own.
  // Only the writing is done here: the scan then runs on to the capital.
  void writeJoinedInitial() {
    if (isInitialCapital(line_.at(pos_ + 1))) {
      out_.put(kBlank);
      writeByteAt(line_, pos_ + 1, out_);
      out_.put(kPeriod);
    } else if (line_.is(pos_ + 1, kHyphen) && pos_ + 2 <= last_ &&
               isInitialCapital(line_.at(pos_ + 2))) {
      out_.put(kHyphen);
      writeByteAt(line_, pos_ + 2, out_);
      out_.put(kPeriod);
    }
  }

  // On to the marker's closing ">", or to the line's last character.
  void skipMarker() {
    const int close = line_.find(">", pos_ + 1);
    pos_ = close > 0 ? close : std::max(pos_, line_.length());
  }

  const Line& line_;
  Out& out_;
  const int last_;
  const int separatorCount_;
  int nameNumber_ = 1;
  int pos_ = 3;
};

template <typename Out>
void authorList(const RecordBuffer& record, Out& out) {
  const int number = findFieldLineFast(record, "A", 'U');
  const LineView line = record.line(number);
  // A line of the record's own text, or a joined one, is read where it
  // lies; any other from a padded copy.
  if (number != kAbsent &&
      (record.linesInText || record.isJoined(static_cast<std::size_t>(number - 1)))) {
    const TextLine inText(line);
    AuthorReader<TextLine, Out>(inText, out).writeNames();
  } else {
    const PaddedLine padded(line);
    AuthorReader<PaddedLine, Out>(padded, out).writeNames();
  }
  if (record.flags.hasBCEd) writeEditorSuffix(line, out);
  out.put(kBlank);
}

}  // namespace

void writeAuthorList(const RecordBuffer& record, TextWriter& out) { authorList(record, out); }
void writeAuthorList(const RecordBuffer& record, EntryText& out) { authorList(record, out); }

void writeAuthorNames(LineView line, TextWriter& out, bool continues) {
  AuthorReader<LineView, TextWriter>(line, out, continues).writeNames();
}

void writeAuthorListPlain(const RecordBuffer& record, TextWriter& out) {
  const LineView line = fieldLine(record, "A", 'U');
  AuthorReader<LineView, TextWriter>(line, out).writeNames();
  if (record.flags.hasBCEd) writeEditorSuffix(line, out);
  out.put(kBlank);
}

}  // namespace bib::formatter
